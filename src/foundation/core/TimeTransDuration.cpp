/*
 * Walks a table of units from the largest down and raises the text of the first one that fits into
 * the elapsed seconds.
 */
#include "foundation/core/TimeTransDuration.h"

#include <limits>

#include "foundation/core/UTC.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

void TimeTransDuration::GetDiffTime(int64_t lastTimeStamp) {
    int64_t d = 0;
    // An age beyond 64 bits is clamped, not wrapped, so a hugely negative stamp still counts as
    // very old.
    if (__builtin_sub_overflow(UTC::GetUtcTimeStamp(0), lastTimeStamp, &d)) {
        d = lastTimeStamp < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    struct Row {
        int64_t unit;
        const char* format;
    };
    // Must stay in descending order, since the first fit wins. A month is 30 days and a year 360,
    // so 31103999 seconds give 11 months.
    static constexpr Row rows[] = {
        {31104000, "{0}年前"}, {2592000, "{0}月前"}, {86400, "{0}天前"},
        {3600, "{0}小時前"},   {60, "{0}分前"},      {1, "{0}秒前"},
    };
    for (const Row& row : rows) {
        if (d >= row.unit) {
            _OnSetTime.Invoke(platform::Format(row.format, d / row.unit));
            return;
        }
    }
    _OnSetTime.Invoke(std::string());
}

void TimeTransDuration::GetDiffTime(const std::string& date) {
    if (date.empty()) {
        _OnSetTime.Invoke(std::string());
        return;
    }
    GetDiffTime(platform::ParseInt64(date));
}
