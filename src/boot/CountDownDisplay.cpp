/*
 * Splits seconds into padded clock parts, for the widget and as free text, and picks the event
 * that matches a remaining time.
 */
#include "boot/CountDownDisplay.h"
#include "foundation/core/AnswerValue.h"

#include <cmath>

namespace {

std::string CountDownTwoDigits(int64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

void CountDownDisplay::Display(double value) {
    // The fraction is dropped; what no 64-bit count can hold shows as 0.
    Display(AnswerValue::Whole(value).value_or(0));
}

std::string CountDownDisplay::DisplayDays(int64_t value) {
    if (value < 0) value = 0;
    const int64_t days = value / 86400;
    // Each part is what remains below the next larger unit: 90061 seconds give 1 day, 25 % 24 = 1
    // hour, 1 minute and 1 second, so "01:01:01" with the default flags.
    const int64_t hours = value / 3600 % 24;
    const int64_t minutes = value / 60 % 60;
    const int64_t seconds = value % 60;
    std::vector<std::string> parts;
    if (_days) parts.push_back(std::to_string(days));
    if (_hours) parts.push_back(CountDownTwoDigits(hours));
    if (_mins) parts.push_back(CountDownTwoDigits(minutes));
    if (_secs) parts.push_back(CountDownTwoDigits(seconds));
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) text += (i ? ":" : "") + parts[i];
    // Raised on direct calls too, and before Display passes the text to _OnDisplay.
    _OnShowTimer.Invoke();
    return text;
}

std::string CountDownClock(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t days = seconds / 86400;
    std::string clock = CountDownTwoDigits(seconds / 3600 % 24) + ":" + CountDownTwoDigits(seconds / 60 % 60) + ":" +
                        CountDownTwoDigits(seconds % 60);
    return days > 0 ? std::to_string(days) + "d " + clock : clock;
}

void CountDwonTimeCheckControl::CheckTimeState(double curRemainingTime) {
    // An empty list raises nothing, not even the else event.
    if (_remainTimeData.empty()) return;
    for (RemainTimeCheckingData& entry : _remainTimeData) {
        // The first match wins, so limits must be listed in ascending order. With 5 and 10
        // minutes, 299 seconds raise the first and 300 the second.
        if (curRemainingTime < static_cast<double>(entry._checkTimeState) * 60.0) {
            entry._OnTimeEvent.Invoke();
            return;
        }
    }
    _OnElseTimeEvent.Invoke();
}
