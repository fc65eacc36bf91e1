// ConvertCondition: one numeric range of SpecificDigitalConverter, with the event raised for a number
// inside it, and the events that carry new ranges to ChangeConvertCondition.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"

struct ConvertCondition {
    bool IgnoreMax = false;
    bool IgnoreMin = false;
    double Max = 0.0;
    double Min = 0.0;
    DoubleEvent OnLayout;
};

class ConvertConditionEvent : public Event<ConvertCondition> {};
class ConvertConditionIndexEvent : public Event<int32_t, ConvertCondition> {};
