// The wall clock: UTC now and the local time zone. The executable runs on the system's clock and zone;
// tests stop the clock at a reading, move it, and set a zone by identifier or a fixed offset. The state
// is the process's: Reset() returns to the system's clock and zone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

class TimeZoneInfo;

class WallClock {
  public:
    // ---- reading ----
    static int64_t UtcNowTicks();  // ticks since 0001-01-01 00:00 UTC
    static int64_t UnixTimeMilliseconds();
    static const TimeZoneInfo& LocalZone();
    static const std::string& LocalTimeZoneId();
    static TimeSpan LocalOffset();  // the local zone's offset now

    // ---- setting (tests and the executable's options) ----
    static void SetUtcNow(DateTime utc);  // stops the clock at that reading (taken as UTC whatever its kind)
    static void SetUnixTimeMilliseconds(int64_t milliseconds);
    static void Advance(TimeSpan span);  // moves a stopped clock
    static bool IsStopped();
    static void UseSystemClock();
    // Throws TimeZoneNotFoundException for an unknown identifier.
    static void SetLocalTimeZone(std::string_view id);
    static void SetLocalOffset(TimeSpan offset);  // a zone without daylight saving
    static void UseSystemTimeZone();
    static void Reset();
};

}  // namespace platform
