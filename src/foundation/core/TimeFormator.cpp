/*
 * Splits a number of seconds into day, hour, minute and second parts, builds one text from the
 * scene's type and flags, and raises it once at the end, even when the chosen type leaves it
 * empty.
 */
#include "foundation/core/TimeFormator.h"

#include <string>

#include "content/MultilanguageManager.h"
#include "platform/text/Format.h"

void TimeFormator::Formator(int64_t time) {
    const int64_t days = time / 86400;
    const int64_t hours = time / 3600 % 24;
    const int64_t minutes = time / 60 % 60;
    const int64_t seconds = time % 60;
    auto withSeconds = [&](std::string text) {
        return _OnShowSecond ? platform::Format("{0}:{1:D2}", text, seconds) : text;
    };

    std::string text;
    switch (_Type) {
        case TimeFormatorType::TransformToBeginDay:
            // Below one day the day flag changes nothing: 3725 seconds give 0:01:02:05, while
            // _OnlyLargestUnit drops the day part and gives 01:02:05.
            if ((_OnlyLargestUnit || _OnlyLargestUnitDay) && days >= 1) {
                text = platform::Format(MultilanguageManager::GetMultiLanguageData("time.days"), days);
            } else if (_OnlyLargestUnit) {
                text = withSeconds(platform::Format("{0:D2}:{1:D2}", hours, minutes));
            } else {
                text = withSeconds(platform::Format("{0}:{1:D2}:{2:D2}", days, hours, minutes));
            }
            break;
        case TimeFormatorType::TransformToBeginHour:
            // Tests the hour part within the day, not the total: 86520 seconds have hour part 0,
            // so the other branch writes 24:02:00.
            if ((_OnlyLargestUnit || _OnlyLargestUnitHour) && hours >= 1) {
                text = platform::Format("{0:D2}", days * 24 + hours);
            } else {
                text = withSeconds(platform::Format("{0:D2}:{1:D2}", days * 24 + hours, minutes));
            }
            break;
        case TimeFormatorType::TransformToBeginMinute:
        case TimeFormatorType::TransformToSecond:
            break;
    }
    _OnFormatEvent.Invoke(text);
}
