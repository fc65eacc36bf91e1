#include "foundation/effects/FloatCounter.h"

#include <optional>

#include "foundation/core/AnswerValue.h"

float FloatCounter::Interpolate(float origin, float destination, float fraction) const {
    // a way that does not fit shows the destination
    std::optional<double> shown = AnswerValue::Between(origin, destination, fraction);
    return (shown ? AnswerValue::Float(*shown) : std::nullopt).value_or(destination);
}
