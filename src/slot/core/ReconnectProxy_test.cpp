/*
 * Runs the reconnect road from a stored last roll to the raised scene, using a one-game name table
 * and a fixture scene that seats a player at that game. The road tests pass JSON rolls to the
 * proxy, step the engine, then compare the scenes its event raised with the records saved under
 * the game id. The window test works on a built machine instead and listens to the window event.
 * The last test uses just the static hand-off and needs no scene. Names and records are shared
 * through the fixture, so each table case first wipes what the one before it left.
 */
#include "slot/core/ReconnectProxy.h"

#include <gtest/gtest.h>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotCoreTestSupport.h"

namespace {

using platform::Json;

// The game 9001 with a main, a free-game, a choose-free and two bonus scenes, on a 5 × 3 window.
std::shared_ptr<GameNameParameter> ReconnectTestTable() {
    auto table = std::make_shared<GameNameParameter>();
    GameNameParameterInformation game;
    game.GameId = "9001";
    game.BundleName = "Main";
    game.FreeGameBundleName = "Free";
    // Bonus scenes are found by number, and 5 is deliberately absent between 4 and 6: a roll that
    // selects 4 loads Bonus4, while one with number 5 falls back to Main.
    game.BonusGameBundleInfo = {{4, "Bonus4"}, {6, "Bonus6"}};
    game.SelectFreeGameBundleName = "ChooseFree";
    // Three rows by five columns must agree with the 15 symbols that the script helper writes,
    // since stored windows are cut by these sizes.
    game.WindowRowCount = 3;
    game.WindowColumnCount = 5;
    table->_GameNameParameterInformation.push_back(game);
    return table;
}

// One stored script entry whose prize holds features of these ids.
Json ReconnectTestScript(std::vector<int> features, bool withMulti = true) {
    Json feature = Json::array();
    for (int id : features)
        feature.push_back(
            {{"times", 3}, {"win", 0}, {"id", id}, {"game_no", 0}, {"pos", Json::array()}, {"rank", Json::array()}});
    Json entry = {{"bet_lines", 25}, {"bet_per_line", 4}, {"id", 0}};
    // "multi" is one of the four numbers an entry must carry. Without it the whole entry is
    // dropped on rebuild, features included, which the last table case relies on.
    if (withMulti) entry["multi"] = 1;
    entry["symbol"] = Json::array();
    // Fifteen symbols fill the window; the modulo keeps them within 1 to 14, so the last one (i =
    // 14) wraps round to 1.
    for (int i = 0; i < 15; ++i) entry["symbol"].push_back(i % 14 + 1);
    entry["prize"] = {{"feature", feature}};
    return Json::array({entry});
}

class ReconnectProxyTest : public slot_test::SlotCoreFixture {
  protected:
    // The uid is static and would outlive the test, so TearDown empties it again.
    void SetUp() override { PlayerPrefsUtility::uid = "uid-49"; }
    void TearDown() override {
        EngineFixture::TearDown();
        PlayerPrefsUtility::uid = "";
    }
    // A boot-like scene: the player seated at 9001, the platform data and the reconnect service.
    void BuildRoad() {
        // The scene owns these components; the fixture keeps plain pointers, valid for as long as
        // that scene is loaded.
        LoadScene([this](platform::Scene& s) {
            player = s.CreateObject("Player")->AddComponent<PlayerProxy>();
            platformData = s.CreateObject("Platform")->AddComponent<ServerPlatformBackend>();
            proxy = s.CreateObject("Reconnect")->AddComponent<ReconnectProxy>();
            // Setting the table by hand keeps the proxy from loading one by its address.
            proxy->_GameNameParameter = ReconnectTestTable();
            proxy->_ServerPlatformBackend = platformData;
            proxy->_GoToScene.AddListener([this](const std::string& scene) { scenes.push_back(scene); });
        });
        Step();
        // This id selects both the entry in the name table and the key under which the rebuilt
        // records are stored, so it must match the id that Stored reads.
        player->GetPlayerMachineInfo().GameId = "9001";
    }
    // The stored state of 9001 as the next scene's game state reads it.
    void Stored(GameProxy::GameData& data, GameProxy::SlotModule_ResponseData& results) {
        // Both records are reset before loading, so a value seen afterwards comes from the store
        // and not from an earlier call.
        data = {};
        results = {};
        GameProxy::LoadGameRecords("9001", data, results);
    }

    // BuildRoad fills all three pointers. The window test sets just proxy, so player and
    // platformData stay null there.
    PlayerProxy* player = nullptr;
    ServerPlatformBackend* platformData = nullptr;
    ReconnectProxy* proxy = nullptr;
    // Every raised scene name in order, so comparing the whole list also catches a scene raised
    // twice.
    std::vector<std::string> scenes;
};

TEST_F(ReconnectProxyTest, TheLastRollChoosesTheSceneAndStoresTheRebuiltState) {
    struct Case {
        const char* name;
        Json lastRoll;
        std::string scene;
        bool inSpin;  // the stored response resumes the spin
        int32_t freeTotal, bonusCurrent;
        std::vector<int32_t> playTimes;  // of the stored feature results
        bool chooseScene;
    };
    // Adds the script under symbolRecord.mg when one is given; without it the roll has no
    // symbolRecord unless the keys bring their own.
    auto roll = [](Json keys, Json script = nullptr) {
        if (!script.is_null()) keys["symbolRecord"] = {{"mg", {{"script", script}}}};
        return keys;
    };
    // freeTotal is the number of free games already played, fgTotalTimes less fgRemainder: 10 - 3
    // = 7, and 5 - 2 = 3. Absent keys read as -1, so a roll with neither gives -1 - (-1) = 0 and
    // still resumes, whereas explicit zeros mean the spin is done. A missing bonus count is stored
    // as -1.
    const std::vector<Case> cases = {
        {"nothing left: done, a fresh main game",
         roll({{"randType", "mg"},
               {"fgRemainder", 0},
               {"bgRemainder", 0},
               {"fgTotalTimes", 0},
               {"bgTotalTimes", 0},
               {"allTotalWin", 1500}}),
         "Main",
         false,
         0,
         0,
         {},
         false},
        {"free games left with a free-game feature",
         roll({{"randType", "mg"}, {"fgRemainder", 3}, {"bgRemainder", 0}, {"fgTotalTimes", 10}, {"bgTotalTimes", 0}},
              ReconnectTestScript({1})),
         "Free",
         true,
         7,
         0,
         {3},
         false},
        {"a bonus game left, by its selected number",
         roll({{"randType", "bg"},
               {"fgRemainder", 0},
               {"bgRemainder", 1},
               {"fgTotalTimes", 0},
               {"bgTotalTimes", 1},
               {"selectType", 4}},
              ReconnectTestScript({2})),
         "Bonus4",
         true,
         0,
         1,
         {0},
         false},
        {"a bonus game of a number the table lacks: the main scene",
         roll({{"randType", "bg"},
               {"fgRemainder", 0},
               {"bgRemainder", 1},
               {"fgTotalTimes", 0},
               {"bgTotalTimes", 1},
               {"symbolRecord", {{"bg", {{"gameNo", 5}}}}}}),
         "Main",
         true,
         0,
         1,
         {},
         false},
        {"a pending choice of a free game",
         roll({{"randType", "mg"},
               {"fgRemainder", 0},
               {"bgRemainder", 0},
               {"fgTotalTimes", 0},
               {"bgTotalTimes", 0},
               {"choose", {{"state", 1}}}},
              ReconnectTestScript({1})),
         "ChooseFree",
         true,
         0,
         0,
         {0},
         true},
        {"free games left without any feature entry",
         roll({{"randType", "fg"}, {"fgRemainder", 2}, {"fgTotalTimes", 5}}),
         "Free",
         true,
         3,
         -1,
         {},
         false},
        {"no remainders at all: mg, the main scene resumes",
         roll({{"randType", "mg"}}),
         "Main",
         true,
         0,
         -1,
         {},
         false},
        // the free games played (total less those left) past 32 bits are not known: none
        {"a total at the end of 32 bits and no free games left",
         roll({{"randType", "mg"}, {"fgTotalTimes", 2147483647}}),
         "Main",
         true,
         0,
         -1,
         {},
         false},
        {"a total at the end of 32 bits and -2147483648 left",
         roll({{"randType", "mg"}, {"fgRemainder", INT32_MIN}, {"fgTotalTimes", INT32_MAX}}),
         "Main",
         true,
         0,
         -1,
         {},
         false},
        {"a script entry without its four numbers is left out",
         roll({{"randType", "mg"}, {"fgRemainder", 3}, {"bgRemainder", 0}, {"fgTotalTimes", 3}, {"bgTotalTimes", 0}},
              ReconnectTestScript({1}, false)),
         "Free",
         true,
         0,
         0,
         {},
         false},
    };
    BuildRoad();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scenes.clear();
        platformData->ClearSimpleData();
        // Saving empty records first means that a case which stored nothing would fail at the
        // Response check instead of passing on the previous case's state.
        GameProxy::SaveGameRecords("9001", {}, {});
        proxy->GoToReconnectScene(c.lastRoll);
        // GoToReconnectScene does its work in a routine, so the scene event and the stored records
        // are there only after the engine has stepped.
        Step(2);
        ASSERT_EQ(scenes, std::vector<std::string>{c.scene});
        GameProxy::GameData data;
        GameProxy::SlotModule_ResponseData results;
        Stored(data, results);
        ASSERT_TRUE(results.Response);
        EXPECT_EQ(results.Response->IsInSloting, c.inSpin);
        EXPECT_EQ(results.Response->IsInFeatureGamePlayerState, c.inSpin);
        // The platform's reconnect flag goes with the two response flags: all three are set when a
        // spin resumes and clear when nothing is left.
        EXPECT_EQ(platformData->IsReconnect(), c.inSpin);
        EXPECT_EQ(data.FreeGameCurrentCount, 0);
        EXPECT_EQ(data.FreeGameTotalCount, c.freeTotal);
        EXPECT_EQ(data.BonusGameCurrentCount, c.bonusCurrent);
        EXPECT_EQ(data.GoToChooseScene, c.chooseScene);
        std::vector<int32_t> playTimes;
        // The expected play times follow the remainder and not the entry's "times", which is 3 in
        // every script: the pending choice has no free games left and stores 0.
        for (const auto& f : results.Response->FeatureGameResult) playTimes.push_back(f.PlayTimes);
        EXPECT_EQ(playTimes, c.playTimes);
        // a rebuilt spin starts its free games and bonus games afresh
        ASSERT_TRUE(results.FreeGameResponse);
        EXPECT_FALSE(results.FreeGameResponse->IsInSloting);
    }
}

TEST_F(ReconnectProxyTest, ARoadThatCannotBeFollowedEndsInTheLobbyOrAFreshMainGame) {
    BuildRoad();
    // a game the name table lacks
    player->GetPlayerMachineInfo().GameId = "7777";
    // The roll has a free game left, yet the unknown game decides first and the lobby is raised.
    proxy->GoToReconnectScene(Json{{"fgRemainder", 1}});
    Step(2);
    EXPECT_EQ(scenes, std::vector<std::string>{"lobby"});
    // no last roll: the main game without a spin to resume
    scenes.clear();
    player->GetPlayerMachineInfo().GameId = "9001";
    // A null roll is no object, so the game is known but there is nothing to rebuild.
    proxy->GoToReconnectScene(Json());
    Step(2);
    EXPECT_EQ(scenes, std::vector<std::string>{"Main"});
    GameProxy::GameData data;
    GameProxy::SlotModule_ResponseData results;
    Stored(data, results);
    ASSERT_TRUE(results.Response);
    EXPECT_FALSE(results.Response->IsInSloting);

    // a seat text that is not gameId_room_number
    player->GetGameType(0);
    // In turn: too few parts, a room that is no number, too many parts, an empty game id and a
    // negative room. CheckReconnect raises the lobby before it returns, so no step is needed.
    for (const char* status : {"9001_0", "9001_x_1", "9001_0_1_2", "_0_1", "9001_-1_1"}) {
        SCOPED_TRACE(status);
        scenes.clear();
        player->onlineStatus(status);
        proxy->CheckReconnect();
        EXPECT_EQ(scenes, std::vector<std::string>{"lobby"});
    }
}

TEST_F(ReconnectProxyTest, TheLastWindowComesReelByReelAndAShortOneIsLeftOut) {
    std::vector<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> windows;
    BuildMachine([&](platform::Scene& s, SlotsMachine*) {
        proxy = s.CreateObject("Reconnect")->AddComponent<ReconnectProxy>();
        proxy->_WindowSymbolInitial.AddListener([&](const auto& w) { windows.push_back(w); });
    });
    Step();
    // row by row: row r, column c holds 1 + (r × 5 + c) mod 14
    std::vector<int32_t> rows(15);
    // Row-major index r × 5 + c becomes reel-major c × 3 + r. Index 5 (row 1, column 0, value 6)
    // therefore moves to 1, and index 1 (row 0, column 1, value 2) moves to 3.
    for (int i = 0; i < 15; ++i) rows[static_cast<size_t>(i)] = 1 + i % 14;
    auto reels = proxy->TransportArray(rows, 0);
    ASSERT_TRUE(reels);
    EXPECT_EQ((*reels)[1], rows[5]);  // reel 0, row 1
    EXPECT_EQ((*reels)[3], rows[1]);  // reel 1, row 0
    // One number short of 15 gives nullopt, not a partly filled window.
    EXPECT_FALSE(proxy->TransportArray(std::vector<int32_t>(14, 1), 0));

    Json lastRoll = {{"symbolRecord", {{"mg", {{"symbol", rows}}}}}};
    proxy->GameLastSpin(lastRoll);
    lastRoll["symbolRecord"]["mg"]["symbol"] = Json::array({1, 2, 3});
    proxy->GameLastSpin(lastRoll);
    // The short window still raises the event, with an empty list, so listeners hear of both
    // calls.
    ASSERT_EQ(windows.size(), 2u);
    ASSERT_EQ(windows[0].size(), 15u);
    // A rank is a single bit, symbol n being 1 << (n - 1): rows[5] is 6, which gives 32.
    EXPECT_EQ(windows[0][1].Rank, static_cast<SlotModule::SlotModule_SymbolRank>(1 << (rows[5] - 1)));
    EXPECT_TRUE(windows[1].empty());

    // a window whose attachment list is empty has no attachments: it is whole, and nothing is logged
    proxy->_ShowAttach = true;
    // The short window above may already have logged, so the count is taken here and compared, not
    // expected to be zero.
    const size_t logged = errors().size();
    lastRoll["symbolRecord"]["mg"] = {{"symbol", rows}, {"attach", Json::array()}};
    proxy->GameLastSpin(lastRoll);
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[2].size(), 15u);
    EXPECT_EQ(errors().size(), logged);
}

TEST_F(ReconnectProxyTest, ATitleHandsItsLastRollToItsNextSceneOnce) {
    const Json record = {{"bg_script", {{"bg3", 1}}}};
    ReconnectProxy::KeepLastRoll("9402", record);
    // Asking for another game returns nothing and leaves the kept roll in place for its own game.
    EXPECT_FALSE(ReconnectProxy::TakeLastRoll("9001"));  // another game's
    auto taken = ReconnectProxy::TakeLastRoll("9402");
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, record);
    // Taking removes the roll, so a second scene cannot replay it.
    EXPECT_FALSE(ReconnectProxy::TakeLastRoll("9402"));
    ReconnectProxy::KeepLastRoll("9402", Json::object());  // an empty record keeps nothing
    EXPECT_FALSE(ReconnectProxy::TakeLastRoll("9402"));
}

}  // namespace
