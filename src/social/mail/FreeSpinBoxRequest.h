// FreeSpinBoxRequest: fetches the free-spin box's list ("/api/freeSpin/list").
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class FreeSpinBoxRequest : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/freeSpin/list";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnInitStart;
    Event<> _OnInitEnd;
    Event<> _OnStart;
    IntEvent _OnEnd;  // the page asked for

    void InitFreeSpinBoxListRequest();
    void GetFreeSpinBoxListRequest(int32_t startPage);
    // Fills the box with sample entries, without a request.
    void SetFakeData();

  private:
    // Empties the box and refills it from the answer's "data"; false when it has none.
    static bool Refill(const platform::Json& answer);
};
