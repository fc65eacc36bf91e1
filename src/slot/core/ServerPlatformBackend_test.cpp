#include "slot/core/ServerPlatformBackend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "social/mail/FreeSpinGameProxy.h"

namespace {

class ServerPlatformBackendTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            backend = s.CreateObject("Platform")->AddComponent<ServerPlatformBackend>();
        });
        Step();
    }
    ServerPlatformBackend* backend = nullptr;
};

TEST_F(ServerPlatformBackendTest, TheSpinAnswersTotalsAndBalancesInSixtyFourBits) {
    struct Case {
        const char* name;
        const char* answer;
        int64_t totalWin, allTotalWin;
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
    backend->SetTotalWinScore(response);
    EXPECT_EQ(response->TotalScore, 3'000'000'000.0);
    EXPECT_EQ(response->PlayerScore, 5'000'000'400.0);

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
    auto* player = platform::SceneObject::Create("Player")->AddComponent<PlayerProxy>();
    player->Gold(105'000);
    player->Chip(3'000'000'000);
    backend->_OnPlayerChip.AddListener([](double v) { PlayerProxy::Instance()->Chip(v); });
    backend->_OnPlayerGold.AddListener([](double v) { PlayerProxy::Instance()->Gold(v); });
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
    box->SetFreeSpinBoxDataList(
        platform::Json::parse(R"([{"room":0,"gameId":"9001","bet":"min","remaining":2,"total":2}])"));
    box->SetShowRoomTypePlayListInfo(0);
    box->ClickUseFreeSpinByIndex(0);
    std::vector<int32_t> counts;
    game->_OnCurCount.AddListener([&](int32_t v) { counts.push_back(v); });

    backend->SetPlatformBackend(platform::Json::parse(R"({"playerData":{"chip":1,"freeSpinSet":[
        {"room":0,"gameId":"9001","bet":"min","remaining":1,"total":2},
        {"room":1,"gameId":"all","bet":"max","remaining":5,"total":5}]}})"));
    EXPECT_EQ(box->FreeSpinPlayInfoDic().size(), 2u);
    ASSERT_TRUE(box->CurUseFreeSpinInfo().has_value());
    EXPECT_EQ(box->CurUseFreeSpinInfo()->remaining, 1);
    EXPECT_EQ(counts, (std::vector<int32_t>{1}));

    // an answer without the set leaves the box as it is
    backend->SetPlatformBackend(platform::Json::parse(R"({"playerData":{"chip":1}})"));
    EXPECT_EQ(box->FreeSpinPlayInfoDic().size(), 2u);
    EXPECT_EQ(counts.size(), 1u);
}

}  // namespace
