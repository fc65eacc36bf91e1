// MultipleCalculator: hands on a number multiplied by a set factor (in double precision).
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class MultipleCalculator : public platform::Component {
  public:
    // ---- fields ----
    double _multiple = 1.0;
    DoubleEvent _OnValue;

    // ---- write-only properties ----
    void MultipleInt(int32_t value) { _multiple = static_cast<double>(value); }
    void MultipleFloat(float value) { _multiple = static_cast<double>(value); }
    void Multiple(double value) { _multiple = value; }
    void Int(int32_t value) { _OnValue.Invoke(_multiple * static_cast<double>(value)); }
    void Float(float value) { _OnValue.Invoke(_multiple * static_cast<double>(value)); }
    void Double(double value) { _OnValue.Invoke(_multiple * value); }
};
