/*
 * Checks the floor moves of the tall reels on a small machine of five reels and floors 0 to 9. A
 * test first calls Build, may set the floor held, then hands the controller a response from Spin
 * or a stored record. It then reads the animator parameters, the ranks in the cells and the events
 * that were raised. The animator used here has no state for a move, so a test reports a move's end
 * itself through OnStop, or lets time run with Advance until the wait expires. The listeners write
 * to fixture members that outlive Build, so loops over cases have to reset them.
 */
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_SceneController.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "scenes/StateServices.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"

namespace {

using SlotModule::DaduvoRerozIdar_SceneController;
using SlotModule::SlotModule_SymbolRank;

// Twelve is the least that holds the top floor: floor f shows cells 12 - 3 - f to 12 - 1 - f, so
// floor 9 shows cells 0 to 2.
constexpr int kFloorCells = 12;  // cells per reel

// One asset serves both the floor animator and the background, so it declares the parameters of
// both. Its single looping state has no transition that would consume a trigger, which is why the
// tests can still read "Up", "Move" and "Reconnect" after the call.
std::shared_ptr<platform::AnimatorController> FloorTestController() {
    const char* json = R"({
      "name": "Floors",
      "parameters": [{"name": "Floor", "type": "Int"}, {"name": "Direct", "type": "Int"},
                     {"name": "Boost", "type": "Float", "default": 1}, {"name": "Reconnect", "type": "Trigger"},
                     {"name": "Action", "type": "Trigger"}, {"name": "Up", "type": "Trigger"},
                     {"name": "Move", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]
    })";
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(json, &error);
    // A fatal ASSERT needs a function that returns void, so a parse failure is recorded here with
    // its message and the null controller is still returned.
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Rank of cell i: one of the 14 identities, distinct between neighbours.
SlotModule_SymbolRank FloorCellRank(int i) {
    // Index 13 gives 1 << 13 and index 14 starts again at 1. The period of 14 is longer than a
    // reel's 12 cells, so no rank repeats within a reel and a view that is off by one cell fails
    // the comparison.
    return static_cast<SlotModule_SymbolRank>(1 << (i % 14));
}

// Holds the scene's controller and game proxy along with a log of what the controller raised.
// Build replaces the two pointers but leaves music, stops and passes as they are.
class DaduvoFloorsTest : public slot_test::SlotCoreFixture {
  protected:
    // The type decides whether the controller acts as the main-game or the free-game one. Settings
    // and listeners are put in place inside the callback, before the first Step, because the
    // controller collects its overlay symbols at start.
    void Build(SlotModule::SlotType type = SlotModule::SlotType::MainGame) {
        std::vector<SlotModule::SlotModule_SymbolIdentity> ids;
        for (int bit = 0; bit < 14; ++bit) {
            SlotModule::SlotModule_SymbolIdentity id;
            id._Rank = static_cast<SlotModule_SymbolRank>(1 << bit);
            ids.push_back(id);
        }
        auto tall = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>("9401", kFloorCells, 5, ids);
        // The reels are 12 cells tall but a window has three rows, so a stored window needs 3 * 5
        // = 15 ids.
        tall->_WindowRowCount = 3;
        parameter = tall;
        auto controllerAsset = FloorTestController();
        BuildMachine([this, type, controllerAsset](platform::Scene& s, SlotsMachine* m) {
            engine->_GameSlotType = type;
            scenes::BuildStateServices(*s.CreateObject("StateServices"));
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            for (int r = 0; r < 5; ++r) {
                auto* reelObject = platform::SceneObject::Create("Reel" + std::to_string(r), m->transform());
                auto* reel = reelObject->AddComponent<SlotModule_Reel>();
                reel->_OrderIndex = r;
                reel->_ReelSymbolCount = kFloorCells;
                // A reel gets 14 views for its 12 cells. The tests still count 12 per reel in the
                // window list: cell c of reel r is at 12 * r + c.
                for (int v = 0; v < kFloorCells + 2; ++v) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                    view->AddComponent<platform::Image>();
                    view->AddComponent<SlotModule_Symbol>();
                }
            }
            auto* root = s.CreateObject("Overlay");
            // The symbols sit one level below the holders, not directly under the root. Their
            // order matters: the first three stand for the first reel, the last three for the
            // fifth.
            for (int i = 0; i < 6; ++i) {
                auto* holder = platform::SceneObject::Create("Holder" + std::to_string(i), root->transform());
                platform::SceneObject::Create("Symbol", holder->transform())->AddComponent<SlotModule_Symbol>();
            }
            auto* object = s.CreateObject("Floors");
            // The controller's animator setting is not assigned in this fixture although Anim()
            // dereferences it, so the controller has to find this component on its own object.
            object->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controllerAsset);
            auto* back = s.CreateObject("Background")->AddComponent<platform::Animator>();
            back->setRuntimeAnimatorController(controllerAsset);
            floors = object->AddComponent<DaduvoRerozIdar_SceneController>();
            floors->_freeAnimator = back;
            floors->_SymbolRoot = root;
            // The two speeds differ so that "Boost" tells which one was used: one floor gives 1.5,
            // three floors give 3 * 2.0 = 6.
            floors->_singleMoveSpeed = 1.5f;
            floors->_multiMoveSpeed = 2.0f;
            floors->_DelayTime = 0.5f;
            for (int f = 0; f <= 9; ++f)
                floors->_SceneInfos.push_back({f, platform::AudioClip::Create("floor" + std::to_string(f), 1.0f)});
            // Clip names and "reset" go into one list, so a case can compare both kinds of music
            // event at once.
            floors->_OnMoveAudio.AddListener(
                [this](const std::shared_ptr<platform::AudioClip>& c) { music.push_back(c->name()); });
            floors->_OnResetAudio.AddListener([this] { music.push_back("reset"); });
            floors->_OnStop.AddListener([this] { ++stops; });
            floors->_OnPass.AddListener([this](const auto&) { ++passes; });
        });
        Step();
        // The list spans the full height of the reels, not just the three visible rows, so hidden
        // cells get a known rank too.
        auto window = machine->SlotModule_GetWindowSymbols();
        for (size_t i = 0; i < window.size(); ++i) window[i]->Rank(FloorCellRank(static_cast<int>(i)));
    }

    // A negative rollState leaves the key out altogether, while 0 is written and names floor 0.
    // Each number in plays becomes a feature result with that many free spins.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Spin(int rollState, std::vector<int> plays = {}) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        if (rollState >= 0) r->sp["roll_state"] = rollState;
        for (int p : plays) {
            SlotModule::SlotModule_FeatureGameResult f;
            f.FeatureID = 1;
            f.PlayTimes = p;
            r->FeatureGameResult.push_back(f);
        }
        return r;
    }
    platform::Animator& Anim() { return *floors->animator; }

    GameProxy* game = nullptr;
    DaduvoRerozIdar_SceneController* floors = nullptr;
    std::vector<std::string> music;
    int stops = 0;
    int passes = 0;
};

TEST_F(DaduvoFloorsTest, MainGameMovesFollowTheResultsFloor) {
    struct Case {
        const char* name;
        int from, to;
        std::vector<int> plays;
        int direct;
        float boost;
        int floorAfter;
        std::vector<std::string> music;
        int passes;
    };
    // "Direct" is 1 for up, 2 for down and 0 for no move. When free games are won, a move by one
    // floor still runs, but from 2 to 5 the floor stays at 2 and the response is passed on at
    // once.
    const std::vector<Case> cases = {
        {"same floor passes at once", 3, 3, {}, 0, 1.0f, 3, {}, 1},
        {"up three floors", 2, 5, {}, 1, 3 * 2.0f, 5, {"floor5"}, 0},
        {"down to floor 0 resets the music", 1, 0, {}, 2, 1.5f, 0, {"reset"}, 0},
        {"free games won, one floor moves", 4, 5, {8}, 1, 1.5f, 5, {"floor5"}, 0},
        {"free games won, three floors stay", 2, 5, {8}, 0, 1.0f, 2, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        floors->currentFloor = c.from;
        // Known values first, so that a case without a move must still read 0 and 1 afterwards.
        Anim().SetInteger("Direct", 0);
        Anim().SetFloat("Boost", 1.0f);
        auto r = Spin(c.to, c.plays);
        r->TotalScore = 700;
        floors->Play(r);
        EXPECT_EQ(floors->CurrentFloor(), c.floorAfter);
        EXPECT_EQ(Anim().GetInteger("Direct"), c.direct);
        EXPECT_FLOAT_EQ(Anim().GetFloat("Boost"), c.boost);
        EXPECT_EQ(music, c.music);
        // When a move starts, the pass event must stay silent, as the flow then goes on from the
        // move's end.
        EXPECT_EQ(passes, c.passes);
        // a spin that wins free games shows its win so far as the current entry's
        EXPECT_EQ(r->CurrentScore, c.plays.empty() ? 0 : 700);
        if (c.floorAfter != c.from) EXPECT_EQ(Anim().GetInteger("Floor"), c.to);
        music.clear();
        passes = 0;
    }
}

// Without a floor in the result there is no move to wait for, so the response passes within Play.
// OnStop in the main game raises the stop event even though no move came before it.
TEST_F(DaduvoFloorsTest, ASpinWithoutRollStatePasses) {
    Build();
    floors->Play(Spin(-1));
    EXPECT_EQ(passes, 1);
    floors->OnStop();
    EXPECT_EQ(stops, 1);
}

TEST_F(DaduvoFloorsTest, MovesKeepTheFirstAndFifthReelsOnScreen) {
    // From floor 2, which shows cells 7 to 9, the targets show 6 to 8, 4 to 6 and 8 to 10. The
    // first and last overlap the source. For target 1, copying in place in ascending order would
    // put cell 7's rank into all three cells, so the old ranks must be read before any is written.
    for (int target : {3, 5, 1}) {
        SCOPED_TRACE(target);
        Build();
        floors->currentFloor = 2;
        auto window = machine->SlotModule_GetWindowSymbols();
        auto shown = [&](int reel, int floor) {
            std::vector<SlotModule_SymbolRank> out;
            for (int c : DaduvoRerozIdar_SceneController::VisibleCells(reel, floor, kFloorCells))
                out.push_back(window[static_cast<size_t>(c)]->Rank());
            return out;
        };
        // Taken before Play, which overwrites cells of these two reels.
        const auto first = shown(0, 2), fifth = shown(4, 2);
        floors->Play(Spin(target));
        EXPECT_EQ(shown(0, target), first);
        EXPECT_EQ(shown(4, target), fifth);
        ASSERT_EQ(floors->_Symbols.size(), 6u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(floors->_Symbols[i]->Rank(), first[i]);
            EXPECT_EQ(floors->_Symbols[3 + i]->Rank(), fifth[i]);
        }
        // the middle reels are the result's business
        EXPECT_EQ(window[kFloorCells * 2 + kFloorCells - 1 - target]->Rank(),
                  FloorCellRank(kFloorCells * 2 + kFloorCells - 1 - target));
    }
}

TEST_F(DaduvoFloorsTest, FreeSpinsMoveDownAndAddedSpinsMoveUp) {
    struct Case {
        const char* name;
        int from;
        std::vector<int> plays;
        std::vector<int> floors;  // "Floor" after the first move, then after OnStop and the delay
        int stops;
        bool moveTrigger;
    };
    // Added spins raise the floor by their number, up to the top: 4 + 3 = 7, followed by the
    // spin's own step down to 6. 4 + 5 = 9 reaches the top exactly and stops there. 4 + 6 = 10 is
    // held at 9, and the background's "Move" takes the place of the stop event.
    const std::vector<Case> cases = {
        {"one floor down", 4, {}, {3, 3}, 1, false},
        {"three added: up to 7, then down to 6", 4, {3}, {7, 6}, 1, false},
        {"five added: to the top, then stop", 4, {5}, {9, 9}, 1, false},
        {"six added: to the top, then the background moves", 4, {6}, {9, 9}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(SlotModule::SlotType::FreeGame);
        game->FreeGameCurrentCount(5);
        floors->currentFloor = c.from;
        // The roll state is 1 in all four cases, yet the floors expected follow from the starting
        // floor and the added spins alone.
        floors->FreePlay(Spin(1, c.plays));
        EXPECT_EQ(Anim().GetInteger("Floor"), c.floors[0]);
        floors->OnStop();
        // Longer than the 0.5 second pause between the two moves, so a second move has begun by
        // now.
        Advance(0.6);
        EXPECT_EQ(Anim().GetInteger("Floor"), c.floors[1]);
        // Only the case with a second move has a second end to report. Its two ends together must
        // raise the stop event once.
        if (c.floors[1] != c.floors[0]) floors->OnStop();
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(floors->_freeAnimator->GetTrigger("Move"), c.moveTrigger);
        stops = 0;
    }
}

// The floor held is the default 0, from which no step down is possible. The background's "Up"
// trigger accompanies the jump to 9.
TEST_F(DaduvoFloorsTest, FreeSpinAtFloorZeroJumpsToTheTop) {
    Build(SlotModule::SlotType::FreeGame);
    game->FreeGameCurrentCount(3);
    floors->FreePlay(Spin(0));
    EXPECT_TRUE(floors->_freeAnimator->GetTrigger("Up"));
    EXPECT_EQ(floors->CurrentFloor(), 9);
    floors->OnStop();
    EXPECT_EQ(stops, 0);  // the background's animation goes on from here
}

TEST_F(DaduvoFloorsTest, AMoveThatNeverReportsItsEndStillGoesOn) {
    Build(SlotModule::SlotType::FreeGame);
    game->FreeGameCurrentCount(5);
    floors->currentFloor = 4;
    floors->FreePlay(Spin(1, {3}));
    // The move up to 7 is given up after 10 seconds and the pause takes another 0.5, so at 11
    // seconds the step down to 6 has been made.
    Advance(floors->_MoveWaitLimit + 1.0);
    EXPECT_EQ(floors->CurrentFloor(), 6);
    EXPECT_TRUE(LoggedError("reported no end"));
}

TEST_F(DaduvoFloorsTest, FreeGameReconnectCountsFloorsFromTheTop) {
    // The record counts down from the top: 9 - 9 = 0 and 9 - 2 = 7. Floor 0 needs no "Reconnect"
    // trigger.
    for (auto [stateIdx, floor] : std::vector<std::pair<int, int>>{{9, 0}, {2, 7}}) {
        SCOPED_TRACE(stateIdx);
        Build(SlotModule::SlotType::FreeGame);
        floors->ReconnectPlay({{"symbolRecord", {{"sp", {{"stateIdx", stateIdx}}}}}});
        EXPECT_EQ(floors->CurrentFloor(), floor);
        EXPECT_EQ(Anim().GetTrigger("Reconnect"), floor != 0);
    }
}

TEST_F(DaduvoFloorsTest, AReconnectStateThatNamesNoFloorOfTheTowerKeepsTheFloorHeld) {
    struct Case {
        SlotModule::SlotType type;
        const char* key;
        platform::Json state;
    };
    // The large values guard the arithmetic. 9 minus the smallest int32_t is 2147483657, which
    // overflows 32 bits. 4294967298 is 2^32 + 2 and would shrink to 2, a valid state, if it were
    // narrowed before the range check.
    const Case cases[] = {
        {SlotModule::SlotType::FreeGame, "stateIdx", "x"},
        {SlotModule::SlotType::FreeGame, "stateIdx", -1},  // floor 10, past the top
        {SlotModule::SlotType::FreeGame, "stateIdx", std::numeric_limits<int32_t>::min()},
        {SlotModule::SlotType::FreeGame, "stateIdx", 4294967298LL},
        {SlotModule::SlotType::MainGame, "rollState", "x"},
        {SlotModule::SlotType::MainGame, "rollState", 12},
        {SlotModule::SlotType::MainGame, "rollState", 4294967298LL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.state.dump());
        Build(c.type);
        int lastRolls = 0;
        floors->_LastRollEvent.AddListener([&](const platform::Json&) { ++lastRolls; });
        floors->ReconnectPlay({{"symbolRecord", {{"sp", {{c.key, c.state}}}}}});
        EXPECT_EQ(floors->CurrentFloor(), 0);
        EXPECT_FALSE(Anim().GetTrigger("Reconnect"));
        // the main game hands a record without a floor on
        EXPECT_EQ(lastRolls, c.type == SlotModule::SlotType::MainGame ? 1 : 0);
    }
}

TEST_F(DaduvoFloorsTest, MainGameReconnectRestoresFloorWindowAndA64BitTotal) {
    Build();
    // The response must be in the proxy before the reconnect, which writes the stored total into
    // it.
    auto current = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    game->SlotModule_Response(current);
    std::vector<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> windows;
    std::vector<double> totals;
    int reconnects = 0, lastRolls = 0, betLevels = 0;
    floors->_WindowSymbolInitial.AddListener([&](const auto& w) { windows.push_back(w); });
    floors->OnReconnectTotalWin.AddListener([&](double v) { totals.push_back(v); });
    floors->_OnReconnect.AddListener([&] { ++reconnects; });
    floors->_LastRollEvent.AddListener([&](const platform::Json&) { ++lastRolls; });
    floors->_BetLevelEvent.AddListener([&](const platform::Json&) { ++betLevels; });
    // 15 ids row-major: row k, column c holds 1 + c
    platform::Json ids = platform::Json::array();
    // The layout exposes a missing transposition: entry 6 of this list is 2 (row 1, column 1),
    // while entry 6 in reel-major order is the third reel's first cell, id 3, whose rank is 1 <<
    // 2.
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 5; ++c) ids.push_back(1 + c);
    // Above the int32_t maximum of 2147483647, yet small enough for a double to hold exactly, so
    // the totals can be compared for equality.
    const int64_t big = 6'000'000'000LL;
    floors->ReconnectPlay(
        {{"symbolRecord", {{"sp", {{"rollState", 4}}}, {"mg", {{"symbol", ids}}}}}, {"allTotalWin", big}});
    EXPECT_EQ(floors->CurrentFloor(), 4);
    EXPECT_EQ(Anim().GetInteger("Floor"), 4);
    EXPECT_EQ(current->TotalScore, static_cast<double>(big));
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0], static_cast<double>(big));
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0].size(), 15u);
    // reel-major: reel c's three cells are engine number 1 + c
    EXPECT_EQ(windows[0][3 * 2].Rank, static_cast<SlotModule_SymbolRank>(1 << 2));
    EXPECT_EQ(betLevels, 1);
    // Runs past the 0.5 second pause that precedes _OnReconnect.
    Advance(floors->_ReconnectDelayTime + 0.1);
    EXPECT_EQ(reconnects, 1);

    // floor 0 hands the record on and does nothing else; a short window list is no window
    floors->ReconnectPlay({{"symbolRecord", {{"sp", {{"rollState", 0}}}}}});
    EXPECT_EQ(lastRolls, 1);
    EXPECT_EQ(betLevels, 1);
    // Three ids fall short of the 15 needed. The window event is still raised, with an empty list,
    // and so is the bet level event, which the floor 0 record did not raise.
    floors->ReconnectPlay({{"symbolRecord", {{"mg", {{"symbol", {1, 2, 3}}}}}}});
    EXPECT_EQ(betLevels, 2);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_TRUE(windows[1].empty());
    EXPECT_TRUE(LoggedError("stored window"));
}

}  // namespace
