// A calendar date and time of day: ticks of 100 ns since
// 0001-01-01 00:00 and a kind that tells whether the reading is UTC, local or unspecified. Equality and
// order compare the readings only, not the kinds. Local readings follow the wall clock's time zone
// (WallClock, settable by tests).
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace platform {

struct CultureInfo;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
  public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException outside 0001-01-01 .. 9999-12-31 or for a date that does not exist.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // ---- now (from the wall clock) ----
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    // ---- Unix time ----
    static DateTime FromUnixTimeSeconds(int64_t seconds);  // a UTC reading
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    int64_t ToUnixTimeSeconds() const;       // of the reading as it stands (the kind is not considered)
    int64_t ToUnixTimeMilliseconds() const;  // both rounded down

    // ---- parts ----
    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    ::platform::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // ---- arithmetic (fractions round to the nearest millisecond; ArgumentOutOfRangeException outside range) ----
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;  // the day is kept, or the month's last when it has fewer
    DateTime AddYears(int years) const;
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // ---- time zones ----
    // An unspecified reading counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    // ---- text ----
    // Standard formats (one letter: d D f F g G m M o O r R s t T u U y Y) and custom patterns (yyyy yy y
    // MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s fff… FFF… tt t zzz zz z K g, ':' '/', quotes, \c, %c).
    // Unknown one-letter formats and broken patterns throw FormatException. Without a format: "G".
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

    // Reads a date text in the invariant culture: "2024-01-31", "2024/01/31 12:00", "01/31/2024 12:00:00",
    // "1/31/2024 1:05 PM", "2024-01-31T12:00:00.125", with "Z" or an offset ("+08:00", "+0800", "-05")
    // after the time. A text with a zone gives the local reading (kind Local), others are unspecified; a
    // time alone is today's. Throws FormatException for anything else or a date that does not exist.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

  private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
