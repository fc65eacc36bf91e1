// IntCounter: the counter of 32-bit whole numbers; see NumberCounter. A frame's value is computed in
// single precision and rounded to the nearest whole number, halves to even. Every rise of the value
// raises _OnPlusValueAudio and every fall _OnMinusValueAudio, before the value is stored.
//
// The stepped mode (IsAverage set before Play) adds AddAverage and waits Duration seconds per step, with
// no start delay and without looking at Skip, then sets the destination and leaves the mode: from 0 to 5
// by 2 it shows 2, 4, 6, then 5. A destination below the value, or a step of 0 or less, finishes at once.
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "foundation/effects/NumberCounter.h"

class IntCounter : public NumberCounter<int32_t, IntEvent> {
  public:
    // ---- fields ----
    bool isAverage = false;      // the stepped mode
    int32_t _AddAverage = 1;     // the step of the stepped mode
    Event<> _OnPlusValueAudio;   // the value rises
    Event<> _OnMinusValueAudio;  // the value falls

    // ---- properties ----
    bool IsAverage() const { return isAverage; }
    void IsAverage(bool value) { isAverage = value; }
    int32_t AddAverage() const { return _AddAverage; }
    void AddAverage(int32_t value) { _AddAverage = value; }

  protected:
    void WriteValue(int32_t value) override;
    int32_t Interpolate(int32_t origin, int32_t destination, float fraction) const override;
    int32_t Sum(int32_t a, int32_t b) const override;
    int32_t Difference(int32_t a, int32_t b) const override;
    platform::Routine StartCount() override;

  private:
    platform::Routine CountInSteps();
};
