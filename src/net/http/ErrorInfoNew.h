// The records of the MessagePack requester: the answer handed to a feature and the error record, whose
// maps may have keys of any kind.
#pragma once

#include <string>

#include "platform/data/MsgPack.h"

// The answer handed to a feature: its code ("200" whenever the callback runs) and the whole decoded map.
class RpcResponse {
  public:
    std::string code;
    platform::MsgValue result;  // a map with keys and values of any kind
};

// The error record of this requester, filled as ErrorInfo is.
class ErrorInfoNew {
  public:
    std::string Code;
    std::string Title;
    std::string Message;
    std::string URL;
    platform::MsgValue errorData;     // nil when none
    platform::MsgValue errorRawData;  // nil when none
};
