#include "foundation/assets/MultiplyEvent.h"

void MultiplyEvent::SetBaseValue(int32_t value) {
    _baseValue = value;
    _OnDrawlot.Invoke();
}

void MultiplyEvent::Multiply(int32_t multi) {
    // Two 32-bit factors always fit 64 bits: prizes above 2^31 are raised whole.
    int64_t product = static_cast<int64_t>(multi) * static_cast<int64_t>(_baseValue);
    _OnResult.Invoke(static_cast<double>(product));
}
