// The typed events that carry the request layer's error records.
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "net/http/ErrorInfo.h"
#include "net/http/ErrorInfoNew.h"

class ErrorEvent : public Event<ErrorInfo> {};
// A log-in failure: the error record and a text.
class LoginErrorEvent : public Event<ErrorInfo, std::string> {};
class ErrorNewEvent : public Event<ErrorInfoNew> {};
