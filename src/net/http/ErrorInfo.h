// The error record of the request layer: what a failed exchange or an error answer hands to the
// features' error callbacks and to the scene's error listeners.
#pragma once

#include <string>

#include "platform/data/Json.h"

class ErrorInfo {
  public:
    std::string Code;             // the answer's code, or the HTTP status as text ("0" without one)
    std::string Title;            // "" when none
    std::string Message;          // the server's message, or the HTTP client's error description
    std::string URL;              // an address the error scene opens, when a caller sets one
    platform::Json errorData;     // the answer's "data" map; null when none
    platform::Json errorRawData;  // null when none
};
