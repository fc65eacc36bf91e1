/*
 * Checks the UTC functions against a wall clock stopped at chosen readings, so that the expected
 * stamps are exact numbers. SetUp puts the clock 8 hours ahead of UTC, and TearDown resets it
 * because it is set through static calls and would otherwise carry over into later tests. Most
 * tests stop the clock through SetNow, in Unix seconds plus ticks; those that need a calendar date
 * or a daylight saving rule set a DateTime instead.
 */
#include "foundation/core/UTC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/text/Culture.h"
#include "platform/text/Errors.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "platform/time/TimeZoneInfo.h"
#include "platform/time/WallClock.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using platform::WallClock;

constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;

// The wall clock stopped at a reading, in a zone 8 hours ahead of UTC unless a test says otherwise.
class UTCTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WallClock::SetLocalOffset(TimeSpan(8, 0, 0));
        // Fixed because date texts depend on the culture, such as the "PM" that
        // DatesAreWrittenInLocalTime expects.
        platform::CultureInfo::SetCurrentCulture("en-US");
    }
    void TearDown() override { WallClock::Reset(); }

    // Builds the reading in ticks from the Unix epoch, so that extraTicks can reach below a
    // second: 10'000'000 ticks make one second, hence 4'000'000 is 0.4 s and 5'000 is half a
    // millisecond.
    static void SetNow(int64_t unixSeconds, int64_t extraTicks = 0) {
        WallClock::SetUtcNow(
            DateTime(DateTime::UnixEpochTicks + unixSeconds * kTicksPerSecond + extraTicks, DateTimeKind::Utc));
    }
};

TEST_F(UTCTest, NowRoundsToTheNearestUnitWithHalvesToEven) {
    struct Case {
        const char* name;
        int64_t seconds;
        int64_t extraTicks;
        int32_t type;
        int64_t expected;
    };
    // Type 0 asks for seconds and type 1 for milliseconds. A tie goes to the even neighbour: 1.5
    // ms (15'000 ticks) lies between 1 and 2 and gives 2, while 0.5 ms gives 0.
    const Case cases[] = {
        {"0.4 s rounds down", 1'700'000'000, 4'000'000, 0, 1'700'000'000},
        {"0.6 s rounds up", 1'700'000'000, 6'000'000, 0, 1'700'000'001},
        {"half after an even second stays", 1'700'000'000, 5'000'000, 0, 1'700'000'000},
        {"half after an odd second goes up", 1'700'000'001, 5'000'000, 0, 1'700'000'002},
        {"milliseconds: half to even", 1'700'000'000, 5'000, 1, 1'700'000'000'000},
        {"milliseconds: odd half goes up", 1'700'000'000, 15'000, 1, 1'700'000'000'002},
        {"milliseconds: 0.4 ms down", 1'700'000'000, 14'000, 1, 1'700'000'000'001},
        {"beyond 2038", 4'102'444'800, 0, 0, 4'102'444'800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetNow(c.seconds, c.extraTicks);
        EXPECT_EQ(UTC::GetUtcTimeStamp(c.type), c.expected);
    }
}

TEST_F(UTCTest, LocalStampIsShiftedByTheLocalOffset) {
    SetNow(1'700'000'000);
    // 28800 is the fixture's offset in seconds, 8 * 3600.
    EXPECT_EQ(UTC::GetLocalTimeStamp(), UTC::GetUtcTimeStamp(0) + 28800);
    SetNow(4'102'444'800);  // after 2038 a time stamp still fits
    EXPECT_EQ(UTC::GetLocalTimeStamp(), 4'102'444'800 + 28800);
}

// With true as second argument GetRemainTime stops at 0 for a passed moment; with false it goes
// negative. GetPeriodTime counts the other way, from the stamp to now, and gives 0 for a stamp
// still ahead.
TEST_F(UTCTest, RemainingAndElapsedTimes) {
    const int64_t now = 1'700'000'000;
    SetNow(now);
    EXPECT_EQ(UTC::GetRemainTime(now - 30, true), 0);
    EXPECT_EQ(UTC::GetRemainTime(now, true), 0);
    EXPECT_EQ(UTC::GetRemainTime(now - 30, false), -30);
    EXPECT_EQ(UTC::GetRemainTime(now + 90, true), 90);
    EXPECT_EQ(UTC::GetPeriodTime(now - 45), 45);
    EXPECT_EQ(UTC::GetPeriodTime(now + 45), 0);
    EXPECT_EQ(UTC::GetFutureTimeStamp(60), now + 60);
    // The second argument replaces the current time as the starting point, so the stopped clock
    // plays no part here.
    EXPECT_EQ(UTC::GetFutureTimeStamp(5'000'000'000, 1), 5'000'000'001);
    // Spans are 64-bit; only one beyond 64 bits fails instead of wrapping.
    EXPECT_EQ(UTC::GetRemainTime(now + (int64_t{1} << 40), false), int64_t{1} << 40);
    // now - INT64_MIN is 2^63 + 1'700'000'000, past the largest 64-bit value of 2^63 - 1.
    EXPECT_THROW(UTC::GetPeriodTime(std::numeric_limits<int64_t>::min()), platform::OverflowException);
}

// A stamp of 0 is an ordinary moment, the epoch, not a mark for "unset": the span from it to 2100
// is the whole of now, which needs more than 32 bits.
TEST_F(UTCTest, SpansSinceZeroStillCountAfter2038) {
    const int64_t now = 4'102'444'800;  // 2100-01-01
    SetNow(now);
    EXPECT_EQ(UTC::GetPeriodTime(0), now);
    EXPECT_EQ(UTC::GetRemainTime(0, false), -now);
    EXPECT_EQ(UTC::GetRemainTime(0, true), 0);
    EXPECT_EQ(UTC::GetRemainTime(now + 5'000'000'000, true), 5'000'000'000);
    EXPECT_TRUE(UTC::CheckTimeStampNotSameDay(0, 86400));
    EXPECT_TRUE(UTC::CheckTimeStampNotSameDay(now - 86400, 86400));
    EXPECT_FALSE(UTC::CheckTimeStampNotSameDay(now - 86399, 86400));
}

TEST_F(UTCTest, PeriodChecksIncludeTheirBounds) {
    const int64_t now = 1'700'000'000;
    SetNow(now);
    EXPECT_TRUE(UTC::IsCheckTimeOverUTCTime(now));
    EXPECT_FALSE(UTC::IsCheckTimeOverUTCTime(now + 1));
    EXPECT_TRUE(UTC::CheckTimeStampInPeriodTime(now, now));
    EXPECT_FALSE(UTC::CheckTimeStampInPeriodTime(now + 1, now + 10));
    EXPECT_TRUE(UTC::CheckTimeStampNotSameDay(now - 86400, 86400));
    // The test is on the seconds elapsed, not on the calendar. This clock reads 22:13:20 UTC, so
    // 86399 seconds earlier is already the previous date, yet the answer is still false.
    EXPECT_FALSE(UTC::CheckTimeStampNotSameDay(now - 86399, 86400));
}

TEST_F(UTCTest, PeriodTextsAreComparedWithTheLocalWallClock) {
    // 16:30 UTC on the 31st is 00:30 on the 1st in a zone 8 hours ahead.
    WallClock::SetUtcNow(DateTime(2024, 1, 31, 16, 30, 0, DateTimeKind::Utc));
    EXPECT_TRUE(UTC::CheckNowInPeriodTime("2024/02/01 00:00", "2024/02/01 23:59:59"));
    EXPECT_FALSE(UTC::CheckNowInPeriodTime("2024/01/31 00:00", "2024/01/31 23:59:59"));
    // Start, end and clock all read 00:30:00, so this passes only while both bounds are included.
    EXPECT_TRUE(UTC::CheckNowInPeriodTime("2024/02/01 00:30", "2024/02/01 00:30"));
    EXPECT_THROW(UTC::CheckNowInPeriodTime("soon", "later"), platform::FormatException);
}

// The two text conversions differ by the local offset: 08:00 on January 2nd in a zone 8 hours
// ahead is midnight UTC, so StrToConvertToTimeStamp gives 86400, the number ConvertToTimeStamp
// gives for 00:00.
TEST_F(UTCTest, ConversionsBetweenTextsReadingsAndStamps) {
    EXPECT_EQ(UTC::ConvertToTimeStamp("1970/01/02 00:00"), 86400);       // counted as if UTC, whatever the zone
    EXPECT_EQ(UTC::StrToConvertToTimeStamp("1970/01/02 08:00"), 86400);  // taken as local time
    EXPECT_EQ(UTC::StrToConvertToDateTime("2024-01-31 12:05").Minute(), 5);
    EXPECT_EQ(UTC::UnixTimeStampToDateTime(86400), DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(UTC::UnixTimeStampToDateTime(86400).Kind(), DateTimeKind::Utc);
    // Half seconds go to the even second here too: 86400.5 gives 86400, and 86401.5 on the next
    // line gives 86402.
    EXPECT_EQ(UTC::ConvertDateTimeToTimeStamp(DateTime(1970, 1, 2, 0, 0, 0, 500)), 86400);
    EXPECT_EQ(UTC::ConvertDateTimeToTimeStamp(DateTime(1970, 1, 2, 0, 0, 1, 500)), 86402);
    // A reading marked Local is not shifted by the offset; its fields are counted as they stand.
    EXPECT_EQ(UTC::ConvertDateTimeToTimeStamp(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Local)), 86400);
}

TEST_F(UTCTest, DatesAreWrittenInLocalTime) {
    struct Case {
        int64_t stamp;
        const char* format;
        int32_t type;
        const char* expected;
    };
    // Each stamp is moved 8 hours ahead before it is written: 1'706'718'600 is 16:30 UTC on
    // January 31st and reads 00:30 on February 1st. Type 1 takes the stamp as milliseconds, and
    // text around the placeholder is kept.
    const Case cases[] = {
        {0, "{0:yyyy/MM/dd HH:mm}", 0, "1970/01/01 08:00"},
        {1'706'718'600, "{0:yyyy/MM/dd HH:mm:ss}", 0, "2024/02/01 00:30:00"},
        {1'706'718'600'000, "{0:MM/dd HH:mm}", 1, "02/01 00:30"},
        {1'706'760'000, "{0:yyyy/MM/dd tthh:mm}", 0, "2024/02/01 PM12:00"},
        {1'706'718'600, "ends {0:MM/dd}", 0, "ends 02/01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(UTC::GetDate(c.stamp, c.format, c.type), c.expected);
    }
}

TEST_F(UTCTest, TimeZonesByIdentifier) {
    WallClock::SetUtcNow(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc));
    const int64_t utc = UTC::GetUtcTimeStamp(0);
    // The stamp is moved by the zone's offset, so it shows that zone's wall clock when read as
    // UTC. Taipei shares the fixture's offset; the New York line proves that the identifier
    // decides, not the local zone.
    EXPECT_EQ(UTC::GetSpecTimeZoneTimeStamp("Asia/Taipei"), utc + 8 * 3600);
    EXPECT_EQ(UTC::GetSpecTimeZoneTimeStamp("America/New_York"), utc - 4 * 3600);  // daylight saving in July
    EXPECT_EQ(UTC::GetSpecTimeZoneDateTime("Asia/Taipei").Hour(), 20);
    EXPECT_THROW(UTC::GetSpecTimeZoneDateTime("Nowhere/Atlantis"), platform::TimeZoneNotFoundException);
}

}  // namespace
