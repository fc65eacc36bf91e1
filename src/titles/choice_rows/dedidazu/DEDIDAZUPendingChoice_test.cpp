/*
 * Drives the counter, the routing and the add player in one small scene, where each scene event
 * appends a short word to `events`, so a comparison checks the order as well as the occurrence.
 * The pending number lives in two class-wide values: HitTimes, which the tests set as the latest
 * result would, and Times, the controller's own count. A test calls Build first, then sets
 * HitTimes, then calls the controller, the counter or the player, and moves time on with Step or
 * Advance.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUPendingChoice.h"

#include <gtest/gtest.h>

#include "foundation/effects/AnimationEffect.h"
#include "scenes/PoolTemplates.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "titles/choice_rows/dedidazu/ChoiceTestSupport.h"

namespace {

using SlotModule::DEDIDAZUFreeGameAddPlayer;
using SlotModule::DEDIDAZUStore;
using SlotModule::FreeGameTimesController;

class PendingChoiceTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // Both counts are static and outlive a test, so a number left by one test would count as a
    // pending choice in the next.
    void SetUp() override {
        SlotFlowFixture::SetUp();
        DEDIDAZUStore::ResetValues();
        FreeGameTimesController::Times = 0;
    }

    // The counter ("Times" with its drum "Times/Drum" and text) and the add player with the flying
    // effect "fly" (a half-second effect carrying the count event); `flyStops`: whether "fly" ends.
    void Build(bool flyStops = true) {
        // With `flyStops` false the effect gets a controller under which it never reports its end,
        // which is what the bounded wait needs to be tested.
        auto drumController = choice_test::DrumController();
        auto flyController = flyStops ? effectController : choice_test::TriggerKeepingController();
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* counter = s.CreateObject("Times");
            times = counter->AddComponent<FreeGameTimesController>();
            auto* drum = platform::SceneObject::Create("Drum", counter->transform());
            drum->AddComponent<platform::Animator>()->setRuntimeAnimatorController(drumController);
            count = drum->AddComponent<DEDIDAZUScatterCountEvent>();
            auto* text = platform::SceneObject::Create("Text", drum->transform())->AddComponent<platform::Text>();
            count->Text = text;
            times->_Object = drum;
            times->_Text = text;
            times->_OnFinish_M.AddListener([this] { events.push_back("M"); });
            times->_OnFinish_S.AddListener([this] { events.push_back("S"); });
            times->_GotoFreeGame.AddListener([this] { events.push_back("Free"); });
            // The inner lambda takes the controller by value, so the template does not depend on a
            // local of Build.
            scenes::AddPoolTemplate(pool->transform(), "fly", [flyController](platform::SceneObject& root) {
                root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(flyController);
                root.AddComponent<AnimationEffect>();
                root.AddComponent<DEDIDAZUScatterCountEvent>();
            });
            // The effect root is the counter itself, so a flying effect becomes a child of the
            // counter next to the drum. The flight test relies on this when it takes the root's
            // last child.
            add = s.CreateObject("Add")->AddComponent<DEDIDAZUFreeGameAddPlayer>();
            add->_WildFreeSpinEffect = "fly";
            add->_EffectRoot = counter->transform();
            add->_EffectPos = counter->transform();
            add->FGTC = times;
            add->_OnStop.AddListener([this](auto) { events.push_back("stop"); });
            add->_OnPass.AddListener([this](auto) { events.push_back("pass"); });
            add->_FlyStop.AddListener([this] { events.push_back("fly"); });
        });
    }
    // The animator sits on the very object the controller shows and hides, so a trigger read here
    // is one the counter's own calls have set.
    platform::Animator* Drum() const { return times->_Object->GetComponent<platform::Animator>(); }

    GameProxy* game = nullptr;
    FreeGameTimesController* times = nullptr;
    DEDIDAZUScatterCountEvent* count = nullptr;
    DEDIDAZUFreeGameAddPlayer* add = nullptr;
    std::vector<std::string> events;
};

// Remaining spins go before pending choices: 3 spins and 2 choices raise only "Free", though the
// counter shows "2". With no spins left, 0 choices raise "M" at once, while 2 choices raise
// nothing at first and "S" during the following steps.
TEST_F(PendingChoiceTest, CheckGoToGoesOnToFreeGamesWhileSpinsRemainElseByThePendingChoices) {
    struct Case {
        const char* name;
        int32_t totalSpins, hitTimes;
        std::vector<std::string> now, afterWait;
        bool counterShown;
    };
    const Case cases[] = {
        {"spins left", 1, 0, {"Free"}, {}, false},
        {"spins left and choices", 3, 2, {"Free"}, {}, true},
        {"nothing left", 0, 0, {"M"}, {}, false},
        {"choices left", 0, 2, {}, {"S"}, true},
    };
    Build();
    // One controller serves all rows, so their order matters: "nothing left" follows a row that
    // shows the counter and thereby also checks that it is hidden again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        game->FreeGameTotalCount(c.totalSpins);
        DEDIDAZUStore::HitTimes = c.hitTimes;
        times->CheckGoTo();
        EXPECT_EQ(events, c.now);
        EXPECT_EQ(times->_Object->activeSelf(), c.counterShown);
        EXPECT_EQ(times->_Text->text(), std::to_string(c.hitTimes));
        EXPECT_EQ(FreeGameTimesController::Times, c.hitTimes);
        // The full list is compared after the steps, so a second, late event in a row that already
        // went on would fail too.
        Step(2);
        std::vector<std::string> all = c.now;
        all.insert(all.end(), c.afterWait.begin(), c.afterWait.end());
        EXPECT_EQ(events, all);
    }
}

// The two checks bracket the two-second wait: nothing has been raised at 1.9 seconds, and "S" has
// come by 2.1.
TEST_F(PendingChoiceTest, SelectSceneWaitsOnTheClockBeforeTheChoiceScreen) {
    Build();
    DEDIDAZUStore::HitTimes = 1;
    times->CheckTimes();
    times->SelectScene(2.0f);
    Advance(1.9);
    EXPECT_TRUE(events.empty());
    Advance(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"S"});
}

// TimesSub at 0 must neither go negative nor turn the drum. From 2 it lowers HitTimes and Times
// together to 1, clears PlayAudioBool and sets "Change".
TEST_F(PendingChoiceTest, TimesSubConsumesOneChoiceAndTimesAddShowsTheNewCount) {
    Build();
    times->TimesSub();  // nothing pending: nothing changes
    EXPECT_EQ(DEDIDAZUStore::HitTimes, 0);
    EXPECT_TRUE(count->PlayAudioBool);
    EXPECT_FALSE(Drum()->GetTrigger("Change"));

    DEDIDAZUStore::HitTimes = 2;
    times->CheckTimes();
    times->TimesSub();
    EXPECT_EQ(DEDIDAZUStore::HitTimes, 1);
    EXPECT_EQ(FreeGameTimesController::Times, 1);
    EXPECT_FALSE(count->PlayAudioBool);
    EXPECT_TRUE(Drum()->GetTrigger("Change"));
    Step();
    // Change is called by hand in place of the drum's animation event; it writes the new number
    // into the text.
    count->Change();
    EXPECT_EQ(count->Text->text(), "1");

    struct Case {
        int32_t hit;
        const char* trigger;
    };
    // Only a count of exactly 1 asks for "Spawn" and shows the counter. Both 3 and 0 ask for
    // "Change" and leave it hidden after TimesCheck(0).
    for (const Case c : {Case{1, "Spawn"}, Case{3, "Change"}, Case{0, "Change"}}) {
        SCOPED_TRACE(c.hit);
        times->TimesCheck(0);
        Step(60);  // the drum back in its idle state, no trigger left
        DEDIDAZUStore::HitTimes = c.hit;
        times->TimesAdd();
        EXPECT_EQ(FreeGameTimesController::Times, c.hit);
        EXPECT_TRUE(Drum()->GetTrigger(c.trigger));
        EXPECT_EQ(times->_Object->activeSelf(), c.hit == 1);
    }
}

// Nothing but HitTimes changes between the two checks, so the decision to hide rests on that
// value.
TEST_F(PendingChoiceTest, CheckZeroHidesTheCounterOnlyWhenNothingIsPending) {
    Build();
    times->_Object->SetActive(true);
    DEDIDAZUStore::HitTimes = 1;
    count->CheckZero();
    EXPECT_TRUE(times->_Object->activeSelf());
    DEDIDAZUStore::HitTimes = 0;
    count->CheckZero();
    EXPECT_FALSE(times->_Object->activeSelf());
}

// A result without the won feature passes at once. A won one raises "fly" from the effect's count
// event and "stop" only when both the effect and the drum have come to rest.
TEST_F(PendingChoiceTest, AWonChoiceFliesIntoTheCounterAndWaitsForTheDrumsIdle) {
    Build();
    auto plain = slot_flow_test::MakeResponse({});
    plain->FeatureGameResult.push_back({});
    plain->FeatureGameResult[0].FeatureID = 1;
    add->Play(plain);
    EXPECT_EQ(events, std::vector<std::string>{"pass"});

    events.clear();
    auto won = slot_flow_test::MakeResponse({});
    // The won feature stands second, so the player has to search the list and not just read its
    // first entry.
    won->FeatureGameResult.resize(2);
    won->FeatureGameResult[1].FeatureID = 3;
    add->Play(won);
    Step();
    // the effect's count event reaches the player
    auto* fly = add->_EffectRoot->GetChild(add->_EffectRoot->childCount() - 1)->sceneObject();
    // The count event belongs to the pooled copy of the effect, so "fly" arrives only if the
    // player has connected itself to that copy.
    fly->GetComponent<DEDIDAZUScatterCountEvent>()->Spawn();
    EXPECT_EQ(events, std::vector<std::string>{"fly"});
    Advance(0.3);
    // The half-second effect is over at about 0.65 seconds, while the drum, set turning at about
    // 0.3, still moves. This separates the two conditions for "stop".
    Drum()->SetTrigger("Change");  // the counter turns while the effect lands
    Advance(0.35);                 // the effect has stopped, the drum has not come back yet
    EXPECT_EQ(events, std::vector<std::string>{"fly"});
    Advance(0.4);
    EXPECT_EQ(events, (std::vector<std::string>{"fly", "stop"}));
}

// Nothing is raised by 9.5 seconds and "stop" has come by 10.5, so the wait is given up in
// between, with a logged error. The chain ends with "stop" as after a normal flight, not with
// "pass".
TEST_F(PendingChoiceTest, AnEffectThatNeverStopsHoldsTheChainOnlyForTheLongestWait) {
    Build(false);
    auto won = slot_flow_test::MakeResponse({});
    won->FeatureGameResult.resize(1);
    won->FeatureGameResult[0].FeatureID = 3;
    add->Play(won);
    Advance(9.5);
    EXPECT_TRUE(events.empty());
    Advance(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"stop"});
    EXPECT_TRUE(LoggedError("the effect did not stop in time"));

    // without the effect in the pool the chain goes on at once
    events.clear();
    // A name without a pool template gives no effect to wait for, so "stop" has to come within two
    // steps and not after the long wait.
    add->_WildFreeSpinEffect = "none";
    add->Play(won);
    Step(2);
    EXPECT_EQ(events, std::vector<std::string>{"stop"});
}

}  // namespace
