/*
 * Answers time and zone queries from two optional overrides, falling back to the system's clock or
 * zone when one is empty. The overrides are independent: stopping the clock leaves the zone alone,
 * and the other way round. LocalOffset joins them, asking the chosen zone for its offset at the
 * clock's current reading.
 */
#include "platform/time/WallClock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/time/TimeZoneInfo.h"

namespace platform {
namespace {

struct State {
    std::optional<int64_t> stoppedTicks;  // set while a test holds the clock
    std::optional<TimeZoneInfo> zone;     // the chosen zone; the system's when empty
};

// Built on first use, so callers don't depend on the order in which static objects are
// initialized.
State& state() {
    static State s;
    return s;
}

// Looked up once and kept, so a later change of the system's zone is not picked up.
const TimeZoneInfo& SystemZone() {
    static const TimeZoneInfo zone = TimeZoneInfo::SystemLocal();
    return zone;
}

}  // namespace

int64_t WallClock::UtcNowTicks() {
    if (state().stoppedTicks) return *state().stoppedTicks;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns. The epoch constant then moves the count's start from 1970 to year 1.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime::UnixEpochTicks + ticks;
}

int64_t WallClock::UnixTimeMilliseconds() {
    return DateTime(UtcNowTicks()).ToUnixTimeMilliseconds();
}

// With a zone set, the reference points into the shared state, so don't hold it across a zone
// change.
const TimeZoneInfo& WallClock::LocalZone() {
    return state().zone ? *state().zone : SystemZone();
}

const std::string& WallClock::LocalTimeZoneId() {
    return LocalZone().Id();
}

TimeSpan WallClock::LocalOffset() {
    return LocalZone().OffsetAtUtc(UtcNowTicks());
}

void WallClock::SetUtcNow(DateTime utc) {
    state().stoppedTicks = utc.Ticks();
}

void WallClock::SetUnixTimeMilliseconds(int64_t milliseconds) {
    SetUtcNow(DateTime::FromUnixTimeMilliseconds(milliseconds));
}

void WallClock::Advance(TimeSpan span) {
    // Does nothing while the system clock is running.
    if (state().stoppedTicks) state().stoppedTicks = DateTime(*state().stoppedTicks).Add(span).Ticks();
}

bool WallClock::IsStopped() {
    return state().stoppedTicks.has_value();
}

void WallClock::UseSystemClock() {
    state().stoppedTicks.reset();
}

void WallClock::SetLocalTimeZone(std::string_view id) {
    // The lookup throws before the assignment, so an unknown identifier keeps the previous zone.
    state().zone = TimeZoneInfo::FindSystemTimeZoneById(id);
}

void WallClock::SetLocalOffset(TimeSpan offset) {
    // The sign is written separately from the absolute value: -5:30 is -330 minutes, giving
    // "UTC-05:30". Seconds are dropped from the identifier, but the zone gets the whole offset.
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    char id[32];
    std::snprintf(id, sizeof id, "UTC%c%02d:%02d", minutes < 0 ? '-' : '+', static_cast<int>(std::llabs(minutes) / 60),
                  static_cast<int>(std::llabs(minutes) % 60));
    state().zone = TimeZoneInfo::CreateCustomTimeZone(id, offset);
}

void WallClock::UseSystemTimeZone() {
    state().zone.reset();
}

void WallClock::Reset() {
    UseSystemClock();
    UseSystemTimeZone();
}

}  // namespace platform
