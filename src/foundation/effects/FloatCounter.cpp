#include "foundation/effects/FloatCounter.h"

float FloatCounter::Interpolate(float origin, float destination, float fraction) const {
    return origin + (destination - origin) * fraction;
}
