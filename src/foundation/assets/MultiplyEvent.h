// MultiplyEvent: keeps a base value and raises its multiples, computed in 64 bits.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class MultiplyEvent : public platform::Component {
  public:
    // ---- scene data ----
    int32_t _baseValue = 0;
    Event<> _OnDrawlot;
    DoubleEvent _OnResult;

    // ---- operations ----
    // Sets the base and raises _OnDrawlot.
    void SetBaseValue(int32_t value);
    // Raises the product of `multi` and the base.
    void Multiply(int32_t multi);
};
