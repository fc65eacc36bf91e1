/*
 * Runs Rivad's components on a small machine of fifteen cell reels and checks their events, timing
 * and displayed pictures. A fixture test calls Build first, installs a result with Result where
 * the component reads one, puts the reels in their spinning state with KeepSpinning if they are to
 * be stopped, and then moves time on with Step, Advance or AdvanceRealtime. The animator
 * controllers come from short JSON texts, so state lengths are known and the expected moments can
 * be worked out by hand. The last test does without the fixture and makes its own engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/pick_wheel/Rivad/PandaFigure.h"
#include "titles/pick_wheel/Rivad/PandaGiveWildReelPlayer.h"
#include "titles/pick_wheel/Rivad/PandaKindOfKindPayResultPlayer.h"
#include "titles/pick_wheel/Rivad/PandaOutFramPlayer.h"
#include "titles/pick_wheel/Rivad/PandaReelListen.h"
#include "titles/pick_wheel/Rivad/RivadBigReel.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace {

using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;

// Uses EXPECT because a GoogleTest ASSERT cannot stand in a function that returns a value. A text
// that fails to parse therefore reports its error and the null controller still goes back to the
// caller.
std::shared_ptr<platform::AnimatorController> RivadTestController(const char* json) {
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(json, &error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

// A cell reel's states: it keeps spinning until "StopSpin".
const char* kRivadTestReel = R"({"name": "Reel", "parameters": [{"name": "Boost", "type": "Float", "default": 1},
  {"name": "StopSpin", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "ReelIdle", "states": [
    {"name": "ReelIdle", "length": 1, "loop": true},
    {"name": "ReelBasic_StartSpin", "length": 0.1, "transitions": [{"to": "ReelKeepSpin", "hasExitTime": true, "exitTime": 1}]},
    {"name": "ReelKeepSpin", "length": 0.05, "loop": true, "transitions": [{"to": "ReelIdle", "conditions": [{"parameter": "StopSpin"}]}]}]}]})";

// The big reel: "Start" enters the keep state of 0.4 s loops.
const char* kRivadTestBigReel = R"({"name": "Big", "parameters": [{"name": "Start", "type": "Trigger"},
  {"name": "Stop", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "Keep", "conditions": [{"parameter": "Start"}]}]},
    {"name": "Keep", "length": 0.4, "loop": true, "behaviours": [{"type": "BigReelKeepState"}],
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Stop"}]}]}]}]})";

// Holds the machine, its players and the record of what the listen component raised. The vectors
// and the counter gather events across a whole test, so a test with two rounds has to clear those
// it checks again.
class RivadTest : public slot_test::SlotCoreFixture {
  protected:
    void Build() {
        // Registered before the tests create their controllers, because the big reel's JSON names
        // BigReelKeepState as a behaviour.
        Rivad::RegisterRivadBigReelBehaviours();
        std::vector<SlotModule::SlotModule_SymbolIdentity> ids;
        for (int bit = 0; bit < 16; ++bit) {
            SlotModule::SlotModule_SymbolIdentity id;
            // Gives each identity a rank with a single bit set, from bit 0 to bit 15.
            id._Rank = static_cast<SlotModule_SymbolRank>(1 << bit);
            ids.push_back(id);
        }
        auto cells = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>("9605", 1, 15, ids);
        cells->_WindowRowCount = 3;
        cells->_WindowColumnCount = 5;
        parameter = cells;
        auto controller = RivadTestController(kRivadTestReel);
        BuildMachine([this, controller](platform::Scene& s, SlotsMachine* m) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            for (int k = 0; k < 15; ++k) {
                auto* o = platform::SceneObject::Create("Cell" + std::to_string(k), m->transform());
                auto* animator = o->AddComponent<platform::Animator>();
                animator->setRuntimeAnimatorController(controller);
                auto* reel = o->AddComponent<SlotModule_Reel>();
                // The order index equals the cell number, which is what RivadReelOfOrder searches
                // for, and it also matches the reel's place in SlotModule_Reels.
                reel->_OrderIndex = k;
                reel->_Animator = animator;
                reel->_ReelSymbolCount = 1;
                for (int v = 0; v < 3; ++v)
                    platform::SceneObject::Create("S" + std::to_string(v), o->transform())
                        ->AddComponent<SlotModule_Symbol>();
                m->SlotModule_Reels.push_back(reel);
            }
            auto* pool = s.CreateObject("EffectPool");
            pool->AddComponent<EffectPool>();
            // an effect that begins when played; the test ends it and its animation by hand
            for (const char* name : {"Column", "Lead"})
                scenes::AddPoolTemplate(pool->transform(), name, [](platform::SceneObject& e) {
                    e.AddComponent<present_test::BeginningEffect>();
                });
            auto* spinObject = s.CreateObject("Spin");
            // SpinPlayer goes on the object first, since PandaReelListen looks for it there when
            // it is created.
            spin = spinObject->AddComponent<SpinPlayer>();
            listen = spinObject->AddComponent<Rivad::PandaReelListen>();
        });
        Step();
        // The listeners record the reel index of each event, so the tests can check both the order
        // and the number of stops.
        listen->_StopReelSpin.AddListener([this](int32_t i) { stopped.push_back(i); });
        listen->_ReelListenStop.AddListener([this](int32_t i) { listenStopped.push_back(i); });
        listen->_ReelListenPlay.AddListener([this](int32_t i) { listening.push_back(i); });
        listen->_PlayListenAudio.AddListener([this] { ++listenAudio; });
    }

    // A result whose cells carry `flags` (cell → flags) and that counts `scatters` scatters.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Result(const std::vector<std::pair<int, Scheme>>& flags,
                                                                 std::vector<int32_t> scatterCount = {}) {
        // Builds a one-entry result and installs it as the main-game result, where
        // RivadCurrentResponse finds it as long as the engine plays the main game. Components that
        // take no response argument therefore see the same data as those that do.
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        SlotModule::SCRIPT_DATA_ST entry;
        std::vector<int32_t> scheme(15, 64);
        // Flags are OR-ed onto the common base value, so several pairs for one cell add up instead
        // of replacing each other.
        for (auto [cell, flag] : flags) scheme[static_cast<size_t>(cell)] |= static_cast<int32_t>(flag);
        entry.scheme = scheme;
        entry.symbol = std::vector<int32_t>(15, 2);
        entry.scatter_count = std::move(scatterCount);
        r->SCRIPT_DATA_ST.push_back(entry);
        // Called once the entry is in place, so that the scheme is worked out from the flags set
        // above.
        r->UpdateScheme();
        game->SlotModule_Response(r);
        return r;
    }
    // Puts all the reels in the keep-spin state without going through a start. Update(0) makes the
    // new state current without letting time pass, so a Play call right afterwards already finds
    // reels that RivadKeepSpinning accepts.
    void KeepSpinning() {
        for (const auto& reel : machine->SlotModule_Reels) {
            reel->_Animator->Play("ReelKeepSpin", 0, 0.0f);
            reel->_Animator->Update(0);
            reel->_IsSpin = true;
        }
    }
    // Lists the three cells of each named column: columns 1 and 3 give cells 3, 4, 5 and 9, 10,
    // 11.
    static std::vector<std::pair<int, Scheme>> WildColumns(std::initializer_list<int> columns) {
        std::vector<std::pair<int, Scheme>> out;
        for (int c : columns)
            for (int r = 0; r < 3; ++r) out.push_back({c * 3 + r, Scheme::Wild_Row});
        return out;
    }

    GameProxy* game = nullptr;
    SpinPlayer* spin = nullptr;
    Rivad::PandaReelListen* listen = nullptr;
    std::vector<int32_t> stopped, listenStopped, listening;
    int listenAudio = 0;
};

// Checks which cells listen for a given scatter count, range mode and number of wild columns. The
// fourth case has its count of 3 at index 1 while the listen list has an entry for index 0 alone,
// so nothing listens. The last case has no counts at all, so its flags come from the wild columns:
// the outer columns 0 and 4.
TEST_F(RivadTest, ListenFlagsFollowTheScatterCountAndTheWildColumns) {
    Build();
    struct Case {
        const char* name;
        std::vector<int32_t> counts;
        bool continuous;
        int wildColumns;
        std::vector<int> listening;
    };
    const Case cases[] = {
        // end = min(15, 2 + 1 + 1) = 4: cells 0 to 3, after two cells show the scatter
        {"continuous count of 2", {2}, true, 0, {2, 3}},
        {"the whole range", {2}, false, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"a count below the least", {1}, false, 0, {}},
        {"a kind without a listen entry", {0, 3}, false, 0, {}},
        {"three full wild columns", {}, false, 3, {0, 1, 2, 12, 13, 14}},
    };
    // Cells 0 and 1 show the scatter and the others do not, so the least count of 2 is reached
    // after cell 1 and cell 2 is the first that can listen.
    for (const auto& reel : machine->SlotModule_Reels) reel->FinalSymbols({{SlotModule_SymbolRank::Two, {}}});
    machine->SlotModule_Reels[0]->FinalSymbols({{SlotModule_SymbolRank::ScatterA, {}}});
    machine->SlotModule_Reels[1]->FinalSymbols({{SlotModule_SymbolRank::ScatterA, {}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry asks for at least two scatters over cells 1 to 15, counted from 1; the
        // continuous flag is what separates the first two cases.
        listen->_ListenSymbolRankList = {{SlotModule_SymbolRank::ScatterA, 0, 2, 1, 15, c.continuous}};
        Result({}, c.counts);
        // Set by hand because the flags are asked for directly here, without the Play call that
        // would fill it in from the result.
        listen->WildRowCount = c.wildColumns;
        const std::vector<bool> flags = listen->ReelListen();
        std::vector<int> on;
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i]) on.push_back(static_cast<int>(i));
        EXPECT_EQ(on, c.listening);
    }
}

// The listen's rank reset gives the cell reel at its order index back the machine's own size below its
// window; other cells and an index beyond the machine are left alone.
TEST_F(RivadTest, ResetRankResetsTheOutFrameOfTheCellReelAtItsIndexOnly) {
    Build();
    // A size unlike the 1 by 1 given to both symbols below, so that a reset can be told from a
    // symbol left alone.
    machine->_OriginSymbolSize = {50, 60};
    machine->_thisGameOutFrames.emplace_back(
        platform::SceneObject::Create("OutFrame", machine->transform())->AddComponent<SlotsMachineOutFrame>());
    auto below = [&](int cell) {
        return platform::EnsureRectTransform(
            *machine->SlotModule_Reels[static_cast<size_t>(cell)]->ButtonSlotModuleSymbol()->sceneObject());
    };
    below(4)->setSizeDelta({1, 1});
    below(3)->setSizeDelta({1, 1});
    listen->ResetRank(4);
    // Cells run from 0 to 14, so 15 and -1 have no reel and the calls must pass without effect.
    listen->ResetRank(15);
    listen->ResetRank(-1);
    EXPECT_FLOAT_EQ(below(4)->sizeDelta().x, 50);
    EXPECT_FLOAT_EQ(below(4)->sizeDelta().y, 60);
    EXPECT_FLOAT_EQ(below(3)->sizeDelta().x, 1);
}

// Covers three ways of stopping on one machine: one by one, the rest at once under Skip, and all
// together with three wild columns. The second part continues the first part's running sequence,
// while the third starts a new one.
TEST_F(RivadTest, CellsStopInTurnUnderSkipAndAllAtOnceWithThreeWildColumns) {
    Build();
    spin->_StopSpinDuration = 0.1f;
    // no listening cell: cell order, one stop duration apart
    KeepSpinning();
    listen->Play(Result({}));
    // The first cell stops inside Play itself, before any time has passed.
    EXPECT_EQ(stopped, std::vector<int32_t>{0});
    // With 0.1 s between stops, cells 0, 1, 2 and 3 have stopped at 0, 0.1, 0.2 and 0.3 s.
    Advance(0.35);
    EXPECT_EQ(stopped.size(), 4u);
    // skip: every later spinning cell stops in one frame, once the running stop's pause is over
    spin->_Skip = true;
    // The pause after cell 3 ends at about 0.4 s, and the remaining eleven cells then stop
    // together. Comparing with the full list also shows that no cell stopped twice.
    Advance(0.15);
    std::vector<int32_t> order(15);
    for (int i = 0; i < 15; ++i) order[static_cast<size_t>(i)] = i;
    EXPECT_EQ(stopped, order);

    // three full wild columns: cell 0 listens, then every reel stops together and the sequence ends
    spin->_Skip = false;
    stopped.clear();
    listenStopped.clear();
    KeepSpinning();
    listen->_ListenDuration = 0.5f;
    // Columns 1 to 3 are cells 3 to 11. Cell 0 lies in an outer column, so it listens first and
    // nothing has stopped when Play returns.
    listen->Play(Result(WildColumns({1, 2, 3})));
    EXPECT_EQ(listen->WildRowCount, 3);
    EXPECT_EQ(listening, std::vector<int32_t>{0});
    EXPECT_TRUE(stopped.empty());
    // The listening time runs in unscaled seconds, so it needs the real-time clock; 0.6 s passes
    // the 0.5 s set above. Scaled time follows for the rest of the sequence.
    AdvanceRealtime(0.6);
    Advance(1.0);
    EXPECT_EQ(listenAudio, 1);
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), 0), 2);  // among all, then its own stop
    // Fifteen reels stopped together plus the separate stop of cell 0 make sixteen.
    EXPECT_EQ(stopped.size(), 16u);
    EXPECT_EQ(listenStopped, std::vector<int32_t>{0});
}

// Feeds LayOut fixed ranks instead of a random draw, so each replacement in slots 4 and 6 can be
// predicted. It also covers the symbol-to-picture mapping and the draw without repeats.
TEST_F(RivadTest, TheBigReelStripPutsTheAllSamePictureInTheMiddle) {
    Build();
    auto* o = platform::SceneObject::Create("BigReel");
    auto* big = o->AddComponent<Rivad::BigReel>();
    for (int p = 0; p < 10; ++p) big->_images.push_back(platform::Sprite::Create("P" + std::to_string(p), 1, 1));
    // Seven slots show the first seven of ten ranks; the last three stay off screen, though
    // ranks[9] serves as the substitute for picture 0.
    for (int s = 0; s < 7; ++s)
        big->_sprite.push_back(
            platform::SceneObject::Create("S" + std::to_string(s), o->transform())->AddComponent<platform::Image>());
    auto shown = [big](int slot) { return big->_sprite[static_cast<size_t>(slot)]->sprite()->name(); };
    struct Case {
        const char* name;
        std::vector<int32_t> ranks;
        int32_t target;
        int slot;
        std::string picture;
        int32_t hitrank;
    };
    // In the first case ranks[4] is the target 9, so slot 4 shows 8. In the second ranks[6] is 9,
    // which has no next picture, so slot 6 shows ranks[0], which is 3. In the third ranks[4] is
    // the target 0, so slot 4 takes ranks[9], which is 8. In the last ranks[6] is 6 and differs
    // from the target 5, so slot 6 keeps its drawn picture.
    const Case cases[] = {
        {"slot 4 held the target", {3, 0, 1, 2, 9, 4, 5, 6, 7, 8}, 9, 4, "P8", 8},
        {"slot 6 held the last picture", {3, 0, 1, 2, 4, 5, 9, 6, 7, 8}, 9, 6, "P3", 9},
        {"slot 4 held picture 0", {3, 1, 2, 4, 0, 5, 9, 6, 7, 8}, 0, 4, "P8", 8},
        {"slot 6 held a middle picture", {3, 1, 2, 4, 0, 5, 6, 9, 7, 8}, 5, 6, "P6", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        big->ranks = c.ranks;
        big->LayOut(c.target);
        EXPECT_EQ(shown(5), "P" + std::to_string(c.target));
        EXPECT_EQ(shown(c.slot), c.picture);
        EXPECT_EQ(big->hitrank, c.hitrank);
    }
    // a symbol without a picture leaves the strip as drawn
    big->ranks = {3, 1, 2, 4, 0, 5, 6, 9, 7, 8};
    // Symbol 1 maps to -1, so slot 5 keeps ranks[5], which is picture 5.
    big->LayOut(Rivad::RivadAllSamePicture(1));
    EXPECT_EQ(shown(5), "P5");
    EXPECT_EQ(Rivad::RivadAllSamePicture(13), 9);
    EXPECT_EQ(Rivad::RivadAllSamePicture(0), 0);
    EXPECT_EQ(Rivad::RivadAllSamePicture(11), 9);
    EXPECT_EQ(Rivad::RivadAllSamePicture(12), -1);

    // draws without repeats
    for (auto [total, n, size] : {std::tuple{10, 10, 10u}, {10, 4, 4u}, {3, 5, 3u}, {0, 2, 0u}}) {
        auto drawn = Rivad::BigReel::GetRandomNotRepeat(total, n);
        EXPECT_EQ(drawn.size(), size);
        // A set drops duplicates, so equal sizes mean that no number was drawn twice.
        EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.end()).size(), drawn.size());
        for (int32_t v : drawn) EXPECT_TRUE(v >= 0 && v < total);
    }
}

// Checks that the animator's loops, through BigReelKeepState, are what scrolls the strip. The reel
// has no slots here, so Show does nothing and the order of ranks is the sole evidence.
TEST_F(RivadTest, TheBigReelTurnsOncePerLoopOfItsKeepState) {
    Build();
    auto* o = platform::SceneObject::Create("BigReel");
    auto* animator = o->AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(RivadTestController(kRivadTestBigReel));
    auto* big = o->AddComponent<Rivad::BigReel>();
    // Long enough that the stop scheduled on entering the keep state does not arrive during the
    // test.
    big->_stopTime = 100.0f;
    for (int p = 0; p < 10; ++p) big->_images.push_back(platform::Sprite::Create("P" + std::to_string(p), 1, 1));
    // In ascending order the front rank equals the number of turns so far. Ranks taken from the
    // front return at place 6 or later, so they cannot reach the front again within three turns.
    big->ranks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Step();
    animator->SetTrigger("Start");
    Step();
    // The loops last 0.4 s, so at running times of about 0.3, 0.5, 0.85 and 1.23 s there are 0, 1,
    // 2 and 3 completed loops.
    Advance(0.3);  // within the first loop
    EXPECT_EQ(big->ranks.front(), 0);
    Advance(0.2);  // one loop completed
    EXPECT_EQ(big->ranks.front(), 1);
    Advance(0.35);  // still the second loop
    EXPECT_EQ(big->ranks.front(), 2);
    Advance(0.38);
    EXPECT_EQ(big->ranks.front(), 3);
    EXPECT_EQ(big->ranks.size(), 10u);
}

// Follows the wild-column player through two rounds: two columns with their own roots, then the
// first column, which has none. Effects are ended by hand, so the test decides when each column's
// reels may stop.
TEST_F(RivadTest, WildColumnsStopFromTheLastColumnAndEndWhenEveryReelIsStopped) {
    Build();
    auto* o = platform::SceneObject::Create("Wild");
    auto* wild = o->AddComponent<Rivad::PandaGiveWildReelPlayer>();
    wild->_WildRoot = o->transform();
    // Roots exist for columns 1 to 4 only, which puts column c at list index c - 1.
    for (int c = 1; c < 5; ++c)
        wild->_ReelRoot.push_back(
            platform::SceneObject::Create("Root" + std::to_string(c), o->transform())->transform());
    wild->WildEffectName = "Column";
    wild->delayTime = 0.5f;
    int stops = 0, effects = 0;
    wild->_OnStop.AddListener([&] { ++stops; });
    wild->_OnWildEffect.AddListener([&] { ++effects; });
    // Searches afresh on each call, so the answer covers the effects that are playing at that
    // moment.
    auto columns = [&] {
        std::vector<AnimationEffect*> out;
        for (auto* e : o->GetComponentsInChildren<AnimationEffect>())
            if (e->Status() == EffectStatus::Play) out.push_back(e);
        return out;
    };

    // columns 1 and 3: column 3's effect first, column 1's half a second later
    KeepSpinning();
    wild->Play(Result(WildColumns({1, 3})));
    Step();
    EXPECT_EQ(effects, 1);
    ASSERT_EQ(columns().size(), 1u);
    AnimationEffect* third = columns()[0];
    // Passes the 0.5 s delay between columns, so the second effect has begun.
    Advance(0.6);
    EXPECT_EQ(effects, 2);
    // Two wild columns of three reels each are still to be stopped.
    EXPECT_EQ(wild->reelCount, 6);
    // column 3's animation ends: its three reels stop
    third->AnimationEnd();
    Step();
    EXPECT_EQ(wild->reelCount, 3);
    // Cell 9 is the top of column 3, whose effect has ended; cell 3 is the top of column 1, whose
    // effect still plays.
    EXPECT_FALSE(Rivad::RivadKeepSpinning(machine->SlotModule_Reels[9].get()));
    EXPECT_TRUE(Rivad::RivadKeepSpinning(machine->SlotModule_Reels[3].get()));
    // a reel of column 1 stopped by another step first still counts, so the routine ends
    machine->SlotModule_Reels[4]->StopSpin();
    Step();
    for (auto* e : columns())
        if (e != third) e->AnimationEnd();
    // Reaches zero although cell 4 was stopped separately. If such a reel were not counted, the
    // routine would go on waiting for it.
    EXPECT_EQ(wild->reelCount, 0);
    Advance(0.6);  // the pause after the last column's effect
    EXPECT_EQ(stops, 1);
    wild->ClearAllEffect();
    EXPECT_TRUE(columns().empty());

    // a wild first column has no root of its own: its effect plays over its middle cell, its reels stop
    KeepSpinning();
    wild->Play(Result(WildColumns({0})));
    Step();
    ASSERT_EQ(columns().size(), 1u);
    columns()[0]->AnimationEnd();
    Advance(0.6);
    EXPECT_EQ(stops, 2);
    Step();
    EXPECT_FALSE(Rivad::RivadKeepSpinning(machine->SlotModule_Reels[1].get()));
}

// Calls PanadMove without waiting for the moves to finish, which shows that each call sets the
// next target at once; the easing is checked afterwards from the last target.
TEST_F(RivadTest, TheLegMovesOverTheWildColumnsFromTheLastAndEasesToItsTarget) {
    Build();
    auto* o = platform::SceneObject::Create("Leg");
    auto* leg = o->AddComponent<Rivad::PandaHighPressurelegMove>();
    leg->UiStartPos = {0, 0, 0};
    // Places exist for columns 1 to 4, so column c uses index c - 1: column 4 lies at x = 40 and
    // column 2 at x = 20.
    leg->UiPos = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}};
    // columns 2 and 4, and a wild first column that has no place for the leg
    Result(WildColumns({0, 2, 4}));
    o->transform()->setLocalPosition({40, 0, 0});
    leg->Begin();
    EXPECT_EQ(leg->WildRowCount, 2);
    // Column 4 comes before column 2, giving indices 3 and 1. Column 0 is wild too but is left out
    // of both the list and the count.
    EXPECT_EQ(leg->WildReelIndex, (std::vector<int32_t>{3, 1}));
    leg->PanadMove();
    EXPECT_EQ(leg->_endPos.x, 40.0f);
    leg->PanadMove();
    EXPECT_EQ(leg->_endPos.x, 20.0f);
    // Both columns have been visited, so the target is now UiStartPos.
    leg->PanadMove();  // the way back
    EXPECT_EQ(leg->_endPos.x, 0.0f);
    EXPECT_EQ(leg->moveIndex, 3);
    // From x = 40 back to 0 the leg is still under way after 0.4 s and has arrived after another 6
    // s.
    Advance(0.4);
    EXPECT_TRUE(leg->_startMove);
    Advance(6.0);
    EXPECT_FALSE(leg->_startMove);  // within 0.00001 of the start
    EXPECT_NEAR(o->transform()->localPosition().x, 0.0f, 1e-5f);
}

// Checks the pose names for single cells, then the list that Begin builds from the changed cells
// and uses up call by call. Cells 15 and -1 lie outside the window and give an empty name.
TEST_F(RivadTest, QigongPosesFollowTheChangedCells) {
    Build();
    const std::tuple<int, int, const char*> poses[] = {{0, 0, "D_Left"},   {12, 1, "A_Right"}, {1, 2, "E_Left"},
                                                       {14, 3, "F_Right"}, {2, 0, "F_Left"},   {15, 0, ""},
                                                       {-1, 0, ""}};
    for (auto [cell, r, pose] : poses) EXPECT_EQ(Rivad::PandaQigongPlayer::getTrigger(cell, r), pose) << cell;

    auto* o = platform::SceneObject::Create("Panda");
    auto* animator = o->AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(RivadTestController(R"({"name": "P", "parameters": [],
      "layers": [{"name": "Base Layer", "defaultState": "StartAnimation", "states": [
        {"name": "StartAnimation", "length": 1, "loop": true}, {"name": "Pose", "length": 1, "loop": true}]}]})"));
    auto* qigong = o->AddComponent<Rivad::PandaQigongPlayer>();
    int shots = 0;
    qigong->_OnPandaQigong.AddListener([&] { ++shots; });
    Step();
    Result({{1, Scheme::Symbol_Change}, {6, Scheme::Symbol_Change}, {12, Scheme::Symbol_Change}});
    qigong->Begin();
    // Three changed cells make three poses and a closing "End"; the first pose has already been
    // taken from the list by this Begin.
    EXPECT_EQ(qigong->_TriggerList, (std::vector<std::string>{"B_Right", "A_Left", "End"}));
    EXPECT_EQ(shots, 0);
    // The first Begin ran in StartAnimation and raised no shot. In another state the four calls
    // below raise three, one for each entry left in the list.
    animator->Play("Pose", 0, 0.0f);
    animator->Update(0);
    for (int k = 0; k < 4; ++k) qigong->Begin();  // the last call finds the list empty
    EXPECT_TRUE(qigong->_TriggerList.empty());
    EXPECT_EQ(shots, 3);
}

// Covers the layer's frame pictures while wins are shown, the all-same exception, the different
// picture index in free games, and the drop-in animation of wild cells.
TEST_F(RivadTest, TheOutFrameLayerClearsWinningCellsForAWhileAndDropsInWilds) {
    Build();
    auto* o = platform::SceneObject::Create("Layer");
    for (int k = 0; k < 15; ++k) {
        auto* cell = platform::SceneObject::Create("Cell" + std::to_string(k), o->transform());
        cell->AddComponent<platform::RectMask2D>();
        cell->AddComponent<platform::Animator>()->setRuntimeAnimatorController(RivadTestController(R"({"name": "C",
          "parameters": [{"name": "Boost", "type": "Float", "default": 1}, {"name": "End", "type": "Trigger"}],
          "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
            {"name": "BigReelInAnimation", "length": 1}]}]})"));
        // The frame image is created before the symbol's, so in the gathered list cell c has its
        // frame at 2c and its symbol at 2c + 1. The expected indices below depend on this order.
        platform::SceneObject::Create("Frame", cell->transform())->AddComponent<platform::Image>();
        auto* symbol = platform::SceneObject::Create("Symbol", cell->transform());
        symbol->AddComponent<SlotModule_Symbol>()->_Image = symbol->AddComponent<platform::Image>();
    }
    // Added after the cells, because its lists are expected to be filled from the children as soon
    // as it exists.
    auto* layer = o->AddComponent<Rivad::PandaOutFramPlayer>();
    ASSERT_EQ(layer->_images.size(), 30u);
    ASSERT_EQ(layer->_Symbols.size(), 15u);
    auto alpha = [&](int image) { return layer->_images[static_cast<size_t>(image)]->color().a; };

    auto r = Result({{5, Scheme::All_Same}});
    r->LinePayResults.resize(2);
    // The two lines share cell 0, which must be hidden and restored like the cells that are on one
    // line.
    r->LinePayResults[0].Position = {0, 3, 6};
    r->LinePayResults[1].Position = {0, 4, 8};
    layer->HideHitOutFrame(r);
    for (int cell : {0, 3, 6, 4, 8}) EXPECT_EQ(alpha(2 * cell), 0.0f) << cell;
    // Image 2 is the frame of cell 1, which is on neither line.
    EXPECT_EQ(alpha(2), 1.0f);
    Advance(1.5);
    for (int cell : {0, 3, 6, 4, 8}) EXPECT_EQ(alpha(2 * cell), 1.0f) << cell;
    // a cell of an all-same window keeps its picture as it is
    layer->HideOutFrame();
    layer->ShowOutFrame(5);
    layer->ShowOutFrame(4);
    // Image 10 is the frame of cell 5, flagged All_Same, and stays hidden; image 8 is the frame of
    // cell 4 and comes back.
    EXPECT_EQ(alpha(10), 0.0f);
    EXPECT_EQ(alpha(8), 1.0f);
    // in free games a cell's frame picture is the cell's own index
    engine->_GameSlotType = SlotModule::SlotType::FreeGame;
    game->SlotModule_FreeGameResponse(r);
    EXPECT_EQ(layer->FramePicture(3), layer->_images[3].get());
    engine->_GameSlotType = SlotModule::SlotType::MainGame;
    EXPECT_EQ(layer->FramePicture(3), layer->_images[6].get());

    // only a wild cell drops in
    r->WindowSymbolAndAttachementRanks.assign(15, {SlotModule_SymbolRank::Two, {}});
    // One wild among fourteen plain cells, so a neighbour such as cell 6 shows that the others
    // stay put.
    r->WindowSymbolAndAttachementRanks[7] = {SlotModule_SymbolRank::WildAll, {}};
    layer->PlayInEffect();
    Step();
    auto in = [&](int cell) {
        return layer->_anim[static_cast<size_t>(cell)]->GetCurrentAnimatorStateInfo(0).IsName("BigReelInAnimation");
    };
    EXPECT_TRUE(in(7));
    EXPECT_FALSE(in(6));
    // The controller's default is 1, so a value of 4 comes from the drop-in.
    EXPECT_EQ(layer->_anim[7]->GetFloat("Boost"), 4.0f);
}

// Checks which kinds are passed over, and that a presented kind raises its text and prize, adds
// the prize to the score and holds its stop while a card is open.
TEST_F(RivadTest, TheKindIsPresentedOnceAndAddsItsPrizeToTheScore) {
    Build();
    auto* o = platform::SceneObject::Create("Kind");
    auto* kind = o->AddComponent<Rivad::PandaKindOfKindPayResultPlayer>();
    auto table = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
    table->_KindOfKindTable = {{15, "15 OF A KIND"}};
    kind->_PayTableParameter = table;
    std::vector<std::string> texts;
    std::vector<double> prizes;
    int stops = 0, passes = 0, cards = 0;
    kind->_KindStringEvent.AddListener([&](const std::string& t) { texts.push_back(t); });
    kind->_OnWinPrize.AddListener([&](double p) { prizes.push_back(p); });
    kind->_OnStop.AddListener([&](const auto&) { ++stops; });
    kind->_OnPass.AddListener([&](const auto&) { ++passes; });
    kind->_OnKindOfKindEffect.AddListener([&] { ++cards; });

    // Both numbers stand for no kind, so the prize of 100 is not presented and the response goes
    // to _OnPass.
    for (int32_t id : {0, 255}) {
        auto r = Result({});
        r->KindOfKindResult = {id, 100};
        kind->Play(r);
    }
    EXPECT_EQ(passes, 2);

    // with a card, the win waits until the scene closes it
    auto r = Result({});
    r->KindOfKindResult = {15, 125};
    r->CurrentScore = 0;
    kind->HasKindOfKindEffect = true;
    kind->Play(r);
    // Half a second is enough for the prize, text and card, but the stop has to wait for
    // StopEffect.
    Advance(0.5);
    EXPECT_EQ(prizes, std::vector<double>{125});
    EXPECT_EQ(texts, std::vector<std::string>{"15 OF A KIND"});
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(stops, 0);
    kind->StopEffect();
    Advance(0.1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(r->CurrentScore, 125);
    // without a card it ends without waiting
    kind->HasKindOfKindEffect = false;
    // The same response is presented again, so its score goes from 125 to 250.
    kind->Play(r);
    Advance(0.1);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(r->CurrentScore, 250);
}

// Each case starts with a kind prize of 100 and two lines of 10 and 15. Kind 15 ends with 125 and
// no lines; 0 and 255 keep the prize and both lines. The response is passed on exactly once in all
// three.
TEST(RivadKindOfKind, LinesFoldIntoTheKindsPrizeOnlyForAKind) {
    struct Case {
        int32_t kind;
        double prize;
        size_t lines;
    };
    for (const Case& c : {Case{15, 125, 0}, Case{0, 100, 2}, Case{255, 100, 2}}) {
        SCOPED_TRACE(c.kind);
        // Declared inside the loop, so each case has an engine of its own and no object carries
        // over.
        platform::testing::TestEngine engine;
        auto* score = platform::SceneObject::Create("Kind")->AddComponent<Rivad::KindOfkindScore>();
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->KindOfKindResult = {c.kind, 100};
        r->LinePayResults.resize(2);
        r->LinePayResults[0].Prize = 10;
        r->LinePayResults[1].Prize = 15;
        int passed = 0;
        score->_SlotModule_OnResponse.AddListener([&](const auto&) { ++passed; });
        score->Play(r);
        EXPECT_EQ(passed, 1);
        EXPECT_EQ(r->KindOfKindResult.Prize, c.prize);
        EXPECT_EQ(r->LinePayResults.size(), c.lines);
    }
}

}  // namespace
