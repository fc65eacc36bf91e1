/*
 * Runs a count-down as a coroutine that compares the real time passed since its start with the
 * seconds it has to count. The starting methods store a length and go through Play, which launches
 * Run unless _coroutine already records one. Stopping and passing end a run by setting _time to 0,
 * which Run notices at its next check, so the end events come from Run itself; a kill stops the
 * coroutine directly. IsPass tells Run whether the end counts as a stop.
 */
#include "foundation/core/CountDownTimerManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/Errors.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Text.h"

namespace {

// A format from the scene data that does not fit its arguments shows nothing rather than stopping the run.
template <class... Args>
std::string SafeFormat(const std::string& format, const Args&... args) {
    try {
        return platform::Format(format, args...);
    } catch (const std::exception& e) {
        Debug::LogError("CountDownTimerManager: bad format " + format + ": " + e.what());
        return {};
    }
}

}  // namespace

int32_t CountDownTimerManager::WholeSeconds(double seconds) {
    // Whole seconds toward zero, held to the 32-bit range (a NaN counts as 0) rather than overflowing.
    return AnswerValueHeld<int32_t>(seconds);
}

// ---- ShareTimeData ----

void ShareTimeData::DoShareTime(int32_t _CountTime) {
    // Each value is the whole total in its unit, not a clock part: 90061 gives 90061 seconds, 1501
    // minutes, 25 hours and 1 day.
    _OnSeconedsFormet.Invoke(_CountTime);
    _OnMinutesFormet.Invoke(_CountTime / 60);
    _OnHoursFormet.Invoke(_CountTime / 3600);
    _OnDaysFormet.Invoke(_CountTime / 86400);
}

// ---- starting ----

void CountDownTimerManager::Play() {
    if (_coroutine || _countDownTime <= 0 || !sceneObject()->activeInHierarchy()) return;
    // Cleared before the start, because Run works up to its first wait inside StartCoroutine and a
    // listener may already pass the run there.
    IsPass = false;
    _coroutine = StartCoroutine(Run());
}

void CountDownTimerManager::TimerStart() {
    // Without this a recorded run would make Play return at once. The truncation below turns 3.7
    // into 3 and 0.5 into 0, which starts nothing.
    ClearRun();
    _countDownTime = std::trunc(_countDownTime);
    Play();
}

void CountDownTimerManager::TimerStart(int64_t timestamp) {
    // A count-down is held to 32 bits: a time more than 68 years away counts down from the longest one.
    try {
        _countDownTime = static_cast<double>(
            std::min<int64_t>(UTC::GetRemainTime(timestamp, true), std::numeric_limits<int32_t>::max()));
    } catch (const platform::OverflowException&) {
        // Beyond 64 bits from now: the longest count-down, or none for a time long past.
        _countDownTime = timestamp > UTC::GetUtcTimeStamp(0) ? std::numeric_limits<int32_t>::max() : 0;
    }
    Play();
}

void CountDownTimerManager::TimerStart(int32_t sec) {
    // Stored even while a run is recorded: that run goes on from its own _time, and the new length
    // waits for a later Play or TimerStart().
    _countDownTime = sec;
    Play();
}

void CountDownTimerManager::TimerStart(float sec) {
    _countDownTime = sec;
    Play();
}

void CountDownTimerManager::TimerStart(double sec) {
    _countDownTime = sec;
    Play();
}

void CountDownTimerManager::TimerFiveSecStart() {
    _countDownTime = 5;
    Play();
}

void CountDownTimerManager::TimeReset(double sec) {
    ClearRun();
    _countDownTime = sec;
}

// ---- ending ----

void CountDownTimerManager::TimerStop() {
    _time = 0;
    if (_timerText && _timerText->sceneObject()->parent()) _timerText->sceneObject()->parent()->SetActive(false);
}

void CountDownTimerManager::TimerStopWithClose() {
    _time = 0;
}

void CountDownTimerManager::TimerPass() {
    _time = 0;
    // Run reads this only after its last wait, so a pass in the frame between running out and the
    // end events still suppresses _OnStop.
    IsPass = true;
}

void CountDownTimerManager::TimerKill() {
    if (!_coroutine) return;
    // All state is settled before the event, so a listener may start a new run; setting _time to 0
    // afterwards would end that run.
    ClearRun();
    _time = 0;
    IsPass = true;
    _OnTimeKill.Invoke();
}

// ---- showing ----

void CountDownTimerManager::ShowTextValue(int32_t _CountTime) {
    const int32_t days = _CountTime / 86400;
    const int32_t hours = _CountTime / 3600 % 24;
    const int32_t minutes = _CountTime / 60 % 60;
    const int32_t seconds = _CountTime % 60;
    // Both events go out for every type: types without a format send an empty text, and those with
    // one send the untransformed seconds as the number.
    int32_t number = _CountTime;
    std::string text;
    switch (_CountDownType) {
        case CountDownType::UseDefault:
        case CountDownType::TransformToSecond:
            break;
        case CountDownType::TransformToHour:
            number = _CountTime / 3600;
            break;
        case CountDownType::TransformToMinute:
            number = _CountTime / 60;
            break;
        case CountDownType::TransformToFormat:
            // Days are folded into the hours: 90061 is 1 day and 1:01:01, so the hours are 24 + 1
            // = 25.
            text = SafeFormat(_format, days * 24 + hours, minutes, seconds);
            break;
        case CountDownType::TransformToFormatMinute:
            text = SafeFormat(_format2, days * 1440 + hours * 60 + minutes, seconds);
            break;
        case CountDownType::TransformToFormatHoursAndMinute:
            text = SafeFormat(_format2, days * 24 + hours, minutes);
            break;
        case CountDownType::TransformBeginDay:
            text = SafeFormat("{0}:{1:D2}:{2:D2}:{3:D2}", days, hours, minutes, seconds);
            break;
        case CountDownType::TransformBeginHour:
            text = SafeFormat("{0:D2}:{1:D2}:{2:D2}", days * 24 + hours, minutes, seconds);
            break;
    }
    TimerFormat.Invoke(number);
    TimerStringFormat.Invoke(text);
}

// ---- the run ----

platform::Routine CountDownTimerManager::Run() {
    _OnPlay.Invoke();
    _time = _countDownTime;
    const double start = platform::Time::realtimeSinceStartup();
    // Starting from 0 means that a run shorter than one second raises no change event, while 3.7
    // can raise 3, 2, 1 and 0.
    int32_t checkpoint = 0;
    while (true) {
        // Measured from the start each time, so frame errors do not add up; a long frame can skip
        // whole seconds, with one change event for the jump.
        const double remaining = _time - (platform::Time::realtimeSinceStartup() - start);
        if (remaining <= 0) break;
        const int32_t whole = WholeSeconds(remaining);
        if (_isShareTime) _shareTimeData.DoShareTime(whole);
        if (_timerText && _CountDownType == CountDownType::UseDefault) ShowTimerText(remaining);
        // Only persistent listeners count here, yet one on either event makes ShowTextValue raise
        // both.
        if (TimerFormat.GetPersistentEventCount() > 0 || TimerStringFormat.GetPersistentEventCount() > 0) {
            ShowTextValue(whole);
        }
        if (whole != checkpoint) {
            checkpoint = whole;
            _OnTimer.Invoke();
            _OnTimerVal.Invoke(whole);
        }
        co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
    // The run is gone before its end events, so that their listeners may start the next one.
    _coroutine = platform::Coroutine{};
    if (!IsPass) _OnStop.Invoke();
    _OnTimeEnd.Invoke();
}

void CountDownTimerManager::ClearRun() {
    if (_coroutine) StopCoroutine(_coroutine);
    _coroutine = platform::Coroutine{};
}

void CountDownTimerManager::ShowTimerText(double remaining) {
    // Splitting one total of tenths keeps seconds and tenths in step: 3725.5 gives 37255 tenths,
    // passed on as 1, 2, 5 and 5. Hours wrap at 24, so whole days are not shown.
    const int64_t tenthsTotal =
        AnswerValueHeld<int64_t>(std::min(remaining, double{std::numeric_limits<int32_t>::max()}) * 10);
    const int64_t secondsTotal = tenthsTotal / 10;
    const int32_t hours = AnswerValueHeld<int32_t>(secondsTotal / 3600 % 24);
    const int32_t minutes = AnswerValueHeld<int32_t>(secondsTotal / 60 % 60);
    const int32_t seconds = AnswerValueHeld<int32_t>(secondsTotal % 60);
    const int32_t tenths = AnswerValueHeld<int32_t>(tenthsTotal % 10);
    _timerText->setText(SafeFormat(_format, hours, minutes, seconds, tenths));
}

// ---- CountDownTimerCondition ----

void CountDownTimerCondition::ConditionEvent(int32_t time) {
    // Raises on every call at or below the threshold, not just the first one.
    if (_condition >= time && (time != 0 || _stopCall)) _OnConditionEvent.Invoke(time);
}

void CountDownTimerCondition::ConditionEvent(double time) {
    // Out-of-range values saturate instead of overflowing.
    const double rounded = platform::RoundHalfEven(time);
    // The conversion would turn a NaN into 0, which _stopCall lets through like a real end of the
    // count.
    if (std::isnan(rounded)) return;
    ConditionEvent(AnswerValueHeld<int32_t>(rounded));
}
