// UTC: the time operations of the whole client. The servers speak Unix time stamps (seconds, a few in
// milliseconds, since 1970-01-01 00:00:00 UTC); "now" is the wall clock's UTC reading, turned into whole
// seconds or milliseconds by rounding to the nearest unit with exact halves going to the even neighbour.
// Time stamps and the spans between them are 64-bit, so that nothing runs out in 2038: a span since
// 0 is an ordinary value. Only a span beyond 64 bits fails (platform::OverflowException).
//
// Date texts read by the parsing operations take the forms of platform::DateTime::Parse ("2024/01/31
// 12:00", "2024-01-31T12:00:00", ...); a text that does not parse throws FormatException. An unknown
// time-zone identifier throws platform::TimeZoneNotFoundException.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

class UTC {
  public:
    // ---- now ----
    // Unix time of now: seconds when `type` is below 1, else milliseconds.
    static int64_t GetUtcTimeStamp(int32_t type = 0);
    // The local wall-clock reading counted in seconds since 1970-01-01 00:00 as if it were UTC (the Unix
    // time shifted by the local offset). A time stamp, so 64-bit: it does not run out in 2038.
    static int64_t GetLocalTimeStamp();
    // Unix seconds of now plus `addSec`.
    static int64_t GetFutureTimeStamp(int64_t addSec);
    static int64_t GetFutureTimeStamp(int64_t timeStamp, int64_t addSec);

    // ---- conversions ----
    // Seconds from 1970-01-01 00:00 to the date-time's clock reading; its kind is not considered.
    static int64_t ConvertDateTimeToTimeStamp(const platform::DateTime& dt);
    // The UTC date-time of a Unix time in seconds.
    static platform::DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp);
    // The text parsed as a date and time of day, counted as if it were UTC.
    static int64_t ConvertToTimeStamp(std::string_view date);
    // The text parsed as a date and time of day.
    static platform::DateTime StrToConvertToDateTime(std::string_view spanTime);
    // The text's reading taken as local time, as Unix seconds.
    static int64_t StrToConvertToTimeStamp(std::string_view spanTime);

    // ---- texts ----
    // The Unix time (seconds when `type` is below 1, else milliseconds) as local date-time, put into the
    // composite format `format` as argument 0 ("{0:yyyy/MM/dd HH:mm}") in the player's culture.
    static std::string GetDate(int64_t endTimeStamp, std::string_view format, int32_t type = 0);

    // ---- periods ----
    // Seconds elapsed since `timeStamp`; 0 when that is below 1.
    static int64_t GetPeriodTime(int64_t timeStamp);
    // `endTimeStamp` minus now in seconds; with `isPositive`, 0 unless that is above 0.
    static int64_t GetRemainTime(int64_t endTimeStamp, bool isPositive);
    // Now is at or past `checkTimeStamp`.
    static bool IsCheckTimeOverUTCTime(int64_t checkTimeStamp);
    // dateStart <= now <= DateEnd, in Unix seconds.
    static bool CheckTimeStampInPeriodTime(int64_t dateStart, int64_t DateEnd);
    // The period texts compared with the local wall clock (both bounds included).
    static bool CheckNowInPeriodTime(std::string_view dateStart, std::string_view DateEnd);
    // At least `time` seconds have passed since `checkTime`.
    static bool CheckTimeStampNotSameDay(int64_t checkTime, int64_t time);

    // ---- time zones ----
    // Now in the time zone with that identifier ("Asia/Taipei").
    static platform::DateTime GetSpecTimeZoneDateTime(std::string_view timeZoneStr);
    // That zone's clock reading counted as seconds since 1970 as if it were UTC.
    static int64_t GetSpecTimeZoneTimeStamp(std::string_view timeZoneStr);
};
