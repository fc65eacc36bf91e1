/*
 * Feeds hand-written JSON answers to a ServerPlatformBackend and checks what it keeps, which
 * events it raises and what it changes in the player, the free-spin box and the social events
 * around it. Each test pushes answers through SetPlatformBackend, then reads the getters or the
 * lists its listeners filled. One backend usually takes many answers in a row, so the tests also
 * show what is cleared between answers and what is carried over. The order of the rows therefore
 * matters in some tables.
 */
#include "slot/core/ServerPlatformBackend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/RpcRequesterPrefab.h"
#include "slot/core/GlixPlusModuleProxy.h"
#include "slot/core/MachineExit.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "social/mail/FreeSpinGameProxy.h"

namespace {

// The pointers refer to components of the scene built in SetUp and are not owned here. A test that
// loads another scene must reassign the ones it goes on using, as the free-spin test does with
// backend.
class ServerPlatformBackendTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            player = s.CreateObject("Player")->AddComponent<PlayerProxy>();
            backend = s.CreateObject("Platform")->AddComponent<ServerPlatformBackend>();
            platform::SceneObject* hubObject = s.CreateObject("Hub");
            // Has to run before GetComponent below, which looks for the requester on this same
            // object.
            scenes::BuildRpcRequester(*hubObject);
            hub = hubObject->AddComponent<GlixPlusModuleProxy>();
            hub->_RpcRequester = hubObject->GetComponent<RpcRequester>();
            exit = s.CreateObject("Exit")->AddComponent<MachineExit>();
        });
        Step();
    }
    void TearDown() override {
        // The flag is static and outlives the scene. Without this reset, a test that ends with the
        // error scene raised would hand a true flag to the next one.
        RpcRequester::isChangeScene = false;
        EngineFixture::TearDown();
    }
    PlayerProxy* player = nullptr;
    ServerPlatformBackend* backend = nullptr;
    GlixPlusModuleProxy* hub = nullptr;
    MachineExit* exit = nullptr;
};

TEST_F(ServerPlatformBackendTest, TheSpinAnswersTotalsAndBalancesInSixtyFourBits) {
    struct Case {
        const char* name;
        const char* answer;
        int64_t totalWin, allTotalWin;
        // An empty optional and 0 are different results: empty means the player's own balance
        // stays in force, while 0 would be a real balance to write.
        std::optional<double> chip, gold;  // empty: the answer carried no such balance
    };
    const Case cases[] = {
        {"amounts above 32 bits", R"({"spinData":{"totalWin":5000000000,"allTotalWin":6000000000},
          "playerData":{"chip":9000000000.5,"gold":3000000000}})",
         5'000'000'000, 6'000'000'000, 9'000'000'000.5, 3'000'000'000},
        {"absent keys leave the cleared values", R"({"spinData":{"totalWin":20}})", 20, 0, {}, {}},
        {"null, empty and damaged values read as cleared, not -1",
         R"({"spinData":{"totalWin":null,"allTotalWin":"x"},"playerData":{"chip":"","gold":[1]}})",
         0,
         0,
         {},
         {}},
        {"parts that are no objects are skipped", R"({"spinData":[1],"playerData":"rich"})", 0, 0, {}, {}},
        {"numbers as text", R"({"spinData":{"allTotalWin":"250"},"playerData":{"gold":"12.5"}})", 0, 250, {}, 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects 99, so a value that survives clearing fails the comparison. In the second
        // row, for instance, Chip has to go from 99 to empty although the answer never mentions
        // it.
        backend->TotalWin(99);  // the last answer's values go first
        backend->Chip(99);
        backend->SetPlatformBackend(platform::Json::parse(c.answer));
        EXPECT_EQ(backend->TotalWin(), c.totalWin);
        EXPECT_EQ(backend->AllTotalWin(), c.allTotalWin);
        EXPECT_EQ(backend->Chip(), c.chip);
        EXPECT_EQ(backend->Gold(), c.gold);
    }
}

TEST_F(ServerPlatformBackendTest, TheScoreStepsTakeTheTotalAndTheBalances) {
    backend->SetPlatformBackend(platform::Json::parse(
        R"({"spinData":{"totalWin":100,"allTotalWin":3000000000},"playerData":{"chip":400,"gold":5000000000}})"));
    auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // The total comes from allTotalWin (3000000000), not from totalWin (100). The player's score
    // is the sum of both balances: 400 + 5000000000 = 5000000400.
    backend->SetTotalWinScore(response);
    EXPECT_EQ(response->TotalScore, 3'000'000'000.0);
    EXPECT_EQ(response->PlayerScore, 5'000'000'400.0);

    // One list collects all three events, so the comparison checks their order as well as their
    // values. The casts to int64_t drop the decimals that std::to_string prints for a double.
    std::vector<std::string> seen;
    backend->_OnPlayerChip.AddListener(
        [&](double v) { seen.push_back("chip " + std::to_string(static_cast<int64_t>(v))); });
    backend->_OnPlayerGold.AddListener(
        [&](double v) { seen.push_back("gold " + std::to_string(static_cast<int64_t>(v))); });
    backend->_ChipPoolFrameValue.AddListener(
        [&](double v) { seen.push_back("pool " + std::to_string(static_cast<int64_t>(v))); });
    backend->SetPlayerCredit();
    EXPECT_EQ(seen, (std::vector<std::string>{"chip 400", "gold 5000000000", "pool 0"}));
    seen.clear();
    backend->SetPlatformBackend(platform::Json::parse(R"({"playerData":{"chip":1}})"));
    backend->SetPlayerCredit();  // nothing won: no pool frame, and no gold the answer did not carry
    EXPECT_EQ(seen, (std::vector<std::string>{"chip 1"}));
}

TEST_F(ServerPlatformBackendTest, BalancesTheSpinAnswerLeavesOutKeepThePlayersHeldValues) {
    player->Gold(105'000);
    player->Chip(3'000'000'000);
    // These listeners write the raised balances back into the player. If SetPlayerCredit raised 0
    // for a balance the answer did not carry, the held 105000 or 3000000000 would be overwritten
    // and the checks below would fail.
    backend->_OnPlayerChip.AddListener([](double v) { PlayerProxy::Instance()->Chip(v); });
    backend->_OnPlayerGold.AddListener([](double v) { PlayerProxy::Instance()->Gold(v); });
    // Four ways to carry no balance: no playerData, an empty one, null entries and a null
    // playerData. Each must give the score from the held values, 3000000000 + 105000 = 3000105000.
    const char* answers[] = {
        R"({"spinData":{"totalWin":0,"allTotalWin":0}})",
        R"({"spinData":{"totalWin":0},"playerData":{}})",
        R"({"spinData":{"totalWin":0},"playerData":{"gold":null,"chip":null}})",
        R"({"spinData":{"totalWin":0},"playerData":null})",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        backend->SetPlatformBackend(platform::Json::parse(answer));
        auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        backend->SetTotalWinScore(response);
        EXPECT_EQ(response->PlayerScore, 3'000'105'000.0);
        backend->SetPlayerCredit();
        EXPECT_EQ(player->Gold(), 105'000);
        EXPECT_EQ(player->Chip(), 3'000'000'000);
    }
    // one balance carried: that one is written, the other kept
    backend->SetPlatformBackend(platform::Json::parse(R"({"playerData":{"gold":90000}})"));
    backend->SetPlayerCredit();
    EXPECT_EQ(player->Gold(), 90'000);
    EXPECT_EQ(player->Chip(), 3'000'000'000);
}

TEST_F(ServerPlatformBackendTest, ASpinAnswersFreeSpinSetRefillsTheBoxAndCountsTheEntryInUseDown) {
    FreeSpinBoxProxy* box = nullptr;
    FreeSpinGameProxy* game = nullptr;
    LoadScene([&](platform::Scene& s) {
        backend = s.CreateObject("Platform")->AddComponent<ServerPlatformBackend>();
        box = s.CreateObject("FreeSpinBoxProxy")->AddComponent<FreeSpinBoxProxy>();
        game = s.CreateObject("FreeSpinGameProxy")->AddComponent<FreeSpinGameProxy>();
    });
    Step();
    // The entry has to be in the box and chosen before the answer arrives, because the test is
    // about an entry already in use. It starts with 2 spins remaining.
    box->SetFreeSpinBoxDataList(
        platform::Json::parse(R"([{"room":0,"gameId":"9001","bet":"min","remaining":2,"total":2}])"));
    box->SetShowRoomTypePlayListInfo(0);
    box->ClickUseFreeSpinByIndex(0);
    std::vector<int32_t> counts;
    // Attached only after the entry was chosen, so counts holds just what the answers below raise.
    game->_OnCurCount.AddListener([&](int32_t v) { counts.push_back(v); });

    backend->SetPlatformBackend(platform::Json::parse(R"({"playerData":{"chip":1,"freeSpinSet":[
        {"room":0,"gameId":"9001","bet":"min","remaining":1,"total":2},
        {"room":1,"gameId":"all","bet":"max","remaining":5,"total":5}]}})"));
    // The answer's two entries replace the single one held before, and the entry in use is
    // followed into the new set: its remaining count goes from 2 to 1 and is raised once.
    EXPECT_EQ(box->FreeSpinPlayInfoDic().size(), 2u);
    ASSERT_TRUE(box->CurUseFreeSpinInfo().has_value());
    EXPECT_EQ(box->CurUseFreeSpinInfo()->remaining, 1);
    EXPECT_EQ(counts, (std::vector<int32_t>{1}));

    // an answer without the set leaves the box as it is
    backend->SetPlatformBackend(platform::Json::parse(R"({"playerData":{"chip":1}})"));
    EXPECT_EQ(box->FreeSpinPlayInfoDic().size(), 2u);
    EXPECT_EQ(counts.size(), 1u);
}

TEST_F(ServerPlatformBackendTest, TheSpinAnswersKeysLandInTheRecord) {
    using platform::Json;
    // the spin's kind
    const std::pair<const char*, const char*> kinds[] = {{"fg", "FreeGame"}, {"bg", "BonusGame"}, {"dg", "Gamble"},
                                                         {"mg", "Normal"},   {"", "Normal"},      {"xx", "Normal"}};
    for (const auto& [sent, kept] : kinds) {
        SCOPED_TRACE(sent);
        backend->SetPlatformBackend(Json{{"spinData", {{"randType", sent}}}});
        EXPECT_EQ(backend->RandType(), kept);
    }
    // With no spinData the kind is the empty string, which is not the "Normal" that an empty or
    // unknown randType gives.
    backend->SetPlatformBackend(Json{{"playerData", {{"lv", 3}}}});
    EXPECT_EQ(backend->RandType(), "");
    EXPECT_EQ(backend->FgRemainder(), 0);
    EXPECT_TRUE(backend->IsReconnect());

    // the smallest all-plate value since the last main-game spin
    struct Plate {
        const char* randType;
        int32_t allPlate, kept;
    };
    // The rows build on each other. The main-game spin starts at 7, the free game's 3 lowers it,
    // and 9 and 255 are larger and change nothing. The 0 is smaller but does not count as a value,
    // so 3 stays. The next main-game spin starts afresh at 9.
    const Plate plates[] = {{"mg", 7, 7}, {"fg", 3, 3}, {"fg", 9, 3}, {"fg", 255, 3}, {"fg", 0, 3}, {"mg", 9, 9}};
    for (const auto& p : plates) {
        backend->SetPlatformBackend(Json{{"spinData", {{"randType", p.randType}, {"allPlate", p.allPlate}}}});
        EXPECT_EQ(backend->MaxAllPlate(), p.kept) << p.randType << " " << p.allPlate;
    }

    // the dart's cell: the first 4 of "pokeAttach", else of the reel's attachments through "allowAttach"
    struct Dart {
        Json answer;
        int32_t cell;
    };
    // In the third row the 4 stands at index 2 of "attach", so the cell is where "allowAttach"
    // holds a 2. That is at 1 and at 3, and the later one wins, giving 3. Without "allowAttach"
    // the index of the 4 is itself the cell, as in the fourth row. In the last row the 2 must
    // still count as position 1 although the entry before it is unusable.
    const Dart darts[] = {
        {Json{{"pokeData", {{"pokeAttach", {0, 4, 4}}}}}, 1},
        {Json{{"pokeData", {{"pokeAttach", {0, 1}}}}}, 0},
        {Json{{"pokeData", {{"pokeStatus", true}}},
              {"spinData", {{"reel", {{"attach", {0, 0, 4, 0}}, {"allowAttach", {7, 2, 9, 2}}}}}}},
         3},
        {Json{{"pokeData", {{"pokeStatus", true}}}, {"spinData", {{"reel", {{"attach", {0, 4}}}}}}}, 1},
        // entries that no cell number can be are passed over (logged), the others keep their places
        {Json{{"pokeData", {{"pokeStatus", true}}},
              {"spinData",
               {{"reel",
                 {{"attach", {0, 0, 4, 0}},
                  {"allowAttach", Json::parse("[3000000000, 2, 1e300, -1e300, 9223372036854775808, 1e12]")}}}}}},
         1},
    };
    for (const auto& d : darts) {
        // No row expects -1, so even the 0 of the second row must have been written by the answer
        // and cannot be a leftover.
        backend->DartPokeIndex(-1);
        backend->SetPlatformBackend(d.answer);
        EXPECT_EQ(backend->DartPokeIndex(), d.cell) << d.answer.dump();
    }

    // lines and messages to pass on; what is no list is left out
    backend->SetPlatformBackend(
        Json{{"marquee", {"a", nullptr}}, {"realtimeMsg", Json::array()}, {"realtimeMsgBegin", {{{"type", "fg"}}}}});
    // A null line keeps its place as an empty string, an empty realtimeMsg list gives no text
    // rather than "[]", and the realtimeMsgBegin list is wrapped in an object under "data".
    EXPECT_EQ(backend->Marquee(), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(backend->RealTimeMsg(), "");
    EXPECT_EQ(Json::parse(backend->RealtimeFeatureGame()), (Json{{"data", {{{"type", "fg"}}}}}));
    backend->SetPlatformBackend(Json{{"marquee", "a line"}, {"realtimeMsg", {{"k", 1}}}});
    EXPECT_TRUE(backend->Marquee().empty());
    EXPECT_EQ(backend->RealTimeMsg(), "");

    // wins, jackpots, experience and dart scores above 32 bits
    backend->SetPlatformBackend(
        Json{{"spinData", {{"jpWin", 7000000000}, {"exp", 3000000000}}}, {"pokeData", {{"pokeScore", 4000000000}}}});
    EXPECT_EQ(backend->JpWin(), 7'000'000'000);
    EXPECT_EQ(backend->OnceSpinExp(), 3'000'000'000);
    EXPECT_EQ(backend->DartWinScore(), 4'000'000'000);

    // a paying player's credit goes to gold, another's to chip
    for (bool paid : {true, false}) {
        player->isPaid(paid);
        backend->Gold(0);
        backend->Chip(0);
        backend->UpdateCredit(100);
        EXPECT_EQ(paid ? backend->Gold() : backend->Chip(), 100);
    }
}

TEST_F(ServerPlatformBackendTest, ALevelUpPlaysItsPanelAndAnnouncesTheLevelReached) {
    using platform::Json;
    auto& social = platform::services::SocialAppEventsStandIn::Current();
    std::vector<int32_t> raised;
    backend->_OnLvUpgradeEvent.AddListener([&](int32_t lv) { raised.push_back(lv); });
    player->Level(49);
    // Events are counted from here, so any recorded earlier do not disturb the checks.
    const size_t before = social.appEvents().size();
    backend->SetPlatformBackend(Json{{"playerData", {{"lv", 50}, {"lvUpgrade", {{"gold", 5000}}}}}});
    ASSERT_EQ(social.appEvents().size(), before + 1);
    EXPECT_EQ(social.appEvents().back().name, "fb_level_up");
    // the level reached, not the one the player state still holds
    EXPECT_EQ(social.appEvents().back().valueToSum, 50.0f);
    EXPECT_EQ(social.appEvents().back().parameters, (Json{{"LEVEL", 50}}));
    // An upgrade to level 49 still raises the panel's event but announces nothing. The null
    // lvUpgrade after it raises neither, which is why raised ends as 50, 49.
    backend->SetPlatformBackend(Json{{"playerData", {{"lv", 49}, {"lvUpgrade", {{"gold", 10}}}}}});
    EXPECT_EQ(social.appEvents().size(), before + 1);
    backend->SetPlatformBackend(Json{{"playerData", {{"lv", 51}, {"lvUpgrade", nullptr}}}});
    EXPECT_EQ(raised, (std::vector<int32_t>{50, 49}));
}

TEST_F(ServerPlatformBackendTest, TheClientCountingTwoFreeGamesMoreThanTheServerRestartsTheGame) {
    using platform::Json;
    struct Case {
        const char* name;
        int32_t client, server;
        bool exiting, errorScene;
    };
    // The error scene needs a client count at least 2 above the server's, and a machine that is
    // not being left: 5 against 4 passes, 6 against 4 does not. In 32 bits, 2147483647 - (-2)
    // would wrap to -2147483647 and look like fewer, while -2 - 2147483647 would wrap to
    // 2147483647 and raise the scene wrongly.
    const Case cases[] = {
        {"one more: taken over silently", 5, 4, false, false},
        {"fewer: taken over", 2, 4, false, false},
        {"two more: the error scene", 6, 4, false, true},
        {"two more while leaving the machine", 6, 4, true, false},
        // counts at the ends of 32 bits are compared whole, not wrapped
        {"the end of 32 bits against -2", 2147483647, -2, false, true},
        {"-2 against the end of 32 bits", -2, 2147483647, false, false},
        {"the start of 32 bits against the end", INT32_MIN, INT32_MAX, false, false},
        {"the end of 32 bits against the start", INT32_MAX, INT32_MIN, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row, since a row that raises the flag would otherwise decide the result
        // of the rows after it.
        RpcRequester::isChangeScene = false;
        exit->_IsSlotExit = c.exiting;
        backend->FgClientCurrentCount(c.client);
        backend->SetPlatformBackend(Json{{"spinData", {{"randType", "fg"}, {"fgRemainder", c.server}}}});
        // The server's count is taken over in each row, also when the error scene is raised.
        EXPECT_EQ(backend->FgClientCurrentCount(), c.server);
        EXPECT_EQ(RpcRequester::isChangeScene, c.errorScene);
    }
}

}  // namespace
