/*
 * Checks DateTime's calendar arithmetic, Unix time, zone conversion, formatting and parsing, then
 * TimeSpan's parts and text. The DateTime tests share a fixture that fixes the wall clock's zone
 * and instant before a test and resets both afterwards, so expectations about now, today and local
 * offsets are constants. Formatting and parsing run from tables of inputs and expected results,
 * followed by a list of inputs that must be refused. DateTime equality ignores the kind, so the
 * kind needs an expectation of its own wherever it matters.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include "platform/text/Culture.h"
#include "platform/text/Errors.h"
#include "platform/time/TimeZoneInfo.h"
#include "platform/time/WallClock.h"

namespace platform {
namespace {

// Each test runs in Taipei (UTC+8, no daylight saving) on a stopped clock.
class DateTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The zone and the instant are process-wide state that Now, Today, ToLocalTime and Parse
        // depend on. 04:00 UTC is 12:00 in Taipei on the same day, which the expectations below
        // rely on.
        WallClock::SetLocalTimeZone("Asia/Taipei");
        WallClock::SetUtcNow(DateTime(2024, 1, 31, 4, 0, 0, DateTimeKind::Utc));
    }
    // Without the reset, the stopped clock and the Taipei zone would carry over into later tests
    // of the same process.
    void TearDown() override { WallClock::Reset(); }
    const CultureInfo& Inv() { return CultureInfo::InvariantCulture(); }
};

// The sample is a leap day two seconds before midnight, so small additions cross the day and month
// boundaries together. Its day of year is 31 + 29 = 60.
TEST_F(DateTimeTest, TicksPartsAndCalendar) {
    DateTime d(2024, 2, 29, 23, 59, 58, 125);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Millisecond(), 125);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(d.AddMonths(12).Day(), 28);  // 2025 has no 29 February
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    // 2.0004 s is 2000.4 ms, which rounds to 2000 ms; 23:59:58.125 plus two seconds lands on 1
    // March with the 125 ms intact.
    EXPECT_EQ(d.AddSeconds(2.0004), DateTime(2024, 3, 1, 0, 0, 0, 125));
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    // Hour 24 is refused rather than carried into the next day.
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, UnixTimeAndLocalConversions) {
    DateTime noonUtc = DateTime::FromUnixTimeSeconds(1706702400);
    // The right side is unspecified and the left is UTC, yet they compare equal; the next line
    // therefore checks the kind separately.
    EXPECT_EQ(noonUtc, DateTime(2024, 1, 31, 12, 0, 0));
    EXPECT_EQ(noonUtc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(noonUtc.ToUnixTimeSeconds(), 1706702400);
    // One millisecond before the epoch belongs to second -1. Division that truncates toward zero
    // would give 0.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);  // rounded down
    DateTime local = noonUtc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 1, 31, 20, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), noonUtc);
    // An unspecified reading counts as local for ToUniversalTime and as UTC for ToLocalTime.
    EXPECT_EQ(DateTime(2024, 1, 31, 20, 0, 0).ToUniversalTime(), noonUtc);
    // The same noon reading moves forward eight hours here because it counts as UTC, while the
    // 20:00 reading above moved back eight as local.
    EXPECT_EQ(DateTime(2024, 1, 31, 12, 0, 0).ToLocalTime(), local);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 31, 4, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 31, 12, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 1, 31));
}

// The two samples cover the afternoon and the half hour after midnight, where the 12-hour clock
// must print 12 instead of 0. The 70 ms fraction shows the difference between f, which keeps zeros
// (070), and F, which drops trailing ones (07).
TEST_F(DateTimeTest, CustomAndStandardFormats) {
    DateTime pm(2009, 6, 5, 13, 4, 9, 70);
    DateTime am(2009, 6, 5, 0, 30, 0);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // A single letter is read as a standard format, so the % prefix is what makes y, M or t a
    // custom pattern. With no fraction, FFF removes the point before it as well, giving 00. Two
    // adjacent quoted pieces simply join, so the doubled quote in the o'clock row prints no
    // apostrophe. The r row converts the local 13:04:09 to 05:04:09 GMT.
    const Case cases[] = {
        {pm, "yyyy/MM/dd HH:mm:ss", "2009/06/05 13:04:09"},
        {pm, "yy-M-d H:m:s", "09-6-5 13:4:9"},
        {pm, "%y", "9"},
        {pm, "%M", "6"},
        {pm, "MM/dd", "06/05"},
        {pm, "hh:mm tt", "01:04 PM"},
        {am, "h:mm tt", "12:30 AM"},
        {pm, "%t", "P"},
        {pm, "fff", "070"},
        {pm, "ss.FFF", "09.07"},
        {am, "ss.FFF", "00"},
        {pm, "ddd dddd MMM MMMM", "Fri Friday Jun June"},
        {pm, "'at' HH\\h 'o''clock'", "at 13h oclock"},
        {pm, "yyyyy", "02009"},
        {pm, "d", "06/05/2009"},
        {pm, "g", "06/05/2009 13:04"},
        {pm, "s", "2009-06-05T13:04:09"},
        {pm, "", "06/05/2009 13:04:09"},
        {DateTime(2009, 6, 5, 13, 4, 9, DateTimeKind::Utc), "o", "2009-06-05T13:04:09.0000000Z"},
        {DateTime(2009, 6, 5, 13, 4, 9, DateTimeKind::Local), "zzz K z", "+08:00 +08:00 +8"},
        {DateTime(2009, 6, 5, 13, 4, 9, DateTimeKind::Local), "r", "Fri, 05 Jun 2009 05:04:09 GMT"},
    };
    for (const Case& c : cases) {
        // Adds the row's format to a failure message, since the expectation's line is the same for
        // the whole table.
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format, Inv()), c.expected);
    }
    // In order: an unknown letter, eight f's where seven is the longest fraction, a quote left
    // open, a backslash with nothing after it, and a lone percent sign.
    const char* bad[] = {"Q", "ffffffff", "'open", "\\", "%"};
    for (const char* f : bad) {
        SCOPED_TRACE(f);
        EXPECT_THROW(pm.ToString(f, Inv()), FormatException);
    }
}

TEST_F(DateTimeTest, CulturesWriteTheirDesignatorsAndPatterns) {
    DateTime pm(2024, 1, 31, 13, 5, 0);
    EXPECT_EQ(pm.ToString("tt hh:mm", CultureInfo::GetCultureInfo("zh-TW")), "\u4E0B\u5348 01:05");
    // The Spanish designator holds a no-break space (U+00A0), so a comparison with an ordinary
    // space would fail.
    EXPECT_EQ(pm.ToString("tt", CultureInfo::GetCultureInfo("es-ES")), "p.\u00A0m.");
    EXPECT_EQ(pm.ToString("G", CultureInfo::GetCultureInfo("en-US")), "1/31/2024 1:05:00 PM");
    EXPECT_EQ(pm.ToString("d", CultureInfo::GetCultureInfo("es-ES")), "31/1/2024");
    EXPECT_EQ(pm.ToString("dddd", CultureInfo::GetCultureInfo("es-ES")), "mi\u00E9rcoles");
}

TEST_F(DateTimeTest, ParsesInvariantDateTexts) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // Texts with a zone are expected as Taipei readings: 12:00 at -0500 is 17:00 UTC, hence 01:00
    // on 1 February. 12:05 am becomes 00:05, the two-digit year 24 becomes 2024, and 14:30 alone
    // takes its date from the stopped clock.
    const Case cases[] = {
        {"2024-01-31 12:00:00", DateTime(2024, 1, 31, 12, 0, 0), DateTimeKind::Unspecified},
        {"2024/01/31 12:00", DateTime(2024, 1, 31, 12, 0, 0), DateTimeKind::Unspecified},
        {"2024/1/5", DateTime(2024, 1, 5), DateTimeKind::Unspecified},
        {"01/31/2024 12:00:00", DateTime(2024, 1, 31, 12, 0, 0), DateTimeKind::Unspecified},
        {"1/31/2024 1:05 PM", DateTime(2024, 1, 31, 13, 5, 0), DateTimeKind::Unspecified},
        {"1/31/2024 12:05 am", DateTime(2024, 1, 31, 0, 5, 0), DateTimeKind::Unspecified},
        {"01/31/24", DateTime(2024, 1, 31), DateTimeKind::Unspecified},
        {"  2024-01-31T08:30:15.125  ", DateTime(2024, 1, 31, 8, 30, 15, 125), DateTimeKind::Unspecified},
        {"2024-01-31T04:00:00Z", DateTime(2024, 1, 31, 12, 0, 0), DateTimeKind::Local},
        {"2024-01-31T12:00:00+08:00", DateTime(2024, 1, 31, 12, 0, 0), DateTimeKind::Local},
        {"2024-01-31T12:00:00-0500", DateTime(2024, 2, 1, 1, 0, 0), DateTimeKind::Local},
        {"14:30", DateTime(2024, 1, 31, 14, 30, 0), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime parsed = DateTime::Parse(c.text);
        EXPECT_EQ(parsed, c.expected);
        EXPECT_EQ(parsed.Kind(), c.kind);
    }
    // 31/01/2024 fails because the month comes first in that layout, and 13:00 PM because a
    // designator needs a 12-hour value. A bare number, a T without a time and trailing text are
    // refused too.
    const char* bad[] = {"",
                         "2024-02-30",
                         "2024-13-01",
                         "31/01/2024",
                         "2024-01-31 25:00",
                         "2024-01-31x",
                         "2024-01-31 12:00:00 junk",
                         "13:00 PM",
                         "12",
                         "2024-01-31T",
                         "1/2/3"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        DateTime out;
        // Both entry points are run on the same text so that they agree on what is invalid: one
        // returns false, the other throws.
        EXPECT_FALSE(DateTime::TryParse(text, out));
        EXPECT_THROW(DateTime::Parse(text), FormatException);
    }
}

TEST(TimeSpanTest, PartsTotalsAndText) {
    // Five arguments start with days, whereas the three-argument calls below start with hours.
    TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan(8, 0, 0).ToString(), "08:00:00");
    EXPECT_EQ((-TimeSpan(5, 30, 0)).ToString(), "-05:30:00");
    // 1.0005 s is 1000.5 ms; the half goes up to 1001 ms, which is 10,010,000 ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 10'010'000);  // to the nearest millisecond
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90.0);
}

}  // namespace
}  // namespace platform
