// Time zones by identifier ("Asia/Taipei", "America/Santiago", "UTC"), from the system's time-zone
// database, converting readings between UTC and the zone's local time. A zone can also be a fixed
// offset (for tests and devices that report only an offset).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

class TimeZoneNotFoundException : public std::runtime_error {
  public:
    explicit TimeZoneNotFoundException(const std::string& what) : std::runtime_error(what) {}
};

class TimeZoneInfo {
  public:
    // Throws TimeZoneNotFoundException for an identifier the database does not hold.
    static TimeZoneInfo FindSystemTimeZoneById(std::string_view id);
    static TimeZoneInfo CreateCustomTimeZone(std::string id, TimeSpan offset);
    static TimeZoneInfo Utc();
    static const TimeZoneInfo& Local();  // the wall clock's zone
    // The system's zone: the one TZ names, else the system's setting, else UTC.
    static TimeZoneInfo SystemLocal();

    const std::string& Id() const { return id_; }
    // The standard offset in force now, without daylight saving.
    TimeSpan BaseUtcOffset() const;
    // The offset at a UTC instant; for other kinds, at the instant this zone's reading (a local one:
    // the local zone's reading) stands for.
    TimeSpan GetUtcOffset(DateTime dateTime) const;
    TimeSpan OffsetAtUtc(int64_t utcTicks) const;
    bool IsDaylightSavingTime(DateTime dateTime) const;

    // ---- conversions (the result is Utc for the UTC zone, Local for the local zone, else unspecified) ----
    // An unspecified reading counts as UTC.
    static DateTime ConvertTimeFromUtc(DateTime dateTime, const TimeZoneInfo& destination);
    // An unspecified reading counts as the source zone's; a reading that the zone skips (the hour lost at
    // the start of daylight saving) is taken with the offset before the change, an ambiguous one with the
    // earlier offset.
    static DateTime ConvertTimeToUtc(DateTime dateTime, const TimeZoneInfo& source);
    // A Utc or Local reading is converted from its own zone, an unspecified one counts as local.
    static DateTime ConvertTime(DateTime dateTime, const TimeZoneInfo& destination);
    static DateTime ConvertTimeBySystemTimeZoneId(DateTime dateTime, std::string_view destinationId);

    bool operator==(const TimeZoneInfo& other) const { return id_ == other.id_; }

  private:
    TimeZoneInfo() = default;
    DateTimeKind KindOfResult() const;
    int64_t UtcTicksOfReading(int64_t readingTicks) const;

    std::string id_;
    const void* zone_ = nullptr;  // the database's zone; null for a fixed offset
    int64_t fixedOffsetTicks_ = 0;
};

}  // namespace platform
