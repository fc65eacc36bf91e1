/*
 * Checks the three time text components by catching what their events raise and comparing it with
 * tables of inputs and expected texts. The fixture loads a small text table and collects the
 * raised texts in one vector, which the tests clear before each check. Comparing the whole vector,
 * not just its last entry, also proves that an event was raised exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/assets/TextFormator.h"
#include "foundation/core/TextRemainTime.h"
#include "foundation/core/TimeFormator.h"
#include "foundation/core/TimeTransDuration.h"
#include "platform/testing/EngineFixture.h"
#include "platform/text/Errors.h"
#include "platform/time/WallClock.h"

namespace {

using platform::SceneObject;

class TimeTextsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // Fixed unit texts keep the expected strings independent of the real translations.
        Mgl::I18n::InitConfig(
            R"({"time.days": "{0} days", "time0001": "{0} min", "time0002": "{0} hr", "time0003": "{0} d"})");
    }
    // The text table and the clock are reached through static calls, so both are put back here;
    // otherwise a clock fixed by one test would still hold in the next.
    void TearDown() override {
        Mgl::I18n::reInit();
        platform::WallClock::Reset();
        EngineFixture::TearDown();
    }
    // A component whose text event is caught in `shown`.
    template <class T>
    T* Make(StringEvent T::*event) {
        // Each component gets a fresh object with nothing else added to it, which the test without
        // a formatter relies on.
        T* c = SceneObject::Create("Text")->AddComponent<T>();
        (c->*event).AddListener([this](const std::string& t) { shown.push_back(t); });
        return c;
    }
    // Filled by the listeners in the order of the events; it must be cleared between cases or
    // earlier texts would fail the comparison.
    std::vector<std::string> shown;
};

TEST_F(TimeTextsTest, TimeFormatorWritesClockTexts) {
    using Type = TimeFormatorType;
    struct Case {
        const char* name;
        Type type;
        bool onlyLargest, onlyDay, onlyHour, showSecond;
        int64_t seconds;
        const char* expected;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; 90061 are 1 day, 1 hour, 1 minute and 1
    // second, so a swapped or lost part shows up in the text.
    const Case cases[] = {
        {"hours with seconds", Type::TransformToBeginHour, false, false, false, true, 3725, "01:02:05"},
        {"hours without seconds", Type::TransformToBeginHour, false, false, false, false, 3725, "01:02"},
        {"largest hour unit", Type::TransformToBeginHour, false, false, true, true, 3725, "01"},
        {"hours count the days", Type::TransformToBeginHour, false, false, false, true, 90061, "25:01:01"},
        {"largest hour unit needs an hours part", Type::TransformToBeginHour, true, false, false, true, 86520,
         "24:02:00"},
        {"days with seconds", Type::TransformToBeginDay, false, false, false, true, 90061, "1:01:01:01"},
        {"largest day unit", Type::TransformToBeginDay, false, true, false, true, 90061, "1 days"},
        {"largest unit below a day", Type::TransformToBeginDay, true, false, false, true, 3725, "01:02:05"},
        {"minutes write nothing", Type::TransformToBeginMinute, false, false, false, true, 3725, ""},
        {"seconds write nothing", Type::TransformToSecond, false, false, false, true, 3725, ""},
    };
    // One component serves all cases, which works because the loop sets every flag anew and
    // nothing carries over.
    TimeFormator* f = Make(&TimeFormator::_OnFormatEvent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f->_Type = c.type;
        f->_OnlyLargestUnit = c.onlyLargest;
        f->_OnlyLargestUnitDay = c.onlyDay;
        f->_OnlyLargestUnitHour = c.onlyHour;
        f->_OnShowSecond = c.showSecond;
        shown.clear();
        f->Formator(c.seconds);
        // For the types that write nothing this expects one empty text, not the absence of an
        // event.
        EXPECT_EQ(shown, std::vector<std::string>{c.expected});
    }
}

TEST_F(TimeTextsTest, TextRemainTimeShowsTheLargestWholeUnit) {
    struct Case {
        int64_t seconds;
        const char* expected;
        const char* unitEvent;
    };
    // The values sit on both sides of the day limit and just under the hour: 86399 / 3600 gives 23
    // whole hours, and 30 seconds give 0 minutes.
    const Case cases[] = {
        {86399, "23 hr", "hour 23"},
        {86400, "1 d", "day 1"},
        {3599, "59 min", "min 59"},
        {30, "0 min", "min 0"},
    };
    SceneObject* o = SceneObject::Create("Remain");
    TextFormator* formator = o->AddComponent<TextFormator>();
    // Added after the formatter, so that Awake has one to find.
    TextRemainTime* remain = o->AddComponent<TextRemainTime>();  // finds the formatter beside it
    // Closes the loop as a scene would: the number text goes into the formatter, which puts it
    // into the unit's format, so "23" with "{0} hr" comes out as "23 hr".
    remain->_OnTimeSet.AddPersistentListener(formator, &TextFormator::String);
    formator->_OnFormat.AddListener([this](const std::string& t) { shown.push_back(t); });
    std::vector<std::string> units;
    remain->_OnDayEvent.AddListener([&](int64_t n) { units.push_back("day " + std::to_string(n)); });
    remain->_OnHourEvent.AddListener([&](int64_t n) { units.push_back("hour " + std::to_string(n)); });
    remain->_OnMinEvent.AddListener([&](int64_t n) { units.push_back("min " + std::to_string(n)); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        shown.clear();
        units.clear();
        remain->SetRemainTime(c.seconds);
        EXPECT_EQ(shown, std::vector<std::string>{c.expected});
        // Exactly one unit event per call, carrying the same number as the text.
        EXPECT_EQ(units, std::vector<std::string>{c.unitEvent});
    }

    shown.clear();
    TextRemainTime* alone = Make(&TextRemainTime::_OnTimeSet);  // no formatter: nothing happens
    // Goes through the 32-bit overload, which forwards to the 64-bit one; that returns before any
    // event is raised.
    alone->SetRemainTime(int32_t{100});
    EXPECT_TRUE(shown.empty());
}

TEST_F(TimeTextsTest, TimeTransDurationTellsHowLongAgo) {
    const int64_t now = 1'700'000'000;
    // The clock is set in milliseconds and held at a whole second, so no rounding disturbs the
    // ages below.
    platform::WallClock::SetUnixTimeMilliseconds(now * 1000);
    struct Case {
        int64_t ago;
        const char* expected;
    };
    // Pairs such as 59 and 60 or 3599 and 3600 pin the step to the next unit; 0 and -5 show that a
    // stamp of now or later still raises an empty text.
    const Case cases[] = {
        {59, "59秒前"},     {60, "1分前"},        {3599, "59分前"},    {3600, "1小時前"}, {172800, "2天前"},
        {2592000, "1月前"}, {31103999, "11月前"}, {31104000, "1年前"}, {1, "1秒前"},      {0, ""},
        {-5, ""},
    };
    TimeTransDuration* d = Make(&TimeTransDuration::_OnSetTime);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago);
        shown.clear();
        d->GetDiffTime(now - c.ago);
        EXPECT_EQ(shown, std::vector<std::string>{c.expected});
    }
    shown.clear();
    d->GetDiffTime(std::to_string(now - 120));
    d->GetDiffTime(std::string());
    // Both text calls are compared together: the stamp 120 seconds back gives 2 minutes, the empty
    // string an empty text.
    EXPECT_EQ(shown, (std::vector<std::string>{"2分前", ""}));
    EXPECT_THROW(d->GetDiffTime(std::string("yesterday")), platform::FormatException);
}

}  // namespace
