/*
 * Starts counts to a multiple of the current value or to zero, and computes the values between.
 */
#include "foundation/effects/DoubleCounter.h"

#include "foundation/core/AnswerValue.h"

void DoubleCounter::PlayMulti(double factor) {
    Stop();
    Play(_Value * factor);
}

void DoubleCounter::ValueToZeroWithDuration(float seconds) {
    Duration(seconds);
    Play(0.0);
}

double DoubleCounter::Interpolate(double origin, double destination, float fraction) const {
    // When Between yields no value, the destination stands in.
    return AnswerValue::Between(origin, destination, static_cast<double>(fraction)).value_or(destination);
}
