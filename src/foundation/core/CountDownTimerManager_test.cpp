/*
 * Runs the timer in a fixture scene whose frames and clocks the tests move themselves, and writes
 * its events as words into one list, so that comparing the list checks both what was raised and
 * when. Starting a timer runs it up to its first wait, so the first events are there without a
 * Step. Once nothing remains, a run needs one frame to notice and another before its end events,
 * and the checks between the steps pin this down.
 */
#include "foundation/core/CountDownTimerManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"

using platform::Ref;
using platform::SceneObject;

namespace {

class CountDownTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            // The timer and the label are siblings under one group, which is the parent object
            // that TimerStop hides.
            SceneObject* group = SceneObject::Create("TimerGroup");
            SceneObject* o = group->CreateChild("Timer");
            timer = o->AddComponent<CountDownTimerManager>();
            text = group->CreateChild("Label")->AddComponent<platform::Text>();
        });
        Step();
        timer->_OnPlay.AddListener([this] { calls.push_back("play"); });
        timer->_OnTimer.AddListener([this] { calls.push_back("timer"); });
        timer->_OnTimerVal.AddListener([this](int32_t v) { calls.push_back(std::to_string(v)); });
        timer->_OnStop.AddListener([this] { calls.push_back("stop"); });
        timer->_OnTimeEnd.AddListener([this] { calls.push_back("end"); });
        timer->_OnTimeKill.AddListener([this] { calls.push_back("kill"); });
    }

    // The values raised, without the plain whole-second events.
    std::vector<std::string> Values() const {
        // Drops the "timer" entries, since each is followed by its value; what is left is the
        // other named events and the whole seconds.
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c != "timer") out.push_back(c);
        return out;
    }

    Ref<CountDownTimerManager> timer;
    Ref<platform::Text> text;
    std::vector<std::string> calls;
};

TEST_F(CountDownTest, CountsWholeSecondsOnRealTimeAndEndsAFrameLater) {
    platform::Time::setTimeScale(0.0f);  // game time stands still; the count-down does not
    timer->TimerStart(3.7);
    EXPECT_EQ(Values(), (std::vector<std::string>{"play", "3"}));
    // Stops 1/120 of a second short of the end: the whole seconds are then 0, which is announced,
    // but the run still goes on.
    AdvanceRealtime(3.7 - 1.0 / 120);
    EXPECT_EQ(Values(), (std::vector<std::string>{"play", "3", "2", "1", "0"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "timer"), 4);
    Step();  // nothing remains now
    EXPECT_EQ(calls.back(), "0");
    Step();  // the frame after
    EXPECT_EQ(Values(), (std::vector<std::string>{"play", "3", "2", "1", "0", "stop", "end"}));
    EXPECT_FALSE(timer->_coroutine);
}

TEST_F(CountDownTest, EachWayOfEndingRaisesItsOwnEvents) {
    struct Case {
        const char* name;
        void (CountDownTimerManager::*end)();
        // The ends that set _time to 0 take one frame to leave the loop and one more before the
        // events; a kill raises its event inside the call.
        int framesAfter;
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {"stop", &CountDownTimerManager::TimerStop, 2, {"stop", "end"}},
        {"stop with close", &CountDownTimerManager::TimerStopWithClose, 2, {"stop", "end"}},
        {"pass", &CountDownTimerManager::TimerPass, 2, {"end"}},
        {"kill", &CountDownTimerManager::TimerKill, 0, {"kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timer->TimerStart(10);
        Step();
        calls.clear();
        (timer.get()->*c.end)();
        if (c.framesAfter > 0) {
            // The frames before the last must stay silent, so an end that comes too early fails
            // here.
            Step(c.framesAfter - 1);
            EXPECT_TRUE(Values().empty());
            Step();
        }
        EXPECT_EQ(Values(), c.raised);
        EXPECT_FALSE(timer->_coroutine);
        // Further frames show that no end event is raised twice.
        Step(3);
        EXPECT_EQ(Values(), c.raised);
    }
}

TEST_F(CountDownTest, ARunIsNotRestartedWhileRecorded) {
    timer->TimerKill();  // nothing runs: nothing to kill
    timer->Play();       // nothing to count
    EXPECT_TRUE(calls.empty());

    timer->TimerStart(10);
    timer->TimerStart(60);  // the run keeps its own 10 seconds
    // Long enough for 10 seconds but not for 60, so an end here proves which length the run kept.
    Advance(10.1);
    EXPECT_EQ(Values().back(), "end");

    // A run stopped by deactivation stays recorded until TimerStart() clears it.
    calls.clear();
    timer->TimerStart(10);
    timer->sceneObject()->SetActive(false);
    timer->sceneObject()->SetActive(true);
    // Only stores the 5, because the stopped run is still recorded; the 12 seconds that follow
    // therefore raise nothing.
    timer->TimerStart(5);
    Advance(12);
    EXPECT_EQ(Values(), (std::vector<std::string>{"play", "10"}));
    timer->TimerStart();  // truncates the 5 it was given and runs it
    Advance(6);
    EXPECT_EQ(Values().back(), "end");
    // Entries 0 and 1 belong to the stopped run, so the new one begins at 2.
    EXPECT_EQ(Values()[2], "play");
    EXPECT_EQ(Values()[3], "5");
}

TEST_F(CountDownTest, StartsAtARemainingTimeStamp) {
    // The clock is set in milliseconds while TimerStart takes seconds: 1700000030 - 1700000000
    // leaves 30.
    platform::WallClock::SetUnixTimeMilliseconds(1'700'000'000'000);
    timer->TimerStart(int64_t{1'700'000'030});
    EXPECT_EQ(timer->CountDownTime(), 30);
    EXPECT_TRUE(timer->_coroutine);
}

TEST_F(CountDownTest, CountsBeyondThirtyTwoBitsAreHeldToTheLongest) {
    platform::WallClock::SetUnixTimeMilliseconds(1'700'000'000'000);
    // With a widget set, the run also formats the longest count, so that arithmetic is covered
    // too.
    timer->_timerText = text.get();
    struct Case {
        const char* name;
        std::function<void()> start;
        int32_t seconds;  // CountDownTime afterwards
        bool runs;
    };
    // The first case keeps 1e12 in _countDownTime and is held only when read as whole seconds, the
    // second is capped when it starts, and the third lies so far back that it gives 0 and starts
    // nothing.
    const std::vector<Case> cases = {
        {"seconds", [&] { timer->TimerStart(1e12); }, INT32_MAX, true},
        {"far time stamp", [&] { timer->TimerStart(int64_t{1'700'000'000} + 10'000'000'000); }, INT32_MAX, true},
        {"time stamp long past", [&] { timer->TimerStart(INT64_MIN); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the run of the previous case, which would otherwise keep the next start from
        // running.
        timer->TimeReset(0);
        calls.clear();
        c.start();
        EXPECT_EQ(timer->CountDownTime(), c.seconds);
        EXPECT_EQ(bool(timer->_coroutine), c.runs);
        if (c.runs) EXPECT_EQ(Values(), (std::vector<std::string>{"play", std::to_string(INT32_MAX)}));
    }
}

TEST_F(CountDownTest, ATimeBeyondAFloatIsHeldAtItsEndAsAFloat) {
    const struct {
        double seconds;
        float shown;
    } cases[] = {
        {12.5, 12.5f}, {1e300, std::numeric_limits<float>::max()}, {-1e300, std::numeric_limits<float>::lowest()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        timer->setCountDownTimeDouble(c.seconds);
        EXPECT_EQ(timer->CountDownTimeFloat(), c.shown);
    }
}

TEST_F(CountDownTest, ShowTextValueByType) {
    struct Case {
        CountDownType type;
        int32_t seconds;
        int32_t number;
        std::string text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit, which makes 25 whole hours or 1501 whole
    // minutes. 3725 is 1:02:05 and shows the padding to two digits.
    const std::vector<Case> cases = {
        {CountDownType::UseDefault, 90061, 90061, ""},
        {CountDownType::TransformToSecond, 90061, 90061, ""},
        {CountDownType::TransformToHour, 90061, 25, ""},
        {CountDownType::TransformToMinute, 90061, 1501, ""},
        {CountDownType::TransformToFormat, 90061, 90061, "25:01:01"},
        {CountDownType::TransformToFormatMinute, 90061, 90061, "1501:01"},
        {CountDownType::TransformToFormatHoursAndMinute, 90061, 90061, "25:01"},
        {CountDownType::TransformBeginDay, 90061, 90061, "1:01:01:01"},
        {CountDownType::TransformBeginHour, 3725, 3725, "01:02:05"},
    };
    // Start values that no case expects, so an event missing from the first case shows up.
    int32_t number = -1;
    std::string shown = "?";
    timer->TimerFormat.AddListener([&](int32_t n) { number = n; });
    timer->TimerStringFormat.AddListener([&](const std::string& t) { shown = t; });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        timer->_CountDownType = c.type;
        timer->ShowTextValue(c.seconds);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(shown, c.text);
    }
}

TEST_F(CountDownTest, TextWidgetShowsTheRestAndStopHidesItsParent) {
    timer->_timerText = text.get();
    timer->_format = "{0:D2}:{1:D2}:{2:D2}.{3}";
    // 3725.5 seconds are 1 hour, 2 minutes, 5 seconds and 5 tenths; the tenths are the fourth
    // argument of _format.
    timer->TimerStart(3725.5);
    EXPECT_EQ(text->text(), "01:02:05.5");
    // The formatted forms go out only to listeners the scene data bound.
    std::string formatted;
    timer->TimerStringFormat.AddListener([&](const std::string& t) { formatted = t; });
    Step();
    EXPECT_TRUE(formatted.empty());

    timer->TimerStop();
    EXPECT_FALSE(text->sceneObject()->parent()->activeSelf());
}

TEST_F(CountDownTest, ConditionRaisesAtOrBelowItsThreshold) {
    auto* condition = timer->sceneObject()->AddComponent<CountDownTimerCondition>();
    std::vector<int32_t> raised;
    condition->_OnConditionEvent.AddListener([&](int32_t t) { raised.push_back(t); });
    condition->_condition = 10;
    struct Case {
        const char* name;
        bool stopCall;
        double time;
        bool raises;
    };
    // With a threshold of 10, 10.5 rounds to 10 and raises, while 11.5 rounds to 12 and does not.
    // The times are doubles, so each case goes through the rounding form first.
    const std::vector<Case> cases = {
        {"above", false, 11, false},
        {"at", false, 10, true},
        {"zero without stop call", false, 0, false},
        {"zero with stop call", true, 0, true},
        {"half rounds to even", false, 10.5, true},
        {"half above rounds up", false, 11.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        condition->_stopCall = c.stopCall;
        condition->ConditionEvent(c.time);
        EXPECT_EQ(raised.size(), c.raises ? 1u : 0u);
    }
}

}  // namespace
