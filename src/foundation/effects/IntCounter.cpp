#include "foundation/effects/IntCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "platform/text/Numbers.h"

namespace {

// A whole number held inside the 32 bits of the counter's value.
int32_t IntCounterClamp(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, lo, hi));
}

}  // namespace

void IntCounter::WriteValue(int32_t value) {
    if (value > _Value) {
        _OnPlusValueAudio.Invoke();
    } else if (value < _Value) {
        _OnMinusValueAudio.Invoke();
    }
    NumberCounter::WriteValue(value);
}

int32_t IntCounter::Interpolate(int32_t origin, int32_t destination, float fraction) const {
    // in a float, as the count has always been shown; a way that does not fit shows the destination
    std::optional<double> shown = AnswerValue::Between(origin, destination, fraction);
    std::optional<float> rounded = shown ? AnswerValue::Float(*shown) : std::nullopt;
    return rounded ? IntCounterClamp(platform::RoundHalfEven(static_cast<double>(*rounded))) : destination;
}

int32_t IntCounter::Sum(int32_t a, int32_t b) const {
    return IntCounterClamp(static_cast<double>(AnswerValue::Sum<int64_t>(a, b).value_or(a)));
}

int32_t IntCounter::Difference(int32_t a, int32_t b) const {
    return IntCounterClamp(static_cast<double>(AnswerValue::Difference<int64_t>(a, b).value_or(a)));
}

platform::Routine IntCounter::StartCount() {
    return isAverage ? CountInSteps() : CountPerFrame();
}

platform::Routine IntCounter::CountInSteps() {
    // A step of 0 or less would never reach the destination: such a count finishes at once.
    if (_AddAverage > 0) {
        float steps = static_cast<float>(static_cast<int64_t>(_Destination) - _Value) / static_cast<float>(_AddAverage);
        for (int64_t i = 0; static_cast<float>(i) < steps; ++i) {
            WriteValue(Sum(_Value, _AddAverage));
            co_await platform::WaitForSeconds{_Duration};
        }
    }
    WriteValue(_Destination);
    isAverage = false;
    _Coroutine = {};
    _OnStop.Invoke(_Value);
    _Skip = false;
}
