// A length of time in ticks of 100 ns. The From... factories of fractions round to the nearest
// millisecond (halves away from zero).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Holds a signed 64-bit tick count, from which the parts, totals and text are computed on request.
// Equal lengths therefore compare equal however they were built: 90 minutes and 1 hour 30 minutes
// are the same value. The arithmetic operators return new spans and do no range check of their
// own.
class TimeSpan {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Arguments need not stay within clock limits: (0, 90, 0) gives an hour and a half. The 64-bit
    // constants widen the int arguments before multiplying.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // A fourth argument shifts the meaning of the first from hours to days.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    // ---- parts (of the same sign as the whole) ----
    constexpr int64_t Ticks() const { return ticks_; }
    // Division truncates toward zero, so minus 36 hours gives -1 day and, from Hours, -12. The
    // largest span is about 10.7 million days, which fits an int.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // ---- totals ----
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // Converts the whole length, unlike Hours: a day and a half gives 36.0 here but 12 there.
    // Beyond 2^53 ticks, about 28.5 years, a double can no longer tell neighbouring ticks apart.
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    // Defaulting this also supplies ==, so both work on the tick count.
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    int64_t ticks_ = 0;
};

}  // namespace platform
