/*
 * Builds time spans from fractional units and writes them as text. The factories pass their unit's
 * length in milliseconds to one helper, which rounds, checks the range and scales to ticks.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "platform/text/Errors.h"

namespace platform {
namespace {

TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // The cast below truncates toward zero, so adding a half with the value's sign rounds halves
    // away from zero: -1.5 ms becomes -2.0, then -2.
    double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // The limit is the largest whole millisecond count whose ticks fit in int64_t. It must be
    // tested before the cast, and it also catches infinities.
    if (millis > 922337203685477.0 || millis < -922337203685477.0)
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

std::string TimeSpan::ToString() const {
    // The magnitude is taken in unsigned arithmetic because the lowest int64_t has no positive
    // counterpart.
    uint64_t t = ticks_ < 0 ? uint64_t(0) - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = t / TicksPerDay;
    uint64_t rest = t % TicksPerDay;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%s", ticks_ < 0 ? "-" : "");
    if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02d:%02d:%02d", static_cast<int>(rest / TicksPerHour),
                       static_cast<int>(rest / TicksPerMinute % 60), static_cast<int>(rest / TicksPerSecond % 60));
    // The remainder is a tick count below 10,000,000, so seven padded digits express it exactly:
    // half a second is 5,000,000 and prints .5000000. Whole seconds get no fraction.
    if (uint64_t fraction = rest % TicksPerSecond)
        std::snprintf(buf + n, sizeof buf - n, ".%07d", static_cast<int>(fraction));
    return buf;
}

}  // namespace platform
