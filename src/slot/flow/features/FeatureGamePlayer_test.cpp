/*
 * Feeds hand-made slot responses to the feature player and the router, lets time run, and compares
 * what their event listeners logged with the expected order. Build makes a fresh scene and
 * attaches the listeners; a test then calls Play and moves time on with Step or Advance. The
 * response is shared with the player, so a test can also read back the index and the state flag
 * that the routine wrote into it. The router test runs its cases against a single router.
 */
#include "slot/flow/features/FeatureGamePlayer.h"

#include <gtest/gtest.h>

#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/features/FreeGameController.h"

namespace {

using SlotModule::SlotModule_FeatureGameResult;
using SlotModule::SlotModule_SymbolRank;
using SlotModule::SlotType;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// Gives each cell the same rank, so that Position and LineSymbolRanks have equal length. PlayTimes
// 0 makes an entry with nothing to play.
SlotModule_FeatureGameResult FeatureOf(int32_t id, int32_t times, std::vector<int32_t> cells,
                                       SlotModule_SymbolRank rank = SlotModule_SymbolRank::One) {
    SlotModule_FeatureGameResult f;
    f.FeatureID = id;
    f.PlayTimes = times;
    f.Position = cells;
    f.LineSymbolRanks.assign(cells.size(), rank);
    return f;
}

Response FeatureResponse(std::vector<SlotModule_FeatureGameResult> features, int32_t index = 0) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->FeatureGameResult = std::move(features);
    r->FeatureGameResultIndex = index;
    return r;
}

// The 5 × 3 machine with its effect pool (every symbol's win effect "hitN" plays half a second), the
// feature-scene table 1 → "T_FreeGame", 2 → "T_Bonus", the game state and the player.
class FeatureGamePlayerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // Empties events but leaves effects as it is, so a test that counts effects calls this a
    // single time. The settings go in while the scene is built, before these listeners are
    // attached and before Play.
    void Build(SlotType type, std::function<void(FeatureGamePlayer*)> settings = {}) {
        for (size_t i = 0; i < parameter->_SymbolIdentities.size(); ++i)
            parameter->_SymbolIdentities[i]._WinEffectName = "hit" + std::to_string(i);
        auto table = std::make_shared<SlotModule::SlotModule_PayTableParameter>(
            std::vector<SlotModule::PayLine>{}, std::vector<SlotModule::KindOfKindTable>{},
            std::vector<SlotModule::FeatureGameSceneTable>{{1, "T_FreeGame"}, {2, "T_Bonus"}});
        events.clear();
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            engine->_GameSlotType = type;
            engine->_Parameter = table;
            s.CreateObject("PayTable")->AddComponent<PayTable>();
            s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            player = s.CreateObject("Feature")->AddComponent<FeatureGamePlayer>();
            if (settings) settings(player);
            player->_OnStart.AddListener([this](int32_t id) { events.push_back("start " + std::to_string(id)); });
            player->_OnFeatureID.AddListener([this](int32_t id) { events.push_back("id " + std::to_string(id)); });
            // Counted, not logged, so that the expected event lists do not depend on how many
            // cells a feature has.
            player->_OnFeatureEffect.AddListener([this](int32_t) { ++effects; });
            player->_OnStop.AddListener([this](Response) { events.push_back("stop"); });
            player->_OnPass.AddListener([this](Response) { events.push_back("pass"); });
            player->OnHasGoFeatureGameSet.AddListener([this](Response) { events.push_back("go set"); });
            player->_GoToFeatureScene.AddListener([this](const std::string& s) { events.push_back("go " + s); });
        });
    }

    FeatureGamePlayer* player = nullptr;
    std::vector<std::string> events;
    int effects = 0;
};

TEST_F(FeatureGamePlayerTest, ServesTheFeaturesInOrderAndEndsWithTheFirstThatNamesAScene) {
    struct Case {
        const char* name;
        SlotType type;
        std::vector<SlotModule_FeatureGameResult> features;
        std::vector<std::string> events;
        int32_t index;  // FeatureGameResultIndex after the routine
    };
    // The index ends on the entry served last. In the second case entry 0 has 0 play times and is
    // passed over, and entry 1 names T_Bonus, so the index is 1. Feature 9 has no row in the scene
    // table: the last case plays it, then reaches T_FreeGame at index 1.
    const Case cases[] = {
        {"no play times: passes", SlotType::MainGame, {FeatureOf(1, 0, {0})}, {"pass"}, 0},
        {"a spent entry is skipped",
         SlotType::MainGame,
         {FeatureOf(1, 0, {0}), FeatureOf(2, 1, {3})},
         {"start 2", "id 2", "go T_Bonus"},
         1},
        {"free games inside free games name no scene",
         SlotType::FreeGame,
         {FeatureOf(1, 5, {1, 4})},
         {"start 1", "id 1", "stop"},
         0},
        {"fillers only raise no feature id",
         SlotType::MainGame,
         {FeatureOf(1, 3, {0}, static_cast<SlotModule_SymbolRank>(255))},
         {"start 1", "go T_FreeGame"},
         0},
        {"a feature without a scene row goes on to the next",
         SlotType::MainGame,
         {FeatureOf(9, 1, {2}), FeatureOf(1, 3, {5})},
         {"start 9", "id 9", "start 1", "id 1", "go T_FreeGame"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.type);
        auto r = FeatureResponse(c.features);
        player->Play(r);
        Advance(2.0);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(r->FeatureGameResultIndex, c.index);
        // rfind at position 0 is a starts-with test: the flag must be set exactly when the last
        // event named a scene. back() needs a non-empty list, so each case expects at least one
        // event.
        EXPECT_EQ(r->IsInFeatureGamePlayerState, c.events.back().rfind("go ", 0) == 0);
    }
}

TEST_F(FeatureGamePlayerTest, EachPassWaitsForItsEffectsAndUnreleasedWaitsEndAfterTheirBound) {
    Build(SlotType::MainGame, [](FeatureGamePlayer* p) {
        // Passes of the win effects, separate from the feature's own PlayTimes of 3: three cells
        // in two passes make the 6 effects expected below.
        p->_playTimes = 2;
        p->HasChangeSceneEffect = true;  // nothing releases it here
        p->_MaxWaitSeconds = 3;
    });
    player->Play(FeatureResponse({FeatureOf(1, 3, {0, 4, 14})}));
    Step();
    EXPECT_EQ(effects, 3);
    Advance(0.3);
    EXPECT_EQ(effects, 3);  // the first pass's effects still play
    // Now 0.7 seconds in, past the half second of the first pass, so the second pass has raised
    // its three.
    Advance(0.4);
    EXPECT_EQ(effects, 6);
    Advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "id 1"}));  // held by the scene-change effect
    // The wait began after two passes, at about 1 second; by 4.7 seconds its 3-second bound has
    // run out and the scene is named anyway.
    Advance(3.0);
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "id 1", "go T_FreeGame"}));
}

TEST_F(FeatureGamePlayerTest, HasGoFeatureGameSetHandsTheResponseOnInsteadOfTheScene) {
    Build(SlotType::MainGame, [](FeatureGamePlayer* p) {
        p->HasGoFeatureGameSet = true;
        p->HasChangeSceneEffect = true;
    });
    // Releases the scene-change wait from inside an event of the player, so one second is enough
    // for the whole sequence.
    player->_OnFeatureGameEffect.AddListener([this] { player->StopTheFeatureGameEffect(); });
    player->Play(FeatureResponse({FeatureOf(1, 3, {0})}));
    Advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "id 1", "go set", "stop"}));
}

class FeatureGameRouterPlayerTest : public platform::testing::EngineFixture {};

TEST_F(FeatureGameRouterPlayerTest, RoutesAFeatureIdToItsSlotTypesEvent) {
    FeatureGameRouterPlayer* router = nullptr;
    LoadScene([&](platform::Scene& s) {
        s.CreateObject("Engine")->AddComponent<RandEngineProxy>()->_GameSlotType = SlotType::MainGame;
        router = s.CreateObject("Router")->AddComponent<FeatureGameRouterPlayer>();
    });
    Step();
    std::vector<std::string> log;
    // An id is resolved in two steps, id to slot type and slot type to info; 2 leads to BonusGame,
    // which has no info below.
    router->featureRouters = {{1, SlotType::FreeGame}, {2, SlotType::BonusGame}};
    router->featureInfos.resize(2);
    router->featureInfos[0].type = SlotType::FreeGame;
    router->featureInfos[1].type = SlotType::MainGame;
    router->featureInfos[0]._OnPlay.AddListener([&](const std::string& s) { log.push_back("free " + s); });
    router->featureInfos[1]._OnPlay.AddListener([&](const std::string& s) { log.push_back("main " + s); });
    router->_OnStop.AddListener([&](const std::string& s) { log.push_back("stop " + s); });
    struct Case {
        const char* name;
        int32_t id;
        std::vector<std::string> log;
        int32_t after;
    };
    const Case cases[] = {
        {"the running slot type: nothing", 0, {}, 0},
        {"a free game", 1, {"free F", "stop F"}, 0},
        {"a type without info: nothing, the id stays", 2, {}, 2},
        {"no router row: the main game's", 7, {"main F", "stop F"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Play takes the text alone, so the id has to be stored first. This also replaces the 2
        // that the third case leaves behind.
        router->ResultID(c.id);
        router->Play("F");
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(router->ResultID(), c.after);
    }
}

}  // namespace
