/*
 * Tests the mini free game, the road of houses and both bonus games on small scenes built in code.
 * The animators just hold their parameters, so a trigger stays set until a test resets it, and the
 * reports that routines wait for are sent by hand or left to time out. Fixtures build the scene
 * and attach listeners that record or count events; the tests then make the calls and compare.
 * Many tables run on one shared object, so state can carry over from case to case.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "titles/pick_wheel/DezUdur/DezUdur_BonusA.h"
#include "titles/pick_wheel/DezUdur/DezUdur_BonusB.h"
#include "titles/pick_wheel/DezUdur/DezUdur_FreeSceneManager.h"
#include "titles/pick_wheel/DezUdur/DezUdur_MiniFG.h"
#include "titles/pick_wheel/WolfBeanTestSupport.h"

namespace {

using platform::Json;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using SlotModule::SlotModule_SymbolRank;

// A state machine that only holds its parameters: the triggers set stay set for the test to read.

Response DezUdurTestSpin(const Json& sp) {
    // Fills "sp" from a plain object and leaves the rest of the response at its defaults; a test
    // that needs a score sets it itself.
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    for (const auto& [k, v] : sp.items()) r->sp[k] = v;
    return r;
}

// Puts a manager and a controller on one object, each pointing at the other. `events` records the
// manager's events in the order they come, so a comparison checks their order as well as their
// presence.
class DezUdurTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        SlotCoreFixture::SetUp();
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* o = s.CreateObject("Mini");
            backdrop = wolf_bean_test::HoldingAnimator(*s.CreateObject("Backdrop"), {"Dark", "Light", "Collect"});
            panel = wolf_bean_test::HoldingAnimator(*s.CreateObject("Panel"), {"Move", "Reset"});
            manager = o->AddComponent<DezUdur_MainSceneManager>();
            controller = o->AddComponent<DezUdur_MiniFGController>();
            manager->_sceneAni = backdrop;
            manager->_freeSpinAni = panel;
            manager->_MiniFGController = controller;
            controller->_MainSceneManager = manager;
        });
        // The listeners are added after the first step, so nothing raised while the scene starts
        // gets into `events`.
        Step();
        manager->OnStart.AddListener([this](const Response&) { events.push_back("start"); });
        manager->OnStop.AddListener([this](const Response&) { events.push_back("stop"); });
        manager->OnMiniEffectStart.AddListener([this](const Response&) { events.push_back("miniStart"); });
        manager->OnMiniEffectStop.AddListener([this](const Response&) { events.push_back("miniStop"); });
        manager->OnEffectStop.AddListener([this](const Response&) { events.push_back("effectStop"); });
        manager->OnReconnect.AddListener([this](const Json&) { events.push_back("reconnect"); });
    }
    GameProxy* game = nullptr;
    platform::Animator* backdrop = nullptr;
    platform::Animator* panel = nullptr;
    DezUdur_MainSceneManager* manager = nullptr;
    DezUdur_MiniFGController* controller = nullptr;
    std::vector<std::string> events;
};

// The cases are one sequence, and reordering them would break the expected counts. "times" 7 opens
// the run at 8 of 8, "times" 3 leaves 3 of 8, and results without a readable value keep both
// numbers. The flag 0 at the end clears the total but leaves the 3.
TEST_F(DezUdurTest, TheMiniRunsCountersFollowItsResults) {
    struct Case {
        const char* name;
        Json sp;
        int32_t current, total;
        std::vector<std::string> events;
    };
    // one run after another on the same manager
    const Case cases[] = {
        {"the first result of a run: its spins and itself",
         {{"mini_fg_flag", 1}, {"times", 7}},
         8,
         8,
         {"start", "stop"}},
        {"a later result of the run", {{"mini_fg_flag", 1}, {"times", 3}}, 3, 8, {"stop"}},
        {"a running result without times", {{"mini_fg_flag", 1}}, 3, 8, {"stop"}},
        {"no flag: the run's state holds", Json::object(), 3, 8, {"stop"}},
        {"a flag that is no number is skipped", {{"mini_fg_flag", "yes"}}, 3, 8, {"stop"}},
        {"the run is over", {{"mini_fg_flag", 0}, {"times", 5}}, 3, 0, {"stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Play copies this into TotalScore while a run is on. At the run's end it returns before
        // that line, which is why the check below is limited to cases with a total.
        controller->_MiniFGTotal = 120;
        auto r = DezUdurTestSpin(c.sp);
        manager->Play(r);
        EXPECT_EQ(manager->Current(), c.current);
        EXPECT_EQ(manager->Total(), c.total);
        EXPECT_EQ(events, c.events);
        if (c.total > 0) EXPECT_EQ(r->TotalScore, 120);
    }
    // Set by the first case and still held, since nothing in between resets the triggers.
    EXPECT_TRUE(backdrop->GetTrigger("Dark"));
    EXPECT_TRUE(panel->GetTrigger("Move"));
}

TEST_F(DezUdurTest, TheRunsEndLightsTheSceneOnceAndItsWaitIsBounded) {
    manager->Play(DezUdurTestSpin({{"mini_fg_flag", 1}, {"times", 1}}));
    // The start above leaves 2 spins; setting 1 by hand keeps the count above 0 without another
    // result.
    manager->_current = 1;
    events.clear();
    manager->Reset(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"effectStop"}));  // spins left: nothing to light

    manager->_current = 0;
    events.clear();
    manager->Reset(nullptr);
    manager->Reset(nullptr);  // a second end while the first runs is ignored
    // The first event comes within the Reset call, as the routine runs up to its wait at once. The
    // two end events must not be there yet.
    EXPECT_EQ(events, (std::vector<std::string>{"miniStart"}));
    EXPECT_TRUE(backdrop->GetTrigger("Light"));
    EXPECT_TRUE(panel->GetTrigger("Reset"));
    EXPECT_EQ(manager->Total(), 0);
    // The report has to follow Reset, which clears the flag. Sent earlier, it would be lost and
    // the wait would run to its limit.
    manager->SceneResetFin();
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"miniStart", "miniStop", "effectStop"}));

    // a light-up that never reports its end ends its wait all the same
    events.clear();
    // The run flag is still on and _current still 0, so this call gets past the early return
    // again, although the total is already 0.
    manager->Reset(nullptr);
    Advance(manager->_MaxWaitSeconds + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"miniStart", "miniStop", "effectStop"}));
}

// One response with a win of 40 is played three times: the total goes to 40, 80 and 120, and the
// finish clears it to 0 within the same call. _current is set by hand, because the controller
// reads it but does not lower it in Play.
TEST_F(DezUdurTest, TheWinTotalIsSummedOverTheRunAndClearedAtItsEnd) {
    std::vector<std::string> raised;
    controller->_OnSpin.AddListener([&](const Response&) { raised.push_back("spin"); });
    controller->_OnFinish.AddListener([&](const Response&) { raised.push_back("finish"); });
    manager->Play(DezUdurTestSpin({{"mini_fg_flag", 1}, {"times", 2}}));
    auto r = DezUdurTestSpin(Json::object());
    r->CurrentScore = 40;
    manager->_current = 2;
    controller->Play(r);
    controller->Play(r);
    EXPECT_EQ(controller->_MiniFGTotal, 80);
    manager->_current = 0;
    controller->Play(r);
    EXPECT_EQ(controller->_MiniFGTotal, 0);
    EXPECT_EQ(raised, (std::vector<std::string>{"spin", "spin", "finish"}));
}

TEST_F(DezUdurTest, AReconnectRestoresARunningMiniFreeGameWithItsWholeTotal) {
    // The restored score is written into the current response, so one must exist before the first
    // case.
    game->SlotModule_Response(std::make_shared<SlotModule::SlotModule_SlotsResponse>());
    struct Case {
        const char* name;
        Json lastRoll;
        std::vector<std::string> events;
        int32_t total;
        double score;  // the restored total; -1: none
    };
    const Case cases[] = {
        {"a run with spins left: a fraction rounds half to even, past 32 bits",
         {{"reel", {{"script", {{{"sp", {{"mini_fg_flag", 1}, {"times", 2}}}}}}}}, {"allTotalWin", 5000000000.5}},
         {},
         8,
         5000000000},
        {"a run with no spins left",
         {{"reel", {{"script", {{{"sp", {{"mini_fg_flag", 1}, {"times", 0}}}}}}}}},
         {"reconnect"},
         0,
         -1},
        {"no reel: handed on", {{"allTotalWin", 3}}, {}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Both start from values that show a change: 0 for no run and -1 for no restored score.
        manager->_total = 0;
        controller->_MiniFGTotal = -1;
        manager->ServerLastrollToDezudur(c.lastRoll);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(manager->Total(), c.total);
        if (c.score >= 0) {
            // Readable straight after the call, because the restore routine writes the scores
            // before its first wait. The value lies above the int32_t limit of 2147483647, so a
            // narrowing on the way would show.
            EXPECT_EQ(game->SlotModule_Response()->TotalScore, c.score);
            EXPECT_EQ(controller->_MiniFGTotal, c.score);
            EXPECT_TRUE(backdrop->GetTrigger("Collect"));
        }
        // Ends the restore wait of the first case, so that its routine does not run on into the
        // next one. The other cases start no such wait.
        manager->ReconnectInitFin();
        Step(2);
    }
    // the window of the last roll comes back reel by reel, on the engine's numbers
    std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> window;
    manager->_WindowSymbolInitial.AddListener([&](const auto& w) { window = w; });
    Json ids = Json::array();
    for (int i = 0; i < 15; ++i) ids.push_back(1 + i);
    // This roll has no "reel", so there is no script to walk and the method goes on to the window.
    manager->ServerLastrollToDezudur({{"symbolRecord", {{"mg", {{"symbol", ids}}}}}});
    // Ends the test here if no window came, since the lines below read through the optional.
    ASSERT_TRUE(window);
    ASSERT_EQ(window->size(), 15u);
    // Places in a window of 3 rows and 5 columns, read down each reel. Place 1 holds list entry 5,
    // the id 6, whose rank is 1 << 5.
    const int order[] = {0, 5, 10, 1, 6, 11, 2};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ((*window)[static_cast<size_t>(k)].Rank, static_cast<SlotModule_SymbolRank>(1 << order[k]));
}

TEST(DezUdurWildRows, OnlyReelsWhoseEveryCellIsAWildRowStop) {
    using SlotModule::Scheme;
    // Both values carry a further bit, so the test would fail if Wild_Row were compared as a whole
    // value and not as a bit.
    const Scheme w = static_cast<Scheme>(static_cast<int32_t>(Scheme::Wild_Row) | 64);
    const Scheme n = static_cast<Scheme>(64);
    // In threes, the reels are plain, full, broken in the middle, full and plain, which leaves 1
    // and 3.
    const std::vector<Scheme> scheme = {n, n, n, w, w, w, w, n, w, w, w, w, n, n, n};
    EXPECT_EQ(DezUdur_MiniFGController::WildRowReels(scheme, 5, 3), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(DezUdur_MiniFGController::WildRowReels({w, w}, 5, 3).empty());  // a short scheme marks none
}

// ---- the free game of houses ----

class DezUdurHousesTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            auto* o = s.CreateObject("Houses");
            houses = o->AddComponent<DezUdur_FreeSceneManager>();
            houses->_sceneAnimator = wolf_bean_test::HoldingAnimator(*s.CreateObject("Scene"), {}, {"House"});
            houses->_multiplierAnimator = wolf_bean_test::HoldingAnimator(*s.CreateObject("Multiplier"), {}, {"Next"});
            houses->_wolfAni = wolf_bean_test::HoldingAnimator(*s.CreateObject("Wolf"), {"Select", "Fail", "Run"});
            // House animators begin at house 1, so house h sits at index h - 1. Sisters and
            // borders begin at house 2 and sit at h - 2; the indices in the tests below depend on
            // this.
            for (int h = 1; h <= 5; ++h) {
                houses->_houseAni.push_back(
                    wolf_bean_test::HoldingAnimator(*s.CreateObject("House" + std::to_string(h)), {"Blow"}));
                if (h < 2) continue;
                houses->_hideSisterAni.push_back(
                    wolf_bean_test::HoldingAnimator(*s.CreateObject("Hide" + std::to_string(h)), {"Move"}));
                houses->_waveSisterAni.push_back(
                    wolf_bean_test::HoldingAnimator(*s.CreateObject("Wave" + std::to_string(h)), {"Wave"}));
                houses->_border.push_back(s.CreateObject("Border" + std::to_string(h)));
            }
        });
        houses->OnStop.AddListener([this](const Response&) { ++stops; });
        houses->OnEffectStart.AddListener([this](const Response&) { ++starts; });
    }
    // Sends all five reports whichever road was taken, so a test need not know which ones the
    // routine waits for. The steps after them give it frames to pass one wait after another.
    void Report() {
        houses->BuildBlowFinish();
        houses->WolfBlowFinish();
        houses->ScaryFinish();
        houses->MoveFinish();
        houses->NoBlowFinish();
        Step(6);
    }
    DezUdur_FreeSceneManager* houses = nullptr;
    int stops = 0, starts = 0;
};

TEST_F(DezUdurHousesTest, TheHouseRoadFollowsTheMultiplierStep) {
    struct Case {
        const char* name;
        int32_t from;
        int64_t index;
        int32_t house;
        int sister;  // the sisters that move, -1 none
        bool blown;
    };
    // The house is the index plus one, capped at the five that exist: 1 gives house 2, 3 gives
    // house 4, and 9 would give 10 but stops at 5. The sister's index is the new house minus 2.
    const Case cases[] = {
        {"the same house: the wolf fails", 1, 0, 1, -1, false},
        {"the next house", 1, 1, 2, 0, true},
        {"a jump of houses", 1, 3, 4, 2, true},
        {"a step past the houses stops at the last one", 2, 9, 5, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting house is set directly, so a case does not depend on where the one before
        // ended.
        houses->_round = c.from;
        stops = starts = 0;
        houses->Play(DezUdurTestSpin({{"multi_index", c.index}}));
        EXPECT_EQ(houses->Round(), c.house);
        // This asks the house being left, not the new one. It gets "Blow" even when the house
        // stays; the wolf's "Fail" tells the two roads apart.
        EXPECT_TRUE(houses->_houseAni[static_cast<size_t>(c.from - 1)]->GetTrigger("Blow"));
        EXPECT_EQ(houses->_wolfAni->GetTrigger("Fail"), !c.blown);
        EXPECT_EQ(stops, 0);  // the step waits for the animations' reports
        Report();
        EXPECT_EQ(stops, 1);
        // OnEffectStart goes with a change of house, so a failed blow counts one stop and no
        // start.
        EXPECT_EQ(starts, c.blown ? 1 : 0);
        if (c.sister >= 0) {
            EXPECT_TRUE(houses->_hideSisterAni[static_cast<size_t>(c.sister)]->GetTrigger("Move"));
            EXPECT_EQ(houses->_multiplierAnimator->GetInteger("Next"), c.house);
            EXPECT_EQ(houses->_sceneAnimator->GetInteger("House"), c.house);
        }
        // The animators keep their triggers, and one left over from this case would satisfy or
        // spoil the checks of the next.
        for (const auto& a : houses->_houseAni) a->ResetTrigger("Blow");
        houses->_wolfAni->ResetTrigger("Fail");
    }
    // a result without its step raises nothing
    stops = 0;
    // The reports are sent after this call too, so an unfinished wait cannot be the reason that no
    // stop is counted.
    houses->Play(DezUdurTestSpin(Json::object()));
    Report();
    EXPECT_EQ(stops, 0);
}

TEST_F(DezUdurHousesTest, ARestoreShowsTheLastEntrysHouse) {
    // The entries carry 0 and 2; the later one counts and gives house 3.
    houses->ServerLastRollToDezUdurFG(
        {{"reel", {{"script", {{{"sp", {{"multi_index", 0}}}}, {{"sp", {{"multi_index", 2}}}}}}}}});
    EXPECT_EQ(houses->Round(), 3);
    // Index 1 is the border of house 3, the house restored. That one is switched off, while the
    // border of house 2 stays on.
    EXPECT_FALSE(houses->_border[1]->activeSelf());
    EXPECT_TRUE(houses->_border[0]->activeSelf());
    EXPECT_EQ(houses->_multiplierAnimator->GetInteger("Next"), 3);
    houses->ServerLastRollToDezUdurFG({{"allTotalWin", 3}});  // refused: no reel
    EXPECT_TRUE(LoggedError("<color = red>[DezUdur]</color> LastRollData reel = null"));
    EXPECT_EQ(houses->Round(), 3);
}

// ---- bonus A ----

class DezUdurBasketsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            auto* o = s.CreateObject("BonusA");
            // The object stays inactive until its animators and clips are in place, so whatever
            // the player does on activation finds them set.
            o->SetActive(false);
            player = o->AddComponent<DezUdur_BonusAPlayer>();
            player->_potAnimator =
                wolf_bean_test::HoldingAnimator(*s.CreateObject("Pot"), {"Fire1", "Fire2", "Fire3", "Fire4", "Exit"});
            player->_girlsAnimator =
                wolf_bean_test::HoldingAnimator(*s.CreateObject("Girls"), {"Reset", "Exit", "Dec"});
            player->_wolfAnimator =
                wolf_bean_test::HoldingAnimator(*s.CreateObject("Wolf"), {"Exit", "Reset"}, {"Floor"});
            // A list of one entry: the ids 7 and -1 used later fall outside it on either side.
            player->_interfaceAnimator.push_back(
                wolf_bean_test::HoldingAnimator(*s.CreateObject("Item0"), {"Score", "End"}));
            for (int i = 0; i < 3; ++i)
                player->_audioClips.push_back(platform::AudioClip::Create("clip" + std::to_string(i), 1));
            o->SetActive(true);
        });
        player->_Audio.AddListener(
            [this](const std::shared_ptr<platform::AudioClip>& c) { clips.push_back(c->name()); });
    }
    // Gives the first trigger found set, in the order listed, or an empty text when none is. It
    // does not clear anything, so the cases reset the triggers themselves.
    std::string PotTrigger() const {
        for (const char* t : {"Fire1", "Fire2", "Fire3", "Fire4", "Exit"})
            if (player->_potAnimator->GetTrigger(t)) return t;
        return "";
    }
    DezUdur_BonusAPlayer* player = nullptr;
    std::vector<std::string> clips;
};

TEST_F(DezUdurBasketsTest, ThePotFiresByTheFloorOnTheFireItem) {
    struct Case {
        const char* name;
        int32_t item;
        bool last;
        int32_t backState, rounds;
        std::string trigger;
        std::vector<std::string> clips;
    };
    // Item 3 is the fire item. With back state 0 the floor comes from the data, where "rounds" 1
    // gives "Fire2"; back state 4 gives "Fire4". Back state 5 has no trigger, yet the clip still
    // plays. Another item makes the pot leave on the last pick and does nothing before it.
    const Case cases[] = {
        {"the first fire: the floor of the data", 3, false, 0, 1, "Fire2", {"clip0"}},
        {"a later fire: the floor of the last pay", 3, false, 4, 1, "Fire4", {"clip0"}},
        {"a floor past the pot's fires", 3, false, 5, 1, "", {"clip0"}},
        {"the last pick of another item: the pot leaves", 1, true, 0, 1, "Exit", {"clip1"}},
        {"another item, picks left", 1, false, 0, 1, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"Fire1", "Fire2", "Fire3", "Fire4", "Exit"}) player->_potAnimator->ResetTrigger(t);
        clips.clear();
        player->_gameBackState = c.backState;
        player->Dic({{"rounds", c.rounds}});
        player->PotControl(c.item, c.last);
        EXPECT_EQ(PotTrigger(), c.trigger);
        EXPECT_EQ(clips, c.clips);
    }
    // a floor or a collect count beyond 32 bits is not read (4294967298 would wrap to 2)
    player->Dic({{"rounds", 3}, {"item_collent", {1, 2}}});
    // The values set just before give the refused ones something to leave in place. One unreadable
    // entry refuses the whole list: the 1 beside it is not taken either.
    player->Dic(platform::Json::parse(R"({"rounds": 4294967298, "item_collent": [4294967298, 1]})"));
    EXPECT_EQ(player->GameState(), 3);
    EXPECT_EQ(player->CollectIndex(), (std::vector<int32_t>{1, 2}));
    player->GirlControl(3, true);
    EXPECT_TRUE(player->_girlsAnimator->GetTrigger("Reset"));
    // an item id without an interface animation changes nothing
    player->InterfaceScore(7);
    player->InterfaceReset(-1);
    EXPECT_FALSE(player->_interfaceAnimator[0]->GetTrigger("Score"));
}

TEST_F(DezUdurBasketsTest, AWinThatDiffersFromItsPartsIsReportedAndBookedAllTheSame) {
    struct Case {
        const char* name;
        int64_t win;
        bool reported;
    };
    // The parts are 30 and 20.5, yet a win of 50 passes as equal to them, while 51 is reported.
    // The report does not change the booking: both wins are scored and added in full.
    const Case cases[] = {{"the win is its parts", 50, false}, {"one more than its parts", 51, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is checked in each case, so an error from the one before must not remain in it.
        ClearLog();
        auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        bonus->TotalScore = 100;
        bonus->BonusChooseData.Win = c.win;
        bonus->BonusChooseData.Result = 1;
        bonus->BonusChooseData.sp = {{"collect_win", 30}, {"normal_win", 20.5}};
        double scored = 0;
        int id = player->OnScore.AddListener([&](double w) { scored = w; });
        player->PayResult(bonus);
        EXPECT_EQ(LoggedError("[DezUdur] Bonus 2 Win != collectWin + normalWin"), c.reported);
        EXPECT_EQ(scored, static_cast<double>(c.win));
        // The win is added to the 100 already there, giving 150 and 151.
        EXPECT_EQ(bonus->TotalScore, 100 + static_cast<double>(c.win));
        // The listener writes to this pass's `scored`, so it has to go before that variable does.
        player->OnScore.RemoveListener(id);
        Advance(60);  // the step ends on its bounded waits
        EXPECT_FALSE(player->isPayResult);
    }
}

// ---- bonus B ----

TEST(DezUdurWolfWheel, TheWolfAndTheInnerReelFollowTheKeys) {
    platform::testing::TestEngine engine;
    DezUdur_BonusBPlayer* wolf = nullptr;
    engine.LoadScene([&](platform::Scene& s) {
        wolf = s.CreateObject("Wolf")->AddComponent<DezUdur_BonusBPlayer>();
        wolf->_WolfAnimator =
            wolf_bean_test::HoldingAnimator(*s.CreateObject("WolfAni"), {"Big", "Small", "Exit", "Reset"});
        wolf->_ReelAnimator =
            wolf_bean_test::HoldingAnimator(*s.CreateObject("Reel"), {"x1", "x2", "Exit"}, {"StartSpin"});
    });
    // 96 is 32 + 64, the bits 5 and 6, in line with the outer keys 5 and 6 that give "Big" below.
    wolf->_OuterCheck = 96;  // Twenty + Fifty
    // Reads the trigger and then clears the three, so that each case starts without the one
    // before. An empty text means that none was set.
    auto wolfTrigger = [&] {
        std::string out;
        for (const char* t : {"Big", "Small", "Exit"})
            if (wolf->_WolfAnimator->GetTrigger(t)) out = t;
        for (const char* t : {"Big", "Small", "Exit"}) wolf->_WolfAnimator->ResetTrigger(t);
        return out;
    };
    struct Case {
        int32_t outer, inner;
        std::string trigger;
    };
    // With inner 0 or 1 the outer key chooses between "Big" and "Small". Inner 2 gives "Exit" even
    // for outer 6, which the mask holds, and outer 9 sets nothing.
    const Case cases[] = {{5, 0, "Big"}, {6, 1, "Big"}, {2, 0, "Small"}, {6, 2, "Exit"}, {9, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.outer) + "/" + std::to_string(c.inner));
        wolf->WolfScoreAnimation(c.outer, c.inner);
        EXPECT_EQ(wolfTrigger(), c.trigger);
    }
    // the inner reel starts each spin on the state the result before left (the first on 1): after x1, x2
    // and Exit the state is 3, and the reel no longer starts
    auto table = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
    table->_ServerSymbolRank = {
        {"0", SlotModule_SymbolRank::Two}, {"1", SlotModule_SymbolRank::Three}, {"2", SlotModule_SymbolRank::Exit}};
    RandEngineProxy* engineProxy = nullptr;
    // The second scene brings a new player whose inner state the cases above have not touched;
    // `wolf` points at it from here on.
    engine.LoadScene([&](platform::Scene& s) {
        engineProxy = s.CreateObject("Engine")->AddComponent<RandEngineProxy>();
        engineProxy->_SymbolRankParameter = table;
        wolf = s.CreateObject("Wolf")->AddComponent<DezUdur_BonusBPlayer>();
        wolf->_ReelAnimator =
            wolf_bean_test::HoldingAnimator(*s.CreateObject("Reel"), {"x1", "x2", "Exit"}, {"StartSpin"});
    });
    std::vector<int32_t> states;
    for (SlotModule_SymbolRank inner : {SlotModule_SymbolRank::Two, SlotModule_SymbolRank::Three,
                                        SlotModule_SymbolRank::Exit, SlotModule_SymbolRank::Two}) {
        auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        bonus->WheelResultData.InnerObj = {inner};
        // Zeroed before each spin, so one that does not start reads 0 and not the number left by
        // the spin before.
        wolf->_ReelAnimator->SetInteger("StartSpin", 0);
        wolf->ReelStartSpin(bonus);
        states.push_back(wolf->_ReelAnimator->GetInteger("StartSpin"));
    }
    // The spins start on 1, 1 and 2, then not at all, as the results before them leave the states
    // 1, 2 and 3. The fourth result names the first face again, yet the state stays at 3.
    EXPECT_EQ(states, (std::vector<int32_t>{1, 1, 2, 0}));
    EXPECT_EQ(wolf->InnerObj(), 3);
    wolf->ReelStopSpin(5);  // no face of that key: nothing set
    EXPECT_FALSE(wolf->_ReelAnimator->GetTrigger("x1") || wolf->_ReelAnimator->GetTrigger("Exit"));
    EXPECT_TRUE(engine.LoggedError("DezUdur bonus B: no inner reel face for the key 5"));
}

TEST(DezUdurWolfWheel, ThePayStepShowsTheOuterAndInnerPrizesAndBooksTheRoundsWin) {
    platform::testing::TestEngine engine;
    DezUdur_WheelPayResultPlayer* pay = nullptr;
    engine.LoadScene([&](platform::Scene& s) {
        // The round count checked at the end of each pass is read from this proxy, so the scene
        // needs one.
        s.CreateObject("GameProxy")->AddComponent<GameProxy>();
        pay = s.CreateObject("Pay")->AddComponent<DezUdur_WheelPayResultPlayer>();
    });
    struct Case {
        bool apart;
        int64_t outer, win;
        std::vector<double> prizes;
        double score;  // the round's score after the pay
    };
    // This is 2^63 - 1, which a double can only round to 2^63. The inner part of the last case,
    // its negative minus itself, comes near -2^64 and so lies outside 64 bits.
    const int64_t most = std::numeric_limits<int64_t>::max();
    // Shown apart, a win of 50 splits into 20 outer and 30 inner. Shown together, the outer prize
    // is 0 and the inner one takes the whole 50. Either way the score goes from 10 to 60.
    const Case cases[] = {
        {true, 20, 50, {20, 30}, 60},
        {false, 20, 50, {0, 50}, 60},
        // an inner part past 64 bits is not shown, and a win no double counts whole is not booked
        {true, most, -most, {static_cast<double>(most)}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        pay->_isPayResult = c.apart;
        std::vector<double> prizes;
        // Listeners from the pass before refer to that pass's `prizes`, which no longer exists, so
        // they must be gone before the next Play raises these events.
        pay->OnOuterPrize.RemoveAllListeners();
        pay->OnInnerPrize.RemoveAllListeners();
        pay->OnOuterPrize.AddListener([&](double v) { prizes.push_back(v); });
        pay->OnInnerPrize.AddListener([&](double v) { prizes.push_back(v); });
        auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        bonus->CurrentScore = 10;
        bonus->WheelResultData.OuterWin = c.outer;
        bonus->WheelResultData.Win = c.win;
        bonus->WheelResultData.Times = 2;
        pay->Play(bonus);
        engine.Step(2);
        // The wheel's stop is reported only after the pay has begun and had its first steps; the
        // further steps let the routine finish before the checks.
        pay->WheelReelStop();
        engine.Step(2);
        EXPECT_EQ(prizes, c.prizes);
        EXPECT_EQ(bonus->CurrentScore, c.score);
        EXPECT_EQ(GameProxy::Instance()->BonusGameCurrentCount(), 2);
    }
}

}  // namespace
