// CountDownTimerManager: the component behind every count-down the screens show (offers, events,
// cool-downs, bonus waits). A run counts a number of seconds down on the real time since start (not the
// scaled game time), shows the rest in a text widget or hands it on in several forms, and raises events
// when it starts, when the whole seconds change, when it ends, is passed or is killed.
//
// A run ends in one of three ways: stopped (the time ran out or TimerStop: _OnStop, then _OnTimeEnd, one
// frame after nothing remained), passed (TimerPass: _OnTimeEnd only) or killed (TimerKill: _OnTimeKill
// only, at once). TimerStart() and TimeReset end a run without any event. Deactivating the object stops a
// run without events but leaves it recorded, so that Play and the TimerStart forms with an argument do
// nothing until TimerStart(), TimeReset or TimerKill clears it.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

// How ShowTextValue turns the seconds into a number and a text.
enum class CountDownType : int32_t {
    UseDefault = 0,
    TransformToHour = 1,
    TransformToMinute = 2,
    TransformToSecond = 3,
    TransformToFormat = 4,
    TransformToFormatMinute = 5,
    TransformToFormatHoursAndMinute = 6,
    TransformBeginDay = 7,
    TransformBeginHour = 8,
};

// The remaining time in four units, raised every frame of a run when sharing is on.
struct ShareTimeData {
    IntEvent _OnSeconedsFormet;
    IntEvent _OnMinutesFormet;
    IntEvent _OnHoursFormet;
    IntEvent _OnDaysFormet;

    // The seconds, then the whole minutes, hours and days of the total.
    void DoShareTime(int32_t _CountTime);
};

class CountDownTimerManager : public platform::Component {
  public:
    // ---- fields ----
    CountDownType _CountDownType = CountDownType::UseDefault;
    std::string _format = "{0:D2}:{1:D2}:{2:D2}";  // three or four arguments
    std::string _format2 = "{0:D2}:{1:D2}";        // two arguments
    platform::Ref<platform::Text> _timerText;      // optional: shows the remaining time directly
    bool _isShareTime = false;
    ShareTimeData _shareTimeData;
    IntEvent TimerFormat;           // the transformed seconds
    StringEvent TimerStringFormat;  // the formatted text
    Event<> _OnPlay;
    Event<> _OnTimeEnd;
    Event<> _OnStop;   // the end of a run that was not passed
    Event<> _OnTimer;  // each change of the whole remaining seconds
    IntEvent _OnTimerVal;
    Event<> _OnTimeKill;
    bool IsPass = false;  // the current run was passed or killed
    double _countDownTime = 0;
    platform::Coroutine _coroutine;  // the run, recorded until it finishes or is cleared
    double _time = 0;                // seconds the current run counts; 0 ends it

    // ---- properties ----
    int32_t CountDownTime() const { return WholeSeconds(_countDownTime); }
    void setCountDownTime(int32_t seconds) { _countDownTime = seconds; }
    // beyond a float's range it is held at the float's end
    float CountDownTimeFloat() const {
        return AnswerValue::Float(_countDownTime)
            .value_or(_countDownTime < 0 ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max());
    }
    void setCountDownTimeFloat(float seconds) { _countDownTime = seconds; }
    double CountDownTimeDouble() const { return _countDownTime; }
    void setCountDownTimeDouble(double seconds) { _countDownTime = seconds; }

    // ---- starting ----
    // Starts a run when none is recorded, _countDownTime is above 0 and the object is active.
    void Play();
    // Ends a recorded run without events, truncates _countDownTime to whole seconds and plays.
    void TimerStart();
    // Counts down to a Unix time in seconds.
    void TimerStart(int64_t timestamp);
    // Counts down the given seconds (a recorded run keeps its own time).
    void TimerStart(int32_t sec);
    void TimerStart(float sec);
    void TimerStart(double sec);
    void TimerFiveSecStart();
    // Ends a recorded run without events and sets the seconds of the next run, without starting it.
    void TimeReset(double sec);

    // ---- ending ----
    // Ends the run as stopped; hides the text widget's parent object when there is a text widget.
    void TimerStop();
    void TimerStopWithClose();
    // Ends the run as passed: _OnTimeEnd without _OnStop.
    void TimerPass();
    // While a run is recorded: ends it at once and raises _OnTimeKill.
    void TimerKill();

    // ---- showing ----
    // Raises TimerFormat with the number and TimerStringFormat with the text that _CountDownType gives.
    void ShowTextValue(int32_t _CountTime);

  private:
    // Seconds truncated toward zero and held to the 32-bit range.
    static int32_t WholeSeconds(double seconds);
    platform::Routine Run();
    void ClearRun();
    void ShowTimerText(double remaining);
};

// Raises its event once the remaining seconds it is given have fallen to its threshold.
class CountDownTimerCondition : public platform::Component {
  public:
    int32_t _condition = 0;
    bool _stopCall = false;  // also raise for 0
    IntEvent _OnConditionEvent;

    void ConditionEvent(int32_t time);
    // Rounded to the nearest whole second first, halves to the even one.
    void ConditionEvent(double time);
};
