/*
 * Reads the wall clock in ticks and turns it into whole seconds or milliseconds through one
 * rounding helper, so the operations that ask for now agree on the same second. Two kinds of
 * number run through the code: true Unix time, and a clock reading counted as if it were UTC. They
 * differ by the zone's offset and must not be mixed in a comparison. Sums and differences of
 * stamps go through checked helpers that throw instead of wrapping.
 */
#include "foundation/core/UTC.h"

#include "platform/text/Errors.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/time/TimeSpan.h"
#include "platform/time/TimeZoneInfo.h"
#include "platform/time/WallClock.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

// Whole units of `unit` ticks in `ticks`, to the nearest, exact halves to the even neighbour.
int64_t RoundTicks(int64_t ticks, int64_t unit) {
    int64_t q = ticks / unit;
    int64_t r = ticks % unit;
    // Makes the remainder non-negative so the half test also holds before 1970: -5 ticks in units
    // of 10 give q -1 and r 5, an exact half at an odd q, which goes up to 0.
    if (r < 0) {  // floor division
        r += unit;
        --q;
    }
    if (2 * r > unit || (2 * r == unit && (q & 1) != 0)) ++q;
    return q;
}

// Seconds since 1970-01-01 00:00 of a reading in ticks.
int64_t SecondsOfReading(int64_t ticks) {
    return RoundTicks(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t CheckedAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) throw platform::OverflowException("time stamp out of range");
    return out;
}

int64_t CheckedSub(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out)) throw platform::OverflowException("time span out of range");
    return out;
}

int64_t NowSeconds() {
    return SecondsOfReading(platform::WallClock::UtcNowTicks());
}

}  // namespace

// ---- now ----

int64_t UTC::GetUtcTimeStamp(int32_t type) {
    int64_t ticks = platform::WallClock::UtcNowTicks() - DateTime::UnixEpochTicks;
    return RoundTicks(ticks, type < 1 ? TimeSpan::TicksPerSecond : TimeSpan::TicksPerMillisecond);
}

int64_t UTC::GetLocalTimeStamp() {
    return SecondsOfReading(DateTime::Now().Ticks());
}

int64_t UTC::GetFutureTimeStamp(int64_t addSec) {
    return CheckedAdd(NowSeconds(), addSec);
}

int64_t UTC::GetFutureTimeStamp(int64_t timeStamp, int64_t addSec) {
    return CheckedAdd(timeStamp, addSec);
}

// ---- conversions ----

int64_t UTC::ConvertDateTimeToTimeStamp(const DateTime& dt) {
    // Only the ticks are read, so a local and a UTC value with the same reading give the same
    // number.
    return SecondsOfReading(dt.Ticks());
}

DateTime UTC::UnixTimeStampToDateTime(int64_t unixTimeStamp) {
    return DateTime::FromUnixTimeSeconds(unixTimeStamp);
}

int64_t UTC::ConvertToTimeStamp(std::string_view date) {
    return ConvertDateTimeToTimeStamp(DateTime::Parse(date));
}

DateTime UTC::StrToConvertToDateTime(std::string_view spanTime) {
    return DateTime::Parse(spanTime);
}

// Unlike ConvertToTimeStamp this removes the local offset: eight hours ahead of UTC, the reading
// 1970-01-01 08:00 gives 0 here and 28800 there.
int64_t UTC::StrToConvertToTimeStamp(std::string_view spanTime) {
    // An unspecified reading counts as local; one parsed with a zone is already local.
    return SecondsOfReading(DateTime::Parse(spanTime).ToUniversalTime().Ticks());
}

// ---- texts ----

std::string UTC::GetDate(int64_t endTimeStamp, std::string_view format, int32_t type) {
    DateTime utc =
        type < 1 ? DateTime::FromUnixTimeSeconds(endTimeStamp) : DateTime::FromUnixTimeMilliseconds(endTimeStamp);
    return platform::Format(format, utc.ToLocalTime());
}

// ---- periods ----

int64_t UTC::GetPeriodTime(int64_t timeStamp) {
    int64_t elapsed = CheckedSub(NowSeconds(), timeStamp);
    return elapsed < 1 ? 0 : elapsed;
}

// Without isPositive an end 10 seconds ago gives -10, so callers can see how far it has passed.
int64_t UTC::GetRemainTime(int64_t endTimeStamp, bool isPositive) {
    int64_t remain = CheckedSub(endTimeStamp, NowSeconds());
    return isPositive && remain <= 0 ? 0 : remain;
}

bool UTC::IsCheckTimeOverUTCTime(int64_t checkTimeStamp) {
    return NowSeconds() >= checkTimeStamp;
}

bool UTC::CheckTimeStampInPeriodTime(int64_t dateStart, int64_t DateEnd) {
    // Read once, so both bounds are tested against the same moment.
    int64_t now = NowSeconds();
    return dateStart <= now && now <= DateEnd;
}

bool UTC::CheckNowInPeriodTime(std::string_view dateStart, std::string_view DateEnd) {
    int64_t start = ConvertToTimeStamp(dateStart);
    int64_t end = ConvertToTimeStamp(DateEnd);
    // The bounds are clock readings counted as UTC, so now has to be the local reading too;
    // NowSeconds would be off by the local offset.
    int64_t now = GetLocalTimeStamp();
    return start <= now && now <= end;
}

// Compares elapsed seconds, not calendar dates: with `time` 86400 a stamp 23 hours old gives false
// even if midnight lies between. A future stamp counts as 0 elapsed.
bool UTC::CheckTimeStampNotSameDay(int64_t checkTime, int64_t time) {
    return GetPeriodTime(checkTime) >= time;
}

// ---- time zones ----

DateTime UTC::GetSpecTimeZoneDateTime(std::string_view timeZoneStr) {
    return platform::TimeZoneInfo::ConvertTimeBySystemTimeZoneId(DateTime::UtcNow(), timeZoneStr);
}

// The result carries the zone's offset, so it is no Unix time and fits only comparisons with
// readings of the same zone.
int64_t UTC::GetSpecTimeZoneTimeStamp(std::string_view timeZoneStr) {
    return SecondsOfReading(GetSpecTimeZoneDateTime(timeZoneStr).Ticks());
}
