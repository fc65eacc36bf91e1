// DoubleCounter: the counter of double values (balances, wins, jackpots); see NumberCounter. The time
// fraction of a frame is computed in single precision, the value in double precision.
#pragma once

#include "foundation/core/Events.h"
#include "foundation/effects/NumberCounter.h"

class DoubleCounter : public NumberCounter<double, DoubleEvent> {
  public:
    void SetDuration(float seconds) { Duration(seconds); }
    // Stop, then count to value x factor.
    void PlayMulti(double factor);
    // Duration = seconds, then count to 0.
    void ValueToZeroWithDuration(float seconds);
    // The value, without ending a running count.
    double GetCurrentValue() const { return _Value; }

  protected:
    double Interpolate(double origin, double destination, float fraction) const override;
};
