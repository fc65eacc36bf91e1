// FloatCounter: the counter of single-precision values; see NumberCounter. A count starts at once (no
// start delay) and is computed in single precision.
#pragma once

#include "foundation/core/Events.h"
#include "foundation/effects/NumberCounter.h"

class FloatCounter : public NumberCounter<float, FloatEvent> {
  protected:
    bool UsesDelay() const override { return false; }
    float Interpolate(float origin, float destination, float fraction) const override;
};
