/*
 * Checks the count-down against a clock the tests move by hand. The fixture leaves the object
 * inactive, so the first test calls Initialize and Step itself, while the second activates the
 * object and lets frames run Start and Update.
 */
#include <gtest/gtest.h>

#include "events/rewards/timed/CountDownActivity.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

class CountDownActivityTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("CountDown");
            o->SetActive(false);  // set up before its start
            count = o->AddComponent<CountDownActivityProxy>();
        });
        count->_now = [this] { return now; };
        now = CountDownActivityProxy::ParseLocal(count->_format) - 100;  // 100 seconds ahead
        count->_OnEndEvent.AddListener([this] { ++ends; });
    }
    // Sets thresholds of 60 and 120 seconds. The listeners look the condition up by index, so the
    // vector must keep both elements while they can fire.
    void Conditions(bool overStart) {
        count->_conditiuonEvent.resize(2);
        count->_conditiuonEvent[0].condition = 60;
        count->_conditiuonEvent[1].condition = 120;
        count->_conditiuonEvent[1].overConditionStart = overStart;
        for (size_t i = 0; i < 2; ++i)
            count->_conditiuonEvent[i]._OnConditionEvent.AddListener(
                [this, i](int32_t sec) { fired.push_back({count->_conditiuonEvent[i].condition, sec}); });
    }
    platform::Ref<CountDownActivityProxy> count;
    std::time_t now = 0;
    int ends = 0;
    std::vector<std::pair<int32_t, int32_t>> fired;  // condition, seconds left
};

TEST_F(CountDownActivityTest, ThresholdsFireOnceAndOneCrossedAtStartOnlyWhenAsked) {
    // Starting at 100 seconds, 120 is already crossed: it fires with 100 left if asked, otherwise
    // not at all. 60 fires at 60, not at 61, and stays quiet at 59 and 30.
    struct Case {
        bool overStart;
        std::vector<std::pair<int32_t, int32_t>> fired;
    } cases[] = {{false, {{60, 60}}}, {true, {{120, 100}, {60, 60}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overStart);
        fired.clear();
        // Clearing drops the listeners of the case before, which would otherwise record each
        // crossing twice.
        count->_conditiuonEvent.clear();
        count->timeOut = false;
        now = CountDownActivityProxy::ParseLocal(count->_format) - 100;
        Conditions(c.overStart);
        count->Initialize();
        for (int left : {100, 80, 61, 60, 59, 30}) {
            now = count->_futureDateTime - left;
            count->Step();
        }
        EXPECT_EQ(fired, c.fired);
    }
    int timers = 0;
    count->_OnTimerEvent.AddListener([&](int32_t) { ++timers; });
    count->Step();  // the same second: no timer event
    EXPECT_EQ(timers, 0);
    // With 0 seconds left the first Step ends the count-down, and the second returns at once
    // because timeOut is set.
    now = count->_futureDateTime;
    count->Step();
    count->Step();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(count->timeOut);
    EXPECT_EQ(CountDownActivityProxy::ParseLocal("13/1/2021 00:00:00"), 0);
    EXPECT_EQ(CountDownActivityProxy::ParseLocal("1/1/2021 00:00"), 0);
}

TEST_F(CountDownActivityTest, AnActivityThePlayerHasDoneEndsOnItsFirstFrame) {
    auto* player = platform::SceneObject::Create("Player")->AddComponent<PlayerProxy>();
    player->Activity().activitys = {"newYear"};
    // With 100 seconds left, the 120 threshold would fire on the first frame of a normal run, so
    // an empty fired list shows that the thresholds were skipped.
    Conditions(true);
    int timers = 0;
    count->_OnTimerEvent.AddListener([&](int32_t) { ++timers; });
    count->sceneObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timers, 0);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
