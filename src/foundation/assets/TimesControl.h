// TimesControl: sets the game's time scale (1 normal speed, 0 paused, 2 twice as fast), which every wait
// in game seconds and every motion paced by frame time follows.
#pragma once

#include "platform/core/Component.h"

class TimesControl : public platform::Component {
  public:
    // ---- scene data ----
    float _times = 0;

    // ---- time scale ----
    float Times() const { return _times; }
    // Stores the value and makes it the time scale (a negative one counts as 0).
    void Times(float value);
};
