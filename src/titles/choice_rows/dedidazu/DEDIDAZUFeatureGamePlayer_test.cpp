/*
 * Drives two components through a scripted slot scene: the player that shows won features and the
 * controller that counts a free-game series. Build creates the scene and hooks every watched event
 * to one list of strings. A test then feeds a response in, moves simulated time on with Step or
 * Advance, and compares the whole list, so both the order and the arguments of the events are
 * checked. The component pointers are null until Build has run, and the list keeps its entries
 * until a test clears it.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUFeatureGamePlayer.h"

#include <gtest/gtest.h>

#include <limits>

#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUFreeGameController.h"

namespace {

using SlotModule::DEDIDAZUFeatureGamePlayer;
using SlotModule::DEDIDAZUFreeGameController;
using SlotModule::SlotModule_FeatureGameResult;
using SlotModule::SlotType;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// Gives the feature as many ranks as cells, each of rank One, so cells {0, 4, 14} come with three
// ranks and an empty list with none.
SlotModule_FeatureGameResult ChoiceFeature(int32_t id, int32_t times, std::vector<int32_t> cells) {
    SlotModule_FeatureGameResult f;
    f.FeatureID = id;
    f.PlayTimes = times;
    f.Position = cells;
    f.LineSymbolRanks.assign(cells.size(), SlotModule::SlotModule_SymbolRank::One);
    return f;
}

// The index is stored unchecked, which lets tests pass -1, or 1 with a single feature, to get a
// response that points at no result.
Response ChoiceFeatureResponse(std::vector<SlotModule_FeatureGameResult> features, int32_t index = 0) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->FeatureGameResult = std::move(features);
    r->FeatureGameResultIndex = index;
    return r;
}

// The 5 × 3 machine with its effect pool, the feature-scene table 1 → "T_Select", 2 → "T_Bonus",
// 3 → "T_Select", the game state and the player (effects "frame", half a second each).
class ChoiceFeatureTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // May run more than once in a test: each call builds a new slot and points game, player and
    // series at the new components. It does not empty events.
    void Build(SlotType type) {
        // Identity i gets the effect name "hit" plus i, so the name of a spawned effect tells
        // which identity it was taken from.
        for (size_t i = 0; i < parameter->_SymbolIdentities.size(); ++i)
            parameter->_SymbolIdentities[i]._WinEffectName = "hit" + std::to_string(i);
        // Feature 9 has no row here, which is what makes it the tests' example of a feature that
        // names no scene.
        auto table = std::make_shared<SlotModule::SlotModule_PayTableParameter>(
            std::vector<SlotModule::PayLine>{}, std::vector<SlotModule::KindOfKindTable>{},
            std::vector<SlotModule::FeatureGameSceneTable>{{1, "T_Select"}, {2, "T_Bonus"}, {3, "T_Select"}});
        // The callback captures type and table by reference, so it has to run before Build
        // returns.
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            engine->_GameSlotType = type;
            engine->_Parameter = table;
            s.CreateObject("PayTable")->AddComponent<PayTable>();
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            player = s.CreateObject("Feature")->AddComponent<DEDIDAZUFeatureGamePlayer>();
            // One fixed name makes each symbol play the same effect; the test of the blank name
            // overwrites it.
            player->_costumEffectName = "frame";
            player->_OnStart.AddListener([this](int32_t id) { events.push_back("start " + std::to_string(id)); });
            player->_OnStop.AddListener([this](Response) { events.push_back("stop"); });
            player->_OnPass.AddListener([this](Response) { events.push_back("pass"); });
            player->_OnFeatureGameEffect.AddListener([this] { events.push_back("change effect"); });
            player->_GoToFeatureScene.AddListener([this](const std::string& s) { events.push_back("go " + s); });
            series = s.CreateObject("Series")->AddComponent<DEDIDAZUFreeGameController>();
            // The cast drops the decimals, giving "add 3". The largest grant used here,
            // 2000000000, is 1953125 × 1024 and so passes through a float unchanged.
            series->_OnAddTimes.AddListener([this](float t) { events.push_back("add " + std::to_string(int(t))); });
            series->_OnSpin.AddListener([this](Response) { events.push_back("spin"); });
            series->_OnFinish.AddListener([this](Response) { events.push_back("finish"); });
        });
    }
    // Effects under the window's symbols and the effect root that are playing now.
    int PlayingEffects() const {
        // Looks at the direct children of each window symbol, where the effects are placed while
        // _EffectRoot is unset, as Build leaves it. A child counts only when it is active and its
        // status is Play.
        int n = 0;
        for (auto* symbol : machine->SlotModule_GetWindowSymbols()) {
            for (int i = 0; i < symbol->transform()->childCount(); ++i) {
                auto* e = symbol->transform()->GetChild(i)->sceneObject()->GetComponent<Effect>();
                if (e && e->sceneObject()->activeSelf() && e->Status() == EffectStatus::Play) ++n;
            }
        }
        return n;
    }

    // Borrowed from the scene objects created in Build; the tests never delete them.
    GameProxy* game = nullptr;
    DEDIDAZUFeatureGamePlayer* player = nullptr;
    DEDIDAZUFreeGameController* series = nullptr;
    // Shared by the listeners of both components, in the order the events were raised.
    std::vector<std::string> events;
};

TEST_F(ChoiceFeatureTest, ResultsWithoutAFreeGameToShowPassUnchanged) {
    Build(SlotType::MainGame);
    struct Case {
        const char* name;
        Response r;
    };
    // Each case leaves no current result with spins: an empty list, zero spins, or an index on
    // either side of the list. Index 1 is already out of range for a list of one.
    const Case cases[] = {
        {"no feature", ChoiceFeatureResponse({})},
        {"no spins", ChoiceFeatureResponse({ChoiceFeature(1, 0, {0, 3}), ChoiceFeature(2, 0, {})})},
        {"index past the list", ChoiceFeatureResponse({ChoiceFeature(1, 8, {0})}, 1)},
        {"negative index", ChoiceFeatureResponse({ChoiceFeature(1, 8, {0})}, -1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        player->Play(c.r);
        Step();
        EXPECT_EQ(events, std::vector<std::string>{"pass"});
        // A passed response keeps this flag unset, while one that leads to a scene has it set.
        EXPECT_FALSE(c.r->IsInFeatureGamePlayerState);
    }
}

TEST_F(ChoiceFeatureTest, AFreeGameShowsItsSymbolsThenAsksForTheChoiceScene) {
    Build(SlotType::MainGame);
    auto r = ChoiceFeatureResponse({ChoiceFeature(1, 8, {0, 4, 14})});
    player->Play(r);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"start 1"});
    EXPECT_EQ(PlayingEffects(), 3);
    // 0.6 s outlasts the half-second effects. HasChangeSceneEffect is false here, so the scene
    // request follows the change effect without a wait.
    Advance(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "change effect", "go T_Select"}));
    EXPECT_TRUE(r->IsInFeatureGamePlayerState);
    EXPECT_EQ(r->FeatureGameResultIndex, 0);
}

TEST_F(ChoiceFeatureTest, WhichFeatureLoadsASceneByTheRunningGame) {
    struct Case {
        const char* name;
        SlotType type;
        std::vector<SlotModule_FeatureGameResult> features;
        std::vector<std::string> events;  // after the effects
    };
    // The same feature can end differently by running game: 1 and 3 have scene rows yet stop
    // inside free games, 2 still loads its scene there, and 9 stops because it has no row.
    const Case cases[] = {
        {"free game inside free games", SlotType::FreeGame, {ChoiceFeature(1, 5, {1})}, {"start 1", "stop"}},
        {"further choice inside free games", SlotType::FreeGame, {ChoiceFeature(3, 1, {1})}, {"start 3", "stop"}},
        {"bonus inside free games",
         SlotType::FreeGame,
         {ChoiceFeature(2, 1, {1})},
         {"start 2", "change effect", "go T_Bonus"}},
        {"feature without a scene row", SlotType::MainGame, {ChoiceFeature(9, 1, {1})}, {"start 9", "stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.type);
        player->Play(ChoiceFeatureResponse(c.features));
        Advance(0.6);
        EXPECT_EQ(events, c.events);
        // Build leaves the list alone, so without this the next case would also see the events of
        // this one.
        events.clear();
    }
}

TEST_F(ChoiceFeatureTest, SeveralFeaturesAreShownInTurnUntilOneNamesAScene) {
    Build(SlotType::MainGame);
    player->Play(
        ChoiceFeatureResponse({ChoiceFeature(9, 1, {0, 1}), ChoiceFeature(1, 8, {2}), ChoiceFeature(2, 1, {3})}));
    Step();
    EXPECT_EQ(PlayingEffects(), 2);
    // The first set ends at about 0.5 s, so at 0.55 s the second is playing. It ends at about 1.0
    // s, before the next check at 1.1 s.
    Advance(0.55);
    EXPECT_EQ(PlayingEffects(), 1);  // the second set, after the first ended
    EXPECT_EQ(events, std::vector<std::string>{"start 9"});
    Advance(0.55);
    // "start 9" appears once although two features were shown: the start event belongs to the
    // whole chain, not to each feature.
    EXPECT_EQ(events, (std::vector<std::string>{"start 9", "change effect", "go T_Select"}));
    EXPECT_EQ(PlayingEffects(), 0);  // the third is never shown
}

TEST_F(ChoiceFeatureTest, TheSymbolsOwnWinEffectStandsInForABlankName) {
    Build(SlotType::MainGame);
    // Two spaces rather than an empty string, so a name made only of whitespace has to count as
    // blank too.
    player->_costumEffectName = "  ";
    player->Play(ChoiceFeatureResponse({ChoiceFeature(1, 8, {7})}));
    Step();
    // the window shows rank One everywhere: identity 1's win effect "hit1"
    auto* symbol = machine->SlotModule_GetWindowSymbols()[7];
    // Guards the lookup of the last child below, whose index would be -1 without children.
    ASSERT_GE(symbol->transform()->childCount(), 1);
    EXPECT_EQ(
        symbol->transform()->GetChild(symbol->transform()->childCount() - 1)->sceneObject()->name().rfind("hit1", 0),
        0u);
}

TEST_F(ChoiceFeatureTest, CellsOutsideTheWindowAreSkippedAndTheSceneChangeEffectIsAwaitedWithinItsLimit) {
    Build(SlotType::MainGame);
    player->HasChangeSceneEffect = true;
    // The 5 × 3 window has cells 0 to 14, so 15 and -1 fall just outside it and only cell 3 plays.
    player->Play(ChoiceFeatureResponse({ChoiceFeature(1, 8, {15, -1, 3})}));
    Step();
    EXPECT_EQ(PlayingEffects(), 1);
    EXPECT_TRUE(LoggedError("a triggering cell outside the window is skipped"));
    Advance(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "change effect"}));
    player->StopTheFeatureGameEffect();
    Step(2);
    EXPECT_EQ(events.back(), "go T_Select");

    // a scene-change effect that never ends holds the scene change only for the longest wait
    events.clear();
    // This second run also shows that the stop signal given above does not carry over: were it
    // still set, the scene request would already be there at 5 s.
    player->Play(ChoiceFeatureResponse({ChoiceFeature(1, 8, {3})}));
    Advance(5);
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "change effect"}));
    // About 11 s have now passed, more than the half-second effect and the default 10 s limit
    // together.
    Advance(6);
    EXPECT_EQ(events.back(), "go T_Select");
}

TEST_F(ChoiceFeatureTest, ASeriesCountsTheChosenSpinsAndEndsWhenNoneIsLeft) {
    Build(SlotType::FreeGame);
    auto main = ChoiceFeatureResponse({ChoiceFeature(1, 3, {})});
    game->SlotModule_Response(main);
    game->SlotModule_FreeGameResponse(ChoiceFeatureResponse({}));

    series->Initialize();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"add 3"});
    EXPECT_EQ(game->FreeGameTotalCount(), 3);
    EXPECT_EQ(game->FreeGameCurrentCount(), 3);
    // The default _AddTimesDuration is 3 s: at 2.9 s only the added spins have been shown, at 3.1
    // s the first spin has started and taken one from the current count.
    Advance(2.9);
    EXPECT_EQ(events.size(), 1u);
    Advance(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"add 3", "spin"}));
    EXPECT_EQ(game->FreeGameCurrentCount(), 2);

    events.clear();
    series->Next();  // a free spin without a feature: the next spin at once
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"spin"});
    // a free spin that grants two more
    game->SlotModule_FreeGameResponse(ChoiceFeatureResponse({ChoiceFeature(1, 2, {})}));
    // One spin was left, so the grant of 2 makes 3 current and raises the total from 3 to 5; the
    // spin after the wait leaves 2.
    series->Next();
    Step();
    EXPECT_EQ(game->FreeGameTotalCount(), 5);
    EXPECT_EQ(game->FreeGameCurrentCount(), 3);
    Advance(3.1);
    EXPECT_EQ(events, (std::vector<std::string>{"spin", "add 2", "spin"}));
    // Next reads the held free-game response each time, so the old one would grant its two spins
    // again on each call.
    game->SlotModule_FreeGameResponse(ChoiceFeatureResponse({}));
    for (int i = 0; i < 2; ++i) {
        series->Next();
        Step();
    }
    EXPECT_EQ(game->FreeGameCurrentCount(), 0);
    events.clear();
    // With no spin left and the series begun by Next, this call finishes it and clears the total.
    series->Next();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"finish"});
    EXPECT_EQ(game->FreeGameTotalCount(), 0);
}

TEST_F(ChoiceFeatureTest, AGrantTheHeldCountsCannotTakeAddsNoSpins) {
    Build(SlotType::FreeGame);
    struct Case {
        const char* name;
        int32_t held, granted;
        std::vector<std::string> events;
        int32_t total, current;  // after the grant and the spin it starts
    };
    const int32_t most = std::numeric_limits<int32_t>::max();
    // The limit is 2147483647. 200000000 + 2000000000 goes past it, and most - 2 + 3 passes it by
    // exactly one. A refused grant still lets a held spin start, hence 199999999.
    const Case cases[] = {
        {"a grant that fits", 5, 2, {"add 2", "spin"}, 7, 6},
        {"a large grant on no spins", 0, 2000000000, {"add 2000000000", "spin"}, 2000000000, 1999999999},
        {"a grant past the counts", 200000000, 2000000000, {"spin"}, 200000000, 199999999},
        {"a grant past the counts by one", most - 2, 3, {"spin"}, most - 2, most - 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts are set afresh, so no case depends on what the one before left behind.
        game->FreeGameTotalCount(c.held);
        game->FreeGameCurrentCount(c.held);
        events.clear();
        series->Play(ChoiceFeatureResponse({ChoiceFeature(1, c.granted, {})}));
        Advance(3.1);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(game->FreeGameTotalCount(), c.total);
        EXPECT_EQ(game->FreeGameCurrentCount(), c.current);
    }
}

TEST_F(ChoiceFeatureTest, ASeriesThatNeverStartedRaisesNothingWithoutSpins) {
    Build(SlotType::FreeGame);
    // Play does not mark the series as started, so with no spins held neither a spin nor a finish
    // is raised.
    series->Play(ChoiceFeatureResponse({}));
    series->Play(nullptr);
    Step(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(DEDIDAZUFreeGameController::GetFreeGamePlayTimes(nullptr), 0);
    EXPECT_EQ(
        DEDIDAZUFreeGameController::GetFreeGamePlayTimes(ChoiceFeatureResponse({ChoiceFeature(1, 4, {})}, 3).get()), 0);
}

}  // namespace
