/*
 * Checks the bingo quest from the parsing of answers up to the effects played after a collect. The
 * fixture puts a bridge and a proxy into the scene, and most tests feed the proxy a hand-built
 * answer and then look at its records, the bridge's counts or the steps a component plays. No
 * server is involved, since the Analyze methods are called directly. Several tests send more than
 * one answer to the same proxy on purpose, to see what is kept and what is replaced. Where a scene
 * would play an animation, a listener answers in its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/boards/bingo/BingoQuestCard.h"
#include "events/boards/bingo/BingoQuestPanels.h"
#include "events/boards/bingo/BingoQuestProxy.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "lobby/BingoQuestIntermediary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;

// Builds a task with a goal of 10, of which 10 is reached when complete and 3 otherwise, and two
// balls to fetch. The flags decide whether the proxy books it, so complete with collected false is
// the combination that counts.
Json BingoTestTask(int id, bool complete, bool collected, bool premium = false) {
    return Json{{"id", id},
                {"threshold", 10},
                {"value", complete ? 10 : 3},
                {"ballCount", 2},
                {"isComplete", complete},
                {"isCollect", collected},
                {"isPremium", premium}};
}

class BingoTest : public platform::testing::EngineFixture {
  protected:
    // The proxy passes counts and status on only if a bridge exists, so without the bridge in
    // place the count checks below would have nothing to read.
    void SetUp() override {
        platform::SceneObject* o = platform::SceneObject::Create("Bingo");
        bridge = o->AddComponent<BingoQuestIntermediary>();
        proxy = o->AddComponent<BingoQuestProxy>();
    }
    // A sequencer whose steps end as soon as they are played, recording them.
    BingoQuestCollectEffect* Sequencer(std::vector<std::string>& log, bool skipUpgradeStep = false) {
        auto* effect = platform::SceneObject::Create("Effect")->AddComponent<BingoQuestCollectEffect>();
        using S = BingoQuestCollectEffect::eEffectState;
        const std::vector<std::pair<S, const char*>> steps = {
            {S::GetTaskBallEffect, "GetTaskBallEffect"},
            {S::RollAndLineObject, "RollAndLineObject"},
            {S::GetAwardAndScehdule, "GetAwardAndScehdule"},
            {S::ChangeTaskEffect, "ChangeTaskEffect"},
            {S::BingoUpgradeEffect, "BingoUpgradeEffect"},
            {S::BingoUpgradeEffect2, "BingoUpgradeEffect2"},
            {S::BingoUpgradeGetAwardAndScehdule, "BingoUpgradeGetAwardAndScehdule"}};
        for (const auto& [state, name] : steps) {
            if (skipUpgradeStep && state == S::BingoUpgradeEffect2) continue;  // a step the scene lacks
            BingoQuestCollectEffect::EffectStateEvent step;
            step.EffectState = state;
            std::string key = name;
            // The step reports its end from within its own play event, so the sequence has nothing
            // to wait for. The key is captured by copy because the loop's variable is gone by
            // then; the log is captured by reference and must live until the sequence is over.
            step._PlayEvent.AddListener([&log, effect, key] {
                log.push_back(key);
                effect->SetEffectEnd(key);
            });
            effect->_StateEvents.push_back(std::move(step));
        }
        // Refresh, lobby and end go into the same log as the steps, so a test can compare their
        // order among the steps too.
        effect->_RefreshBingoInfo.AddListener([&log] { log.push_back("refresh"); });
        effect->_RefreshCLobbyInfo.AddListener([&log] { log.push_back("lobby"); });
        effect->_End.AddListener([&log] { log.push_back("end"); });
        return effect;
    }
    BingoQuestIntermediary* bridge = nullptr;
    BingoQuestProxy* proxy = nullptr;
};

TEST_F(BingoTest, TheDetailBooksCompleteUncollectedTasksOnTheBridge) {
    // Tasks 1, 2 and 3 are complete and uncollected and get booked. Task 4 was collected already
    // and task 5 stands at 3 of 10, so neither counts. Task 9 is premium and goes into the other
    // list.
    proxy->AnalyzeBingoDetail(Json{
        {"bingoInfo", {{"level", 5}, {"amountOfAd", 1}}},
        {"bingoTaskList",
         {{"taskList",
           Json::array({BingoTestTask(1, true, false), BingoTestTask(2, true, false), BingoTestTask(3, true, false),
                        BingoTestTask(4, true, true), BingoTestTask(5, false, false)})},
          {"premiumTaskList", BingoTestTask(9, true, false, true)}}}});
    EXPECT_EQ(bridge->NormalTaskCount(), 3);
    EXPECT_EQ(bridge->PremiumTaskCount(), 1);
    EXPECT_EQ(proxy->UnCollectedNormalTaskId(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(proxy->_bingoDetail.Info.AmountLimit, 0);  // absent: no ads
    EXPECT_TRUE(proxy->IsFirstGetBingoInfo());
    // an answer without the card or the tasks keeps the records it had
    proxy->AnalyzeBingoDetail(Json::object());
    EXPECT_EQ(proxy->_bingoDetail.Info.Level, 5);
    EXPECT_EQ(proxy->_bingoDetail.BingoTaskList.NormalTaskLists.size(), 5u);
}

TEST_F(BingoTest, ABallOrALineBeyondThirtyTwoBitsIsNeverWrapped) {
    // 4294967297 is 2^32 + 1 and would wrap to 1, a completed line; 4294967298 would wrap to 2, a
    // ball that looks real; 3000000000 would become -1294967296. The last key is 2^63, too large
    // even for a signed 64-bit number.
    proxy->AnalyzeBingoCollect(
        Json{{"bingoInfo", {{"winCheck", {{"detail", Json::parse("[1, 4294967297, 3000000000]")}}}}},
             {"getRollObject", {{"keyList", Json::parse("[7, 4294967298, 3000000000, 9223372036854775808]")}}}});
    // The two lists treat a bad entry differently: a key is dropped, so 7 stands alone, while a
    // line's flag turns into 0 and keeps its place, so three entries remain.
    EXPECT_EQ(proxy->_bingoCollectData.KeyList, std::vector<int32_t>{7});
    EXPECT_EQ(proxy->_bingoCollectData.BingoInfo.WinCheck.Detail, (std::vector<int32_t>{1, 0, 0}));
}

// A card, a summary or a task whose numbers are missing, no numbers or beyond their fields: a missing one
// reads as 0; any other is not taken, and the record shown before stays.
TEST_F(BingoTest, ARecordWhoseNumbersDoNotReadIsNotTaken) {
    // The record that the refused answers must leave alone: level 5, 60 left and one cell with key
    // 1.
    proxy->AnalyzeBingoDetail(
        Json{{"bingoInfo", {{"level", 5}, {"remaining", 60}, {"rollObject", {{{"key", 1}, {"status", 1}}}}}},
             {"bingoTaskList", {{"taskList", Json::array({BingoTestTask(1, true, false)})}}}});
    struct Case {
        const char* name;
        Json card;
    };
    // The cases after the first pair a readable level 7 with one bad number elsewhere. If such a
    // card were taken in part, the level would show 7 instead of 5.
    const std::vector<Case> cards = {
        {"a level that is a text", {{"level", "seven"}}},
        {"a time left beyond 32 bits", {{"level", 7}, {"remaining", 3000000000}}},
        {"an ad count that is a list", {{"level", 7}, {"amountOfAd", Json::array({1})}}},
        {"a cell whose number is a text", {{"level", 7}, {"rollObject", {{{"key", "one"}, {"status", 1}}}}}},
        {"a cell whose state is a fraction beyond 32 bits", {{"level", 7}, {"rollObject", {{{"key", 2}, {"status", 1e300}}}}}},
        {"a line count that is a text", {{"level", 7}, {"winCheck", {{"line", "two"}}}}},
    };
    for (const Case& c : cards) {
        SCOPED_TRACE(c.name);
        proxy->AnalyzeBingoDetail(Json{{"bingoInfo", c.card}});
        EXPECT_EQ(proxy->_bingoDetail.Info.Level, 5);
        EXPECT_EQ(proxy->_bingoDetail.Info.Remaining, 60);
        ASSERT_EQ(proxy->_bingoDetail.Info.RollObjects.size(), 1u);
        EXPECT_EQ(proxy->_bingoDetail.Info.RollObjects[0].Key, 1);
    }
    // the lobby's summary likewise
    proxy->AnalyzeLobbyBingoApiData(Json{{"bingoInfo", {{"level", 5}, {"remaining", 60}, {"expiration", 70}}}});
    // The second and third summary have a readable level 7 and fail at a later field, which shows
    // that the level is not stored ahead of the rest. The third is a whole number, but lies below
    // the 32-bit minimum of -2147483648.
    for (const Json& summary : {Json{{"level", "seven"}}, Json{{"level", 7}, {"expiration", "soon"}},
                                Json{{"level", 7}, {"remaining", -3000000000.0}}}) {
        SCOPED_TRACE(summary.dump());
        proxy->AnalyzeLobbyBingoApiData(Json{{"bingoInfo", summary}});
        EXPECT_EQ(proxy->BingoLevel(), 5);
        EXPECT_EQ(proxy->_lobbyBingoInfo.Expiration, 70);
        EXPECT_EQ(proxy->_lobbyBingoInfo.Remaining, 60);
    }

    // a card that leaves numbers out reads them as 0, never as -1
    proxy->AnalyzeBingoDetail(Json{{"bingoInfo", {{"level", 7}}}});
    EXPECT_EQ(proxy->_bingoDetail.Info.Level, 7);
    // The former 60 is gone: a card that reads replaces the old one as a whole, and its missing
    // numbers are not filled up from the previous card.
    EXPECT_EQ(proxy->_bingoDetail.Info.Remaining, 0);
    EXPECT_EQ(proxy->_bingoDetail.Info.FinishLineAmount, 0);

    // tasks: one without an id, or with a goal that is no number, is left out and never counted
    Json noId = BingoTestTask(2, true, false);
    noId.erase("id");
    Json textGoal = BingoTestTask(3, true, false);
    textGoal["threshold"] = "ten";
    Json hugeBalls = BingoTestTask(4, true, false);
    hugeBalls["ballCount"] = 5000000000;
    proxy->AnalyzeBingoDetail(Json{{"bingoTaskList",
                                    {{"taskList", Json::array({noId, textGoal, hugeBalls, BingoTestTask(5, true, false)})},
                                     {"premiumTaskList", textGoal}}}});
    ASSERT_EQ(proxy->_bingoDetail.BingoTaskList.NormalTaskLists.size(), 1u);
    EXPECT_EQ(proxy->_bingoDetail.BingoTaskList.NormalTaskLists[0].Id, 5);
    EXPECT_EQ(proxy->UnCollectedNormalTaskId(), std::vector<std::string>{"5"});
    // The premium task has the text goal as well, so it is refused before booking, and the count
    // sent along with task 5 is 0.
    EXPECT_EQ(bridge->PremiumTaskCount(), 0);

    // a collect whose drawn cells do not read draws none; its texture and extra award that do not read are left out
    proxy->AnalyzeBingoCollect(Json{{"getRollObject", {{"playerRoll", {{{"key", 3}, {"status", 1}}}}, {"keyList", {3}}}}});
    EXPECT_EQ(proxy->_bingoCollectData.KeyList, std::vector<int32_t>{3});
    proxy->AnalyzeBingoCollect(
        Json{{"getRollObject", {{"playerRoll", {{{"key", "three"}, {"status", 1}}}}, {"keyList", {3}}}},
             {"awardTextureList", {{{"id", "a"}, {"stars", "many"}}, {{"id", "b"}, {"stars", 2}}}},
             {"extraAward", {{"line", "first"}}}});
    EXPECT_TRUE(proxy->_bingoCollectData.GetRollObjects.empty());
    // This also shows that the 3 of the collect before does not stay behind, although the new
    // record starts as a copy of the old one.
    EXPECT_TRUE(proxy->_bingoCollectData.KeyList.empty());
    ASSERT_EQ(proxy->_bingoCollectData.AwardTextureList.size(), 1u);
    EXPECT_EQ(proxy->_bingoCollectData.AwardTextureList[0].Stars, 2);
    EXPECT_EQ(proxy->_bingoCollectData.ExtraAward, nullptr);
}

TEST_F(BingoTest, CardLayoutsAndTheWidgetsGlow) {
    for (const auto& [level, index] : std::vector<std::pair<int, int>>{{7, 2}, {5, 1}, {1, 0}, {-1, 0}})
        EXPECT_EQ(bingo::CardLayoutIndex(level), index) << level;
    auto* widget = platform::SceneObject::Create("Widget")->AddComponent<BingoQuestLobbyInfo>();
    // Records each glow signal in turn. Both count setters run SetUnCollectedObject themselves, so
    // the first two entries come from them.
    std::vector<bool> glow;
    widget->_OnGetEffect.AddListener([&](bool on) { glow.push_back(on); });
    widget->PremiumTaskCount(1);  // not premium: premium tasks do not count
    widget->NormalTaskCount(2);
    // The status goes to the bridge and sends no signal to the widget here, so the test calls
    // SetUnCollectedObject by hand. With two normal tasks still waiting, the closed bingo alone
    // turns the glow off.
    bridge->BingoInfoStatus("close");
    widget->SetUnCollectedObject();
    EXPECT_EQ(glow, (std::vector<bool>{false, true, false}));
}

// The upgrade effect shows the level of the collect's card and holds; its second part is asked for by the
// trigger "Continue", after which the panel keeps no upgrade effect. Without its pool nothing plays.
TEST_F(BingoTest, TheUpgradeShowsTheCollectsLevelAndGoesOnAtItsTrigger) {
    proxy->AnalyzeBingoCollect(Json{{"bingoInfo", {{"level", 5}}}});
    // "Show" loops until the trigger "Continue" is set, so the effect cannot move on by itself
    // during the steps below. The integer "Upgrade" is where the card's level is expected to
    // arrive.
    auto controller = platform::AnimatorController::FromJsonText(R"({"name": "Upgrade",
      "parameters": [{"name": "Continue", "type": "Trigger"}, {"name": "Upgrade", "type": "Int"}],
      "layers": [{"defaultState": "Show", "states": [
        {"name": "Show", "length": 1, "loop": true,
         "transitions": [{"to": "Continue", "conditions": [{"parameter": "Continue"}]}]},
        {"name": "Continue", "length": 1, "loop": true}]}]})");
    platform::SceneObject* o = platform::SceneObject::Create("Card");
    auto* roll = o->AddComponent<BingoQuestRollPanel>();
    roll->BingoUpgradeEffectLayout = o->CreateChild("Upgrade")->transform();
    platform::SceneObject* poolObject = o->CreateChild("Effects");
    roll->_EffectObjectPool = poolObject->AddComponent<PrefabObjectPool>();
    roll->_EffectObjectPool->isEffect = true;
    scenes::AddPoolTemplate(poolObject->transform(), roll->BingoUpgradeEffect, [controller](platform::SceneObject& r) {
        r.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
        r.AddComponent<AnimationEffect>();
    });
    Step();
    // Gives the name of the state the animator is in, or "?" for a null animator or a state that
    // is neither of the two, so a failed check prints something readable.
    auto state = [](platform::Animator* a) {
        for (const char* name : {"Show", "Continue"})
            if (a && a->GetCurrentAnimatorStateInfo(0).IsName(name)) return std::string(name);
        return std::string("?");
    };
    roll->ShowBingoUpGrade();
    ASSERT_TRUE(roll->UpgradeEffect);
    // Fetched now because the panel lets go of UpgradeEffect once the upgrade continues; the
    // animator is still needed afterwards to see that it reached "Continue".
    auto* animator = roll->UpgradeEffect->GetComponent<platform::Animator>();
    Step(3);
    EXPECT_EQ(animator->GetInteger("Upgrade"), 5);
    EXPECT_EQ(state(animator), "Show");
    roll->ContinueUpgrade();
    Step(2);
    EXPECT_FALSE(roll->UpgradeEffect);
    EXPECT_EQ(state(animator), "Continue");
    roll->_EffectObjectPool = nullptr;
    roll->ShowBingoUpGrade();
    EXPECT_FALSE(roll->UpgradeEffect);
}

TEST_F(BingoTest, TheCollectSequencePlaysItsStepsInOrderOnEveryRoad) {
    struct Case {
        const char* name;
        Json answer;
        bool skipUpgradeStep;
        std::vector<std::string> log;
    };
    const Json award = Json{{"line1", {{"gold", 3000}}}};
    // A reward adds the award step and the lobby refresh. "close" leaves out the upgrade steps
    // even though the answer has upgrade awards. "next" plays the upgrade and has no "refresh"
    // entry. In the last case BingoUpgradeEffect2 is not listed, so the sequence passes over it
    // and goes on to the upgrade's awards.
    for (const Case& c :
         std::vector<Case>{{"plain",
                            Json{{"bingoInfoStatus", ""}},
                            false,
                            {"GetTaskBallEffect", "RollAndLineObject", "ChangeTaskEffect", "refresh", "end"}},
                           {"a line's reward",
                            Json{{"award", award}},
                            false,
                            {"GetTaskBallEffect", "RollAndLineObject", "GetAwardAndScehdule", "lobby",
                             "ChangeTaskEffect", "refresh", "end"}},
                           {"closed",
                            Json{{"bingoInfoStatus", "close"}, {"upgradeInfo", {{"award", award}}}},
                            false,
                            {"GetTaskBallEffect", "RollAndLineObject", "ChangeTaskEffect", "refresh", "end"}},
                           {"upgraded",
                            Json{{"bingoInfoStatus", "next"}},
                            false,
                            {"GetTaskBallEffect", "RollAndLineObject", "ChangeTaskEffect", "BingoUpgradeEffect",
                             "BingoUpgradeEffect2", "end"}},
                           {"upgraded without a listed step",
                            Json{{"bingoInfoStatus", "next"}, {"upgradeInfo", {{"award", award}}}},
                            true,
                            {"GetTaskBallEffect", "RollAndLineObject", "ChangeTaskEffect", "BingoUpgradeEffect",
                             "BingoUpgradeGetAwardAndScehdule", "end"}}}) {
        SCOPED_TRACE(c.name);
        // The cases share one proxy, so they also check that nothing carries over: the award of
        // the second case must not show in the third, nor the upgrade awards of the third in the
        // fourth.
        proxy->AnalyzeBingoCollect(c.answer);
        std::vector<std::string> log;
        Sequencer(log, c.skipUpgradeStep)->ShowCollectEffectState();
        Step(3);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(BingoTest, AStepThatNeverEndsIsGivenUpAndTheSequenceEnds) {
    auto* effect = platform::SceneObject::Create("Effect")->AddComponent<BingoQuestCollectEffect>();
    BingoQuestCollectEffect::EffectStateEvent step;
    step.EffectState = BingoQuestCollectEffect::eEffectState::GetTaskBallEffect;  // never reports its end
    effect->_StateEvents.push_back(std::move(step));
    bool ended = false;
    effect->_End.AddListener([&] { ended = true; });
    effect->ShowCollectEffectState();
    // Looks one second before the limit and then one second past it. A single step is listed, so
    // one timeout has to be enough to reach the end; if the unlisted steps waited as well, the
    // second check would fail.
    Advance(BingoQuestCollectEffect::kStepTimeoutSeconds - 1);
    EXPECT_FALSE(ended);
    Advance(2);
    EXPECT_TRUE(ended);
}

TEST_F(BingoTest, TheRewardShowGoesOnPastAShortSchedule) {
    proxy->AnalyzeBingoCollect(Json{{"award", {{"line1", {{"gold", 1}}}, {"line2", {{"gold", 2}}}}}});
    auto* schedule = platform::SceneObject::Create("Schedule")->AddComponent<BingoQuestSchedulePanel>();
    schedule->_ScheduleObjectSetting.resize(1);  // fewer steps than rewards
    // Stands in for the hit animation: as soon as the schedule step plays, the next reward is
    // asked for. Only the first reward has such a step, so after the second one the panel has to
    // go on without this call.
    schedule->_ScheduleObjectSetting[0].PlayHitEffect.AddListener([schedule] { schedule->PlayNextGetRewardEffect(); });
    int shown = 0;
    bool ended = false;
    // Answers each shown reward by asking for its schedule step, which closes the loop: reward,
    // schedule step, hit, next reward. It all runs inside InitialPlayGetRewardEffect, so the
    // checks follow with no frame in between.
    schedule->_OnGetAwardObjectEvent.AddListener([&](const Json&) {
        ++shown;
        schedule->PlayGetScheduleEffect();
    });
    schedule->_GetAwardAndScehduleEffectEnd.AddListener([&] { ended = true; });
    schedule->InitialPlayGetRewardEffect(true);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(ended);
}

TEST_F(BingoTest, TheAdButtonShowsOnlyWithinTheCardsLimit) {
    auto* panel = platform::SceneObject::Create("Tasks")->AddComponent<BingoQuestTaskPanel>();
    auto* row = platform::SceneObject::Create("Premium")->AddComponent<BingoQuestTaskObject>();
    panel->SpecialTaskObject = row;
    std::vector<bool> ad;
    auto* normal = platform::SceneObject::Create("Row")->AddComponent<BingoQuestTaskObject>();
    normal->_OnMovieBtn.AddListener([&](bool on) { ad.push_back(on); });
    bingo::BingoTask task;
    // With 1 of 2 ads watched the button shows; at 2 of 2 the limit is reached; 0 of 0 means no
    // ads at all, which is also what a card without the two numbers gives. The comparison has to
    // be strict, or the last two would show the button.
    for (const auto& [watched, limit] : std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {0, 0}}) {
        panel->AmountOfAd(watched);
        panel->AmountLimit(limit);
        normal->SetValue(task, panel->AmountOfAd() < panel->AmountLimit());
    }
    EXPECT_EQ(ad, (std::vector<bool>{true, false, false}));
    // a row whose balls are gone takes none
    normal->PlayGetTaskBallEffect();
    EXPECT_EQ(normal->BallCount(), 0);
}

}  // namespace
