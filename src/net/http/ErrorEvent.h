// The typed events that carry the request layer's error records.
#pragma once

#include "foundation/core/Event.h"
#include "net/http/ErrorInfo.h"
#include "net/http/ErrorInfoNew.h"

class ErrorEvent : public Event<ErrorInfo> {};
class ErrorNewEvent : public Event<ErrorInfoNew> {};
