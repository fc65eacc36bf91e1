#include "foundation/effects/DoubleCounter.h"

void DoubleCounter::PlayMulti(double factor) {
    Stop();
    Play(_Value * factor);
}

void DoubleCounter::ValueToZeroWithDuration(float seconds) {
    Duration(seconds);
    Play(0.0);
}

double DoubleCounter::Interpolate(double origin, double destination, float fraction) const {
    return origin + (destination - origin) * static_cast<double>(fraction);
}
