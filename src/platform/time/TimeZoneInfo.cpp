/*
 * Converts readings between zones by looking up offsets in the date library's time-zone database,
 * or by using a stored offset when the zone has no database entry. Conversions pass through UTC
 * ticks: the source reading first becomes an instant, then the destination's offset at that
 * instant is added. Ticks are turned into whole Unix seconds just for the lookup, so fractions of
 * a second survive. The local zone comes from WallClock, which also supplies the current instant
 * for the base offset.
 */
#include "platform/time/TimeZoneInfo.h"

#include <cstdlib>

// Debian's libdate-tz is built on the system's tzdata with these settings; its header must see the same.
#define USE_OS_TZDB 1
#define ONLY_C_LOCALE 1
#define HAS_STRING_VIEW 1
#include <date/tz.h>

#include "platform/time/WallClock.h"

namespace platform {
namespace {

// The class stores the zone as an untyped pointer, so its header needs no include of the date
// library; the type is restored here.
const date::time_zone* ZoneOf(const void* zone) {
    return static_cast<const date::time_zone*>(zone);
}

// Rounds toward negative infinity, assuming b is not zero. One tick before the epoch must fall in
// second -1, but plain division would give -1 / 10,000,000 = 0, the wrong side of the epoch.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

date::sys_seconds SysSecondsOf(int64_t utcTicks) {
    return date::sys_seconds{
        std::chrono::seconds{FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond)}};
}

// Same arithmetic as SysSecondsOf, but the result type marks a wall-clock reading, which makes
// get_info report skipped and ambiguous times.
date::local_seconds LocalSecondsOf(int64_t readingTicks) {
    return date::local_seconds{
        std::chrono::seconds{FloorDiv(readingTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond)}};
}

// Applying an offset near either end can leave DateTime's range, where its constructor throws. The
// first midnight of year 1 read in UTC+8 would be eight hours below zero and becomes tick 0
// instead.
DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0) ticks = 0;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks, kind);
}

}  // namespace

TimeZoneInfo TimeZoneInfo::FindSystemTimeZoneById(std::string_view id) {
    // UTC is answered without the database, so SystemLocal's last fallback cannot fail on a
    // lookup.
    if (id == "UTC") return Utc();
    try {
        const date::time_zone* zone = date::locate_zone(std::string(id));
        TimeZoneInfo info;
        info.id_ = std::string(id);
        // The entry belongs to the library's database; copies of this object share the pointer and
        // nothing here frees it.
        info.zone_ = zone;
        return info;
    } catch (const std::exception&) {
        throw TimeZoneNotFoundException("The time zone ID '" + std::string(id) +
                                        "' was not found on the local computer.");
    }
}

TimeZoneInfo TimeZoneInfo::CreateCustomTimeZone(std::string id, TimeSpan offset) {
    TimeZoneInfo info;
    info.id_ = std::move(id);
    info.fixedOffsetTicks_ = offset.Ticks();
    return info;
}

TimeZoneInfo TimeZoneInfo::Utc() {
    return CreateCustomTimeZone("UTC", TimeSpan());
}

const TimeZoneInfo& TimeZoneInfo::Local() {
    return WallClock::LocalZone();
}

TimeZoneInfo TimeZoneInfo::SystemLocal() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        // A leading colon is dropped, so :Asia/Taipei finds Asia/Taipei. A name that is not found
        // falls through to the system's setting.
        std::string_view id = tz[0] == ':' ? tz + 1 : tz;
        try {
            return FindSystemTimeZoneById(id);
        } catch (const std::exception&) {
        }
    }
    try {
        return FindSystemTimeZoneById(std::string(date::current_zone()->name()));
    } catch (const std::exception&) {
        return Utc();
    }
}

TimeSpan TimeZoneInfo::OffsetAtUtc(int64_t utcTicks) const {
    if (!zone_) return TimeSpan(fixedOffsetTicks_);
    date::sys_info info = ZoneOf(zone_)->get_info(SysSecondsOf(utcTicks));
    return TimeSpan(info.offset.count() * TimeSpan::TicksPerSecond);
}

TimeSpan TimeZoneInfo::BaseUtcOffset() const {
    if (!zone_) return TimeSpan(fixedOffsetTicks_);
    // The system's database marks daylight saving without its amount, so the standard offset is the one
    // of the nearest period before now that has none.
    const date::time_zone* zone = ZoneOf(zone_);
    date::sys_info info = zone->get_info(SysSecondsOf(WallClock::UtcNowTicks()));
    // A period's begin is its first second, so one second earlier lies in the previous period.
    // From summer time, one step normally reaches standard time; the limit of eight ends the
    // search where saving periods follow one another.
    for (int i = 0; i < 8 && info.save != std::chrono::minutes{0}; ++i)
        info = zone->get_info(info.begin - std::chrono::seconds{1});
    return TimeSpan(info.offset.count() * TimeSpan::TicksPerSecond);
}

bool TimeZoneInfo::IsDaylightSavingTime(DateTime dateTime) const {
    if (!zone_) return false;
    int64_t utc = dateTime.Kind() == DateTimeKind::Utc ? dateTime.Ticks() : ConvertTimeToUtc(dateTime, *this).Ticks();
    return ZoneOf(zone_)->get_info(SysSecondsOf(utc)).save != std::chrono::minutes{0};
}

// The library fills first for unique readings too, so one expression serves the three cases. In
// New York the skipped 02:30 on 10 March 2024 uses -5 h and gives 07:30 UTC; the repeated 01:30 on
// 3 November uses -4 h and gives 05:30 UTC.
int64_t TimeZoneInfo::UtcTicksOfReading(int64_t readingTicks) const {
    if (!zone_) return readingTicks - fixedOffsetTicks_;
    date::local_info info = ZoneOf(zone_)->get_info(LocalSecondsOf(readingTicks));
    // Skipped and ambiguous readings both take the offset in force before the change.
    return readingTicks - info.first.offset.count() * TimeSpan::TicksPerSecond;
}

TimeSpan TimeZoneInfo::GetUtcOffset(DateTime dateTime) const {
    switch (dateTime.Kind()) {
        case DateTimeKind::Utc:
            return OffsetAtUtc(dateTime.Ticks());
        case DateTimeKind::Local:
            // The reading is resolved through the local zone, but the offset returned is this
            // zone's at that instant.
            return OffsetAtUtc(Local().UtcTicksOfReading(dateTime.Ticks()));
        case DateTimeKind::Unspecified:
            break;
    }
    return OffsetAtUtc(UtcTicksOfReading(dateTime.Ticks()));
}

DateTimeKind TimeZoneInfo::KindOfResult() const {
    // This test precedes the local one, so a machine whose local zone is UTC gets Utc results.
    // Zones compare by identifier alone, hence the extra checks for a zero fixed offset.
    if (!zone_ && fixedOffsetTicks_ == 0 && id_ == "UTC") return DateTimeKind::Utc;
    if (*this == Local()) return DateTimeKind::Local;
    return DateTimeKind::Unspecified;
}

DateTime TimeZoneInfo::ConvertTimeFromUtc(DateTime dateTime, const TimeZoneInfo& destination) {
    int64_t utc = dateTime.Ticks();
    if (dateTime.Kind() == DateTimeKind::Local) utc = Local().UtcTicksOfReading(utc);
    // The offset is looked up at an instant, which has exactly one, so no reading is skipped or
    // ambiguous in this direction.
    return Clamped(utc + destination.OffsetAtUtc(utc).Ticks(), destination.KindOfResult());
}

// The source zone matters just for unspecified readings; the other kinds already say which zone
// they belong to.
DateTime TimeZoneInfo::ConvertTimeToUtc(DateTime dateTime, const TimeZoneInfo& source) {
    switch (dateTime.Kind()) {
        case DateTimeKind::Utc:
            return dateTime;
        case DateTimeKind::Local:
            return Clamped(Local().UtcTicksOfReading(dateTime.Ticks()), DateTimeKind::Utc);
        case DateTimeKind::Unspecified:
            break;
    }
    return Clamped(source.UtcTicksOfReading(dateTime.Ticks()), DateTimeKind::Utc);
}

DateTime TimeZoneInfo::ConvertTime(DateTime dateTime, const TimeZoneInfo& destination) {
    // Passing Local() makes an unspecified reading count as local. The result has kind Utc, so
    // ConvertTimeFromUtc does not shift it a second time.
    DateTime utc = dateTime.Kind() == DateTimeKind::Utc ? dateTime : ConvertTimeToUtc(dateTime, Local());
    return ConvertTimeFromUtc(utc, destination);
}

DateTime TimeZoneInfo::ConvertTimeBySystemTimeZoneId(DateTime dateTime, std::string_view destinationId) {
    return ConvertTime(dateTime, FindSystemTimeZoneById(destinationId));
}

}  // namespace platform
