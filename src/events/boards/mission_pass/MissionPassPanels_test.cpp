#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/boards/mission_pass/MissionPassConfigPanel.h"
#include "events/boards/mission_pass/MissionPassProxy.h"
#include "events/boards/mission_pass/MissionPassTaskPage.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Json;

class MissionPassPanelsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override { proxy = platform::SceneObject::Create("Pass")->AddComponent<MissionPassProxy>(); }
    void Model(int64_t passExp, const std::string& paid, const Json& levels) {
        proxy->_rpcSetMissionPassInfo(
            Json{{"config", {{"passId", "p1"}, {"rewardList", levels}}},
                 {"playerMissionPass", {{"passExp", passExp}, {"isPaid", paid}, {"currentSort", 2}}}});
    }
    // A row that records the paid state it shows.
    MissionPassConfigItem* Row(int64_t from, int64_t to, std::vector<int32_t>& shown) {
        auto* row = platform::SceneObject::Create("Row")->AddComponent<MissionPassConfigItem>();
        row->minBarValue = from;
        row->maxBarValue = to;
        for (int32_t s : {0, 1, 2, 98, 99}) {
            RewardStatusStruct entry;
            entry.status = s;
            entry._LayoutEvent.AddListener([&shown, s] { shown.push_back(s); });
            row->_paidRewardStatusEvent.push_back(std::move(entry));
        }
        return row;
    }
    MissionPassProxy* proxy = nullptr;
};

TEST_F(MissionPassPanelsTest, BarRatiosSpanEachLevelAndEqualBoundsNeverDivide) {
    struct Case {
        int64_t value, from, to;
        float ratio;
    };
    for (const Case& c : std::vector<Case>{{350, 0, 100, 3.5f},
                                           {350, 100, 300, 1.25f},
                                           {350, 300, 600, 0.16667f},
                                           {100, 100, 100, 1.0f},
                                           {50, 100, 100, 0.0f},
                                           {6000000000LL, 0, 6000000000LL, 1.0f},
                                           // thresholds at the ends of 64 bits: their spans pass them
                                           {INT64_MAX, INT64_MIN, INT64_MAX, 1.0f},
                                           {0, INT64_MIN, INT64_MAX, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.from) + ".." + std::to_string(c.to));
        EXPECT_NEAR(MissionPassConfigItem::BarRatio(c.value, c.from, c.to), c.ratio, 1e-4);
    }
}

// A bar's way from the experience shown to one past 64 bits' reach has no steps: the bar goes to its end at
// once, and no step is counted on a difference that does not fit.
TEST_F(MissionPassPanelsTest, ABarWayBeyondSixtyFourBitsGoesToItsEndAtOnce) {
    auto* row = platform::SceneObject::Create("Row")->AddComponent<MissionPassConfigItem>();
    row->minBarValue = 0;
    row->maxBarValue = 100;
    std::vector<float> shown;
    row->_barRatioEvent.AddListener([&](float r) { shown.push_back(r); });
    for (const auto& [from, to] : std::vector<std::pair<int64_t, int64_t>>{{-5, INT64_MAX}, {INT64_MAX, INT64_MIN}}) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        shown.clear();
        row->LastPassExp = from;
        row->PlayExpBar(to, 1, 0.5f);
        Advance(1.0);
        EXPECT_EQ(shown, std::vector<float>{MissionPassConfigItem::BarRatio(to, 0, 100)});
    }
}

TEST_F(MissionPassPanelsTest, CollectAllCountsTheReadyFreeAndPaidRewards) {
    auto level = [](int32_t free, int32_t paid) {
        MissionPassRewardListStruct l;
        l.freeRewardStatus = free;
        l.paidRewardStatus = paid;
        return l;
    };
    EXPECT_EQ(MissionPassConfigPanel::CanCollectCount({level(1, 0), level(1, 1), level(2, 0)}), 3);
    EXPECT_EQ(MissionPassConfigPanel::CanCollectCount({level(2, 2), level(0, 0)}), 0);
    EXPECT_EQ(MissionPassConfigPanel::CanCollectCount({}), 0);
}

TEST_F(MissionPassPanelsTest, AnUnpaidPassShowsReachedAndLockedPaidStatesAPaidOneTheServers) {
    const Json levels = Json::array({Json{{"threshold", 100}, {"paidReward", {{"gem", 10}}}, {"paidRewardStatus", 1}},
                                     Json{{"threshold", 300}, {"paidReward", {{"gem", 20}}}, {"paidRewardStatus", 1}},
                                     Json{{"threshold", 600}, {"paidReward", {{"gem", 30}}}, {"paidRewardStatus", 0}}});
    struct Case {
        const char* paid;
        std::vector<int32_t> states;
    };
    for (const Case& c : std::vector<Case>{{"N", {98, 98, 99}}, {"Y", {1, 1, 0}}}) {
        SCOPED_TRACE(c.paid);
        Model(350, c.paid, levels);
        std::vector<int32_t> shown;
        const int64_t bounds[] = {0, 100, 300, 600};
        for (size_t i = 0; i < 3; ++i) Row(bounds[i], bounds[i + 1], shown)->SetData(proxy->rewardList()[i]);
        EXPECT_EQ(shown, c.states);
    }
}

TEST_F(MissionPassPanelsTest, TheBuildMakesOneRowPerLevelAndReusesThemForTheSameSeason) {
    Model(150, "N", Json::array({Json{{"threshold", 100}}, Json{{"threshold", 300}}, Json{{"threshold", 600}}}));
    auto* panel = platform::SceneObject::Create("Track")->AddComponent<MissionPassConfigPanel>();
    std::vector<std::string> calls;
    panel->_OnStartSpawnEvent.AddListener([&] { calls.push_back("spawn"); });
    panel->_OnNotSpawnEvent.AddListener([&] { calls.push_back("reuse"); });
    panel->_OnStopSpawnEvent.AddListener([&] { calls.push_back("stop"); });
    panel->ShowMissionPassConfigPanel(true);
    Step(5);
    panel->ShowMissionPassConfigPanel(true);  // the same season: the rows stay
    Step(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"spawn", "stop", "reuse"}));
    EXPECT_EQ(panel->BackupPassId, "p1");
    // a build stopped half-way forgets its season: the next makes the rows anew
    panel->ShowMissionPassConfigPanel(true);
    panel->ShowMissionPassConfigPanel(true);
    Step(5);
    EXPECT_EQ(calls.back(), "stop");
}

// The buy-experience effect's steps in order: a step of a length goes on after it whatever its end says;
// a step of none waits for its end, which its animation sends as "SetEffectEnd" with the step's name (an
// unknown name ends nothing).
TEST_F(MissionPassPanelsTest, TheBuyExperienceStepsWaitTheirLengthOrTheirNamedEnd) {
    using S = MissionPassBuyExpPlayer::eEffectState;
    platform::SceneObject* o = platform::SceneObject::Create("Effect");
    auto* effect = o->AddComponent<MissionPassBuyExpPlayer>();
    std::vector<std::string> seen;
    const std::pair<S, float> steps[] = {{S::MoveCamera, 1.5f}, {S::UnlockRewardCollect, 0.0f}};
    for (const auto& [key, seconds] : steps) {
        MissionPassBuyExpPlayer::EffectStateEvent step;
        step.key = key;
        step.effectDuration = seconds;
        step.effectStartEvent.AddListener(
            [&seen, key = key] { seen.push_back(MissionPassBuyExpPlayer::StateName(key)); });
        effect->_StateEvents.push_back(std::move(step));
    }
    int ended = 0;
    effect->_OnEndEvent.AddListener([&ended] { ++ended; });
    effect->ShowBuyExpEffect();
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"MoveCamera"});
    o->SendMessage("SetEffectEnd", std::string("MoveCamera"));  // the length rules this step
    Advance(1.0);
    EXPECT_EQ(seen.size(), 1u);
    Advance(0.6);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "UnlockRewardCollect");
    o->SendMessage("SetEffectEnd", std::string("ShowBuyExpTextEffect"), false);  // no such step here
    Advance(3.0);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(effect->IsPlaying());
    o->SendMessage("SetEffectEnd", std::string("UnlockRewardCollect"));
    Step();
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(effect->IsPlaying());
}

// A bar counts up by its step, a step time each, and ends on its destination; a step of 0 puts it there at
// once.
TEST_F(MissionPassPanelsTest, ABarCountsUpByItsStepAndEndsOnItsDestination) {
    std::vector<int32_t> unused;
    MissionPassConfigItem* row = Row(100, 300, unused);
    std::vector<float> ratios;
    row->_barRatioEvent.AddListener([&ratios](float r) { ratios.push_back(r); });
    row->LastPassExp = 100;
    row->PlayExpBar(300, 7, 0.02f);
    Advance(2.0);
    ASSERT_EQ(ratios.size(), 29u);  // 28 steps up to 296, then 300
    EXPECT_NEAR(ratios[0], 7.0f / 200, 1e-5);
    EXPECT_NEAR(ratios[27], 196.0f / 200, 1e-5);
    EXPECT_FLOAT_EQ(ratios.back(), 1.0f);
    EXPECT_EQ(row->LastPassExp, 100);  // the bar's figure is not the row's
    ratios.clear();
    row->PlayExpBar(200, 0, 0.02f);
    EXPECT_EQ(ratios, std::vector<float>{0.5f});
}

// Scrolling to a level: the first three rows put the content at the start, the last at the end (the
// scroll view stops it there), any other at the offset less the row's place; the height stays.
TEST_F(MissionPassPanelsTest, ScrollingToALevelPutsTheContentByTheRowsPlace) {
    auto* panel = platform::SceneObject::Create("Track")->AddComponent<MissionPassConfigPanel>();
    platform::SceneObject* content = platform::SceneObject::Create("Content");
    platform::RectTransform* rect = platform::EnsureRectTransform(*content);
    rect->setAnchoredPosition({-5, 12});
    panel->_contentScrollRect = rect;
    panel->RewardItemLayout = content->transform();
    for (int i = 0; i < 10; ++i) {
        platform::SceneObject* row = content->CreateChild("Row");
        platform::EnsureRectTransform(*row)->setAnchoredPosition({100.0f * i + 50, 0});
        row->AddComponent<MissionPassConfigItem>();
        if (i == 4) row->SetActive(false);  // hidden rows count too
    }
    struct Case {
        int32_t level;
        float x;
    };
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 400 - 350}, Case{5, 400 - 550}, Case{8, 400 - 850},
                         Case{9, -70000}, Case{12, -70000}, Case{-3, 0}}) {
        panel->MoveConfigPanelToLevel(c.level);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.x) << c.level;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 12) << c.level;
    }
}

TEST_F(MissionPassPanelsTest, ADailyChainShowsDoneInProgressAndLockedTasks) {
    MissionPassPlayerMissionPassStruct player;
    player.currentSort = 2;
    player.currentValue = 4;
    std::vector<std::string> seen;
    for (int32_t priority : {1, 2, 3}) {
        auto* row = platform::SceneObject::Create("Task")->AddComponent<MissionPassTaskItem>();
        row->_ClearStageEvent.AddListener([&](bool done) { seen.push_back(done ? "done" : "open"); });
        row->_LockStageEvent.AddListener([&] { seen.push_back("locked"); });
        row->_barRatioEvent.AddListener([&](float r) { seen.push_back(std::to_string(static_cast<int>(r * 100))); });
        row->_HasNextStageEvent.AddListener([&](bool next) { seen.push_back(next ? "next" : "last"); });
        MissionPassDailyConfigStruct task;
        task.priority = priority;
        task.threshold = 10;
        task.rooms = {1};
        row->SetData(task, player, priority < 3);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"done", "100", "next", "open", "40", "next", "open", "locked", "last"}));
    EXPECT_EQ(MissionPassTaskItem::Ratio(3, 0), 1.0f);  // a goal of 0 never divides
}

}  // namespace
