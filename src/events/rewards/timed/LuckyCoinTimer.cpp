/*
 * Counts down to the next free chips from a stored wall-clock start, so time spent with the app
 * closed counts too. Initialize loads the stored record and Play starts one coroutine, which works
 * out the time left each frame, raises it as text and stops at zero. The length is not part of the
 * record, so _targetSecends must be set before Initialize.
 */
#include "events/rewards/timed/LuckyCoinTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "platform/text/Format.h"

namespace {

// Milliseconds are divided as a double, which keeps the fraction of a second.
double LuckyCoinTimerNow() {
    return static_cast<double>(UTC::GetUtcTimeStamp(1)) / 1000.0;
}

}  // namespace

std::string LuckyCoinTimer::TimeText(float seconds) {
    // a count beyond 64 bits or not finite (an answer's 1e300 read as a float) shows no time
    const int64_t whole = seconds > 0 ? AnswerValue::Whole(seconds).value_or(0) : 0;
    return platform::Format("{0}:{1:D2}:{2:D2}", whole / 3600, (whole / 60) % 60, whole % 60);
}

void LuckyCoinTimer::Initialize() {
    if (auto stored = PlayerPrefsUtility::LoadData<LuckyCoinTimerData>(kTimerDataName)) _luckyCoinTimerData = *stored;
    Play();
}

void LuckyCoinTimer::Play() {
    if (_running) return;
    // A nonzero TimeStamp resumes the earlier count-down. After one has run out, ClearTimeStamp or
    // StartFrom is needed first, or Play stops again at once.
    if (_luckyCoinTimerData.TimeStamp == 0) {
        _luckyCoinTimerData.PlaySecends = _targetSecends;
        _luckyCoinTimerData.TimeStamp = LuckyCoinTimerNow();
    }
    _running = true;
    StartCoroutine(CountDown());
}

platform::Routine LuckyCoinTimer::CountDown() {
    _OnPlay.Invoke();
    while (true) {
        // Tested before the update, so 0:00:00 is raised first and _OnStop follows a frame later.
        if (!(_luckyCoinTimerData.PlaySecends > 0)) {
            _running = false;
            _OnStop.Invoke();
            co_return;
        }
        const double elapsed = LuckyCoinTimerNow() - _luckyCoinTimerData.TimeStamp;
        const std::optional<double> left = AnswerValue::Difference<double>(_targetSecends, elapsed);
        // a wait beyond a float's range, or whose time left counts no whole seconds, is held at its end; one
        // that far past its start is over
        if (left)
            _luckyCoinTimerData.PlaySecends =
                AnswerValue::Float(std::max(*left, 0.0)).value_or(std::numeric_limits<float>::max());
        else
            _luckyCoinTimerData.PlaySecends = elapsed > 0 ? 0.0f : std::numeric_limits<float>::max();
        _OnTimeChanged.Invoke(TimeText(_luckyCoinTimerData.PlaySecends));
        co_await platform::NextFrame{};
    }
}

// Also works during a running count-down: Play returns early, and the coroutine picks up the new
// length and start on its next frame.
void LuckyCoinTimer::StartFrom(float secondsLeft) {
    if (!(secondsLeft > 0)) return;
    _targetSecends = secondsLeft;
    _luckyCoinTimerData.PlaySecends = secondsLeft;
    _luckyCoinTimerData.TimeStamp = LuckyCoinTimerNow();
    Play();
}

void LuckyCoinTimer::CheckNeedCountDown() {
    (_luckyCoinTimerData.PlaySecends > 0 ? _OnNeedCountdown : _OnNoNeedCountdown).Invoke();
}

void LuckyCoinTimer::OnApplicationPause(bool paused) {
    if (!paused) return;
    const float left = std::clamp(_luckyCoinTimerData.PlaySecends, 0.0f, 2.0e9f);
    // With a cycle of 5, 3 collections done give "3hrGetFree" and 4 give "LuckyCoinNotice". The
    // clamp's upper end stays below the int32_t maximum.
    _OnPush.Invoke(_chipTimes < _chipTotal - 1 ? "3hrGetFree" : "LuckyCoinNotice", AnswerValueHeld<int32_t>(left));
}

void LuckyCoinTimer::OnDestroy() {
    PlayerPrefsUtility::SaveData(_luckyCoinTimerData, kTimerDataName);
    Component::OnDestroy();
}
