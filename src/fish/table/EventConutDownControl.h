// EventConutDownControl: the count-down of a table's timed activity. Given the activity's end (Unix
// seconds of the server's clock) it starts the count-down display with the seconds left, and, as the
// scene hands it the remaining whole seconds, fires the events of its check points (a warning at 10 s,
// say) once each when the remaining time reaches them.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class EventConutDownControl : public platform::Component {
  public:
    struct CountDownEvent {
        float TimeCheckPoint = 0;  // seconds before the end
        FloatEvent _OnCheckEvent;  // with the remaining seconds
    };

    // ---- scene data ----
    FloatEvent _OnCDStart;  // start the display with this many seconds
    Event<> _OnCDEnd;
    std::vector<CountDownEvent> CDEventList;

    // ---- state ----
    double _activityEndTS = 0;
    int32_t _activityCDTime = 0;
    int32_t playActivityCDTime = 0;  // the remaining seconds at which a check point last fired

    double ActivityEndTS() const { return _activityEndTS; }
    void ActivityEndTS(double value) { _activityEndTS = value; }
    void ActivityCDTime(int32_t value) { _activityCDTime = value; }
    int32_t ActivityCDTime() const { return _activityCDTime; }

    // Starts the display when the activity's end lies ahead, by the table's server time offset.
    void CheckCountDownTS();
    // The seconds cut to a whole number (held at the 32-bit range) start the display.
    void StartCountDownEvent(double seconds);
    void StartCountDownEvent(int32_t seconds) { _OnCDStart.Invoke(static_cast<float>(seconds)); }
    void EndCountDownEvent() { _OnCDEnd.Invoke(); }
    // Fires the check points that the remaining seconds reach in this frame.
    void DoEventTimeCheckPoint();
#ifdef GLIX_TESTER_TOOLS
    void TestCountDown() {
        StartCountDownEvent(int32_t{30});
    }
#endif
};
