/*
 * Checks zone conversion against fixed readings and drives the wall clock through stopping,
 * moving, choosing a zone and resetting. The conversions take their UTC reading as an argument,
 * while the clock tests write state that the whole process shares. The fixture therefore resets
 * that state after each test.
 */
#include "platform/time/TimeZoneInfo.h"

#include <gtest/gtest.h>

#include "platform/time/WallClock.h"

namespace platform {
namespace {

class TimeZoneTest : public ::testing::Test {
  protected:
    // Without this, a clock stopped or a zone set in one test would still be in force in the next.
    void TearDown() override { WallClock::Reset(); }
};

TEST_F(TimeZoneTest, ConvertsByIdentifierWithDaylightSaving) {
    struct Case {
        const char* zone;
        DateTime utc;
        DateTime expected;
    };
    // Taipei's eight hours carry the reading over midnight and the month's end. New York moves
    // from -5 in January to -4 in July, while Santiago, south of the equator, goes from -3 to -4.
    const Case cases[] = {
        {"Asia/Taipei", DateTime(2024, 1, 31, 20, 0, 0), DateTime(2024, 2, 1, 4, 0, 0)},
        {"America/New_York", DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 7, 0, 0)},
        {"America/New_York", DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 8, 0, 0)},
        {"America/Santiago", DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 9, 0, 0)},
        {"America/Santiago", DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 8, 0, 0)},
        {"Asia/Kolkata", DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 17, 30, 0)},
        {"UTC", DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 12, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        TimeZoneInfo zone = TimeZoneInfo::FindSystemTimeZoneById(c.zone);
        DateTime converted = TimeZoneInfo::ConvertTimeFromUtc(c.utc, zone);
        EXPECT_EQ(converted, c.expected);
        // The way back is exact because no case falls in an hour that a clock change skips or
        // repeats.
        EXPECT_EQ(TimeZoneInfo::ConvertTimeToUtc(converted, zone), c.utc);
    }
    EXPECT_EQ(TimeZoneInfo::ConvertTimeFromUtc(DateTime(2024, 1, 1), TimeZoneInfo::Utc()).Kind(), DateTimeKind::Utc);
    EXPECT_THROW(TimeZoneInfo::FindSystemTimeZoneById("Nowhere/Atlantis"), TimeZoneNotFoundException);
}

TEST_F(TimeZoneTest, BaseOffsetLeavesOutDaylightSaving) {
    // Stopping the clock in July shows that the base offset stays at -5 even while the offset in
    // force is -4.
    WallClock::SetUtcNow(DateTime(2024, 7, 15, 12, 0, 0));
    TimeZoneInfo ny = TimeZoneInfo::FindSystemTimeZoneById("America/New_York");
    EXPECT_EQ(ny.BaseUtcOffset(), -TimeSpan(5, 0, 0));
    EXPECT_EQ(ny.GetUtcOffset(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc)), -TimeSpan(4, 0, 0));
    EXPECT_TRUE(ny.IsDaylightSavingTime(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById("Asia/Kolkata").BaseUtcOffset(), TimeSpan(5, 30, 0));
    // 02:30 on the day New York skips an hour is read with the offset before the change.
    EXPECT_EQ(TimeZoneInfo::ConvertTimeToUtc(DateTime(2024, 3, 10, 2, 30, 0), ny), DateTime(2024, 3, 10, 7, 30, 0));
}

TEST_F(TimeZoneTest, TheWallClockStopsMovesAndTakesAZone) {
    // This is 2024-01-31 12:00:00.500 UTC. The 250 ms added below make 750 ms, or 7,500,000 ticks
    // of 100 ns past the second.
    WallClock::SetUnixTimeMilliseconds(1706702400500);
    EXPECT_TRUE(WallClock::IsStopped());
    EXPECT_EQ(WallClock::UnixTimeMilliseconds(), 1706702400500);
    WallClock::Advance(TimeSpan::FromMilliseconds(250));
    EXPECT_EQ(WallClock::UnixTimeMilliseconds(), 1706702400750);
    EXPECT_EQ(WallClock::UtcNowTicks() % TimeSpan::TicksPerSecond, 7'500'000);

    WallClock::SetLocalOffset(TimeSpan(8, 0, 0));
    EXPECT_EQ(WallClock::LocalOffset(), TimeSpan(8, 0, 0));
    EXPECT_EQ(WallClock::LocalTimeZoneId(), "UTC+08:00");
    WallClock::SetLocalOffset(-TimeSpan(5, 30, 0));
    EXPECT_EQ(WallClock::LocalTimeZoneId(), "UTC-05:30");
    WallClock::SetLocalTimeZone("Europe/Madrid");
    EXPECT_EQ(WallClock::LocalTimeZoneId(), "Europe/Madrid");
    // The clock still stands in January, so Madrid is one hour ahead; a summer reading would give
    // two.
    EXPECT_EQ(WallClock::LocalOffset(), TimeSpan(1, 0, 0));
    EXPECT_THROW(WallClock::SetLocalTimeZone("Bad/Zone"), TimeZoneNotFoundException);
    // A failed lookup must leave the earlier zone in place.
    EXPECT_EQ(WallClock::LocalTimeZoneId(), "Europe/Madrid");

    WallClock::Reset();
    EXPECT_FALSE(WallClock::IsStopped());
    EXPECT_GT(WallClock::UnixTimeMilliseconds(), 1706702400750);
}

}  // namespace
}  // namespace platform
