// VadovAdizi's free wheel spins: a round whose lamp is the all-wild symbol makes up to three free spins,
// each to a grid of the server's lamp with its own prize; any other round, a short row or a lamp no grid
// shows ends them.
#include "classic_slot/wheel/FreeWheelProcessing.h"

#include <gtest/gtest.h>

#include <memory>

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

// A "1009" ring of four grids (Seven, Five, Seven, Lucky); Seven pays 5 times the bet per window cell of
// its rank, Five is a free-game grid of value 5.
class FreeWheelTest : public platform::testing::EngineFixture {
  protected:
    void Build(const std::string& gameId) {
        mary = std::make_shared<MaryParameter>();
        const SymbolRank ring[] = {SymbolRank::Seven, SymbolRank::Five, SymbolRank::Seven, SymbolRank::Lucky};
        for (int32_t g = 0; g < 4; ++g) mary->_IndexAndPosition.push_back({ring[g], {0, 0}, g, ""});
        WheelSymbolIdentity seven, five;
        seven._Rank = SymbolRank::Seven;
        seven._Reflection = {ReflectionType::WinPrize, 5, 0};
        five._Rank = SymbolRank::Five;
        five._Reflection = {ReflectionType::FreeGame, 5, 0};
        mary->_SymbolIdentities = {seven, five};
        auto keys = std::make_shared<SymbolRankParameter>();
        keys->_ServerSymbolRank = {
            {"7", SymbolRank::Seven}, {"5", SymbolRank::Five}, {"9", SymbolRank::Nine}, {"W", SymbolRank::WildAll}};
        LoadScene([this, gameId, keys](platform::Scene& s) {
            auto* slots = s.CreateObject("Slots")->AddComponent<WheelSlotsMachine>();
            auto id = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>();
            id->GameId(gameId);
            slots->_SlotModule_SlotMachineParameter = id;
            bonus = s.CreateObject("Bonus")->AddComponent<BonusGameProxy>();
            free = s.CreateObject("Free")->AddComponent<FreeWheelProcessing>();
            free->_SymbolRankParameter = keys;
            free->_maryParameter = mary;
        });
        Step();
        bonus->ClearAll();
        free->_OnSpin.AddListener([this](const std::shared_ptr<WheelResponse>& r) { spins.push_back(*r); });
        free->_OnStop.AddListener([this](const std::shared_ptr<WheelResponse>&) { ++stops; });
    }
    // One round: its lamp, the free spins' lamps and their prizes, and the round's whole prize.
    void Round(const std::string& lamp, std::vector<std::string> wild, std::vector<double> prizes, double win) {
        FruitData row;
        row.curLamp = lamp;
        row.curLampWild = std::move(wild);
        for (double p : prizes) row.lampPrize.push_back({"1", "0", 0, 0, p});
        row.win = win;
        auto& data = bonus->VadovAdiziBonusGameData();
        data.data = {row};
        data.WildDataIndex = -1;
        bonus->NowBonusGameIndex(0);
    }

    std::shared_ptr<MaryParameter> mary;
    platform::Ref<BonusGameProxy> bonus;
    platform::Ref<FreeWheelProcessing> free;
    std::vector<WheelResponse> spins;
    int stops = 0;
};

TEST_F(FreeWheelTest, AnAllWildRoundMakesThreeFreeSpinsToTheServersLampsThenStops) {
    Build("1009");
    Round("W", {"7", "5", "7"}, {300, 40, 60}, 900);
    auto record = std::make_shared<WheelResponse>();
    record->TotalScore = 200;
    for (int k = 0; k < 4; ++k) free->Spin(record);
    ASSERT_EQ(spins.size(), 3u);
    EXPECT_EQ(stops, 1);
    const std::vector<SymbolRank> lamps = {SymbolRank::Seven, SymbolRank::Five, SymbolRank::Seven};
    double total = 200;
    const double prizes[] = {300, 40, 60};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int32_t grid = spins[k].WindowFreeTargetIndex;
        ASSERT_GE(grid, 0);
        EXPECT_EQ(mary->_IndexAndPosition[static_cast<size_t>(grid)].Rank, lamps[k]);
        EXPECT_EQ(spins[k].WindowTargetIndex, grid);
        total += prizes[k];
        EXPECT_EQ(spins[k].TotalScore, total);  // 200 before the first, 500 after it
        EXPECT_EQ(spins[k].ServerTotalScore, 900);
    }
    EXPECT_EQ(bonus->VadovAdiziBonusGameData().WildDataIndex, 2);
}

TEST_F(FreeWheelTest, OtherRoundsShortRowsUnknownLampsAndOtherGamesEndTheFreeSpins) {
    struct Case {
        const char* game;
        std::string lamp;
        std::vector<std::string> wild;
        std::vector<double> prizes;
        size_t spins;
    };
    const Case cases[] = {
        {"1009", "7", {"7", "7", "7"}, {1, 1, 1}, 0},  // not the all-wild lamp
        {"1009", "W", {"7"}, {1, 1, 1}, 1},            // a row of one free-spin lamp
        {"1009", "W", {"7", "7", "7"}, {1, 1}, 2},     // prizes for two free spins only
        {"1009", "W", {"7", "9", "7"}, {1, 1, 1}, 1},  // the second lamp is on no grid
        {"1004", "W", {"7", "7", "7"}, {1, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.lamp);
        Build(c.game);
        Round(c.lamp, c.wild, c.prizes, 0);
        auto record = std::make_shared<WheelResponse>();
        for (int k = 0; k < 4 && stops == 0; ++k) free->Spin(record);
        EXPECT_EQ(spins.size(), c.spins);
        EXPECT_EQ(stops, 1);
        spins.clear();
        stops = 0;
    }
}

TEST_F(FreeWheelTest, AFreeSpinsPrizeCountsTheWindowCellsOfItsRankForCoinGridsOnly) {
    const std::vector<SymbolAndAttachementRank> window = {
        {SymbolRank::Seven, {}}, {SymbolRank::Five, {}}, {SymbolRank::Seven, {}}, {SymbolRank::Seven, {}}};
    Build("1009");
    // grid 2 is a Seven: 5 × 3 cells × bet 100; grid 1 a free-game grid of value 5
    const auto coin =
        FreeWheelProcessing::GetMaryPrize(mary->SymbolIdentities(), mary->IndexAndPosition(), 2, window, 100);
    EXPECT_EQ(coin.Rank, SymbolRank::Seven);
    EXPECT_EQ(coin.GridIndex, 2);
    EXPECT_EQ(coin.MaryPrize.Value, 1500);
    const auto other =
        FreeWheelProcessing::GetMaryPrize(mary->SymbolIdentities(), mary->IndexAndPosition(), 1, window, 100);
    EXPECT_EQ(other.MaryPrize.Type, ReflectionType::FreeGame);
    EXPECT_EQ(other.MaryPrize.Value, 5);
}

}  // namespace
