// TextError: shows a request error as "Code: <code> Message: <message>".
#pragma once

#include "foundation/core/Events.h"
#include "net/http/ErrorInfo.h"
#include "platform/core/Component.h"

class TextError : public platform::Component {
  public:
    // ---- scene data ----
    StringEvent _OnError;

    // ---- operations ----
    void ErrorInfo(const ::ErrorInfo& error);
};
