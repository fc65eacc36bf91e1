// PresentBoxProxy: the player's present box ("/api/present/box"): the answer fills the present box window.
#pragma once

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class PresentBoxProxy : public MonoSingleton<PresentBoxProxy> {
  public:
    static constexpr const char* kBoxPath = "/api/present/box";

    platform::Ref<RpcRequester> _RpcRequester;  // the service state's requester when left empty
    DictionaryEvent _OnPresentBox;              // the answer, for the window

    // Requests the player's present box.
    void Initialize();
};
