// Count-down widgets: CountDownDisplay turns seconds into "d:hh:mm:ss" of the parts it shows (hidden
// larger parts are dropped, not carried), and CountDwonTimeCheckControl raises the event of the first
// time range, in minutes, that the remaining time falls below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class CountDownDisplay : public platform::Component {
  public:
    bool _days = false;
    bool _hours = true;
    bool _mins = true;
    bool _secs = true;
    Event<> _OnShowTimer;
    StringEvent _OnDisplay;

    void Display(int64_t value) { _OnDisplay.Invoke(DisplayDays(value)); }
    void Display(float value) { Display(static_cast<double>(value)); }
    void Display(double value);
    // Negative seconds show as 0.
    std::string DisplayDays(int64_t value);
};

// Seconds left as a clock: "hh:mm:ss", and "3d hh:mm:ss" from a day on; negative seconds show as 0.
std::string CountDownClock(int64_t seconds);

class CountDwonTimeCheckControl : public platform::Component {
  public:
    struct RemainTimeCheckingData {
        int32_t _checkTimeState = 0;  // minutes
        Event<> _OnTimeEvent;
    };
    std::vector<RemainTimeCheckingData> _remainTimeData;
    Event<> _OnElseTimeEvent;

    // `curRemainingTime` in seconds.
    void CheckTimeState(double curRemainingTime);
};
