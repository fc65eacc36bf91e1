#include "slot/present/bonus/WheelGameController.h"

#include <gtest/gtest.h>

#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/flow/bonus/WheelGame.h"

namespace {

using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

class WheelGameControllerTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Game")->AddComponent<GameProxy>();
            controller = s.CreateObject("Wheel")->AddComponent<WheelGameController>();
            controller->InBonusGameCallAPI = true;
        });
        Step();
        game = GameProxy::Instance();
    }
    WheelGameController* controller = nullptr;
    GameProxy* game = nullptr;
};

TEST_F(WheelGameControllerTest, RoundsAreCreditedAndAskedForUntilTheExitsUseThemUp) {
    auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SlotModule_FeatureGameResult feature;
    feature.FeatureID = 2;
    feature.PlayTimes = 3;
    spin->FeatureGameResult = {feature};
    spin->Bet = 180;
    spin->CurrentScore = 10;
    game->SlotModule_Response(spin);
    std::vector<int32_t> times;
    controller->_OnTimes.AddListener([&](int32_t v) { times.push_back(v); });
    int asks = 0, finished = 0;
    controller->_GetBonusSpinAPI.AddListener([&](const Bonus&) { ++asks; });
    controller->_OnFinish.AddListener([&](const Bonus&) { ++finished; });
    controller->Initialize();
    // the wheel counts the round in play among those left
    EXPECT_EQ(game->BonusGameTotalCount(), 3);
    EXPECT_EQ(game->BonusGameCurrentCount(), 3);
    EXPECT_EQ(times, std::vector<int32_t>{3});
    Step();
    EXPECT_EQ(asks, 1);
    // a round that won 120 is credited to the main result at the next step, which starts clean
    const Bonus record = game->SlotModule_BonusGameResponse();
    record->CurrentScore = 120;
    record->WheelResultData.Win = 120;
    controller->CheckNextResult(record);
    EXPECT_DOUBLE_EQ(spin->CurrentScore, 130);
    EXPECT_EQ(record->CurrentScore, 0);
    EXPECT_EQ(record->WheelResultData.Win, 0);
    EXPECT_EQ(asks, 2);
    // exits use the rounds up: the next step ends the game
    game->BonusGameCurrentCount(0);
    controller->CheckNextResult(record);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(asks, 2);
}

TEST_F(WheelGameControllerTest, TheMethodTableServesItsFirstCallOnceThenByRoundsLeft) {
    controller->_callApiByMethodNames = {{-1, false, "A"}, {2, false, "B"}, {0, true, "C"}};
    EXPECT_EQ(controller->ChooseMethodName(2), "C");
    EXPECT_EQ(controller->ChooseMethodName(2), "B");
    EXPECT_EQ(controller->ChooseMethodName(1), "A");
    controller->_callApiByMethodNames = {{2, false, "B"}};
    EXPECT_EQ(controller->ChooseMethodName(1), std::nullopt);
}

// The wheel scene of a game whose rounds came stored with its feature: the store, the controller on the
// stored rounds and the producer that reads each one.
class StoredWheelRoundsTest : public slot_test::SlotCoreFixture {
  protected:
    void OpenScene(bool wheel) {
        BuildMachine([this, wheel](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Game")->AddComponent<GameProxy>();
            storage = s.CreateObject("Storage")->AddComponent<GameProxyStorage>();
            if (!wheel) return;
            controller = s.CreateObject("Wheel")->AddComponent<WheelGameController>();
            controller->InBonusGameCallAPI = false;
            producer = s.CreateObject("Producer")->AddComponent<SlotModule::WheelPayTableProducer>();
            auto outer = slot_test::NumberTable();
            outer->_ServerSymbolRank.push_back({"20", SlotModule::SlotModule_SymbolRank::Exit});
            producer->_outerSymbolRankParameter = outer;
            producer->_MaxWaitSeconds = 1;
        });
        Step();
        if (!wheel) return;
        engine->_GameSlotType = SlotModule::SlotType::BonusGame;
        engine->_OnBonusGameRawData.AddListener([this](const std::string& d) { producer->GenerateRawData(d); });
        controller->_OnPlay.AddListener([this](const Bonus& b) { producer->Play(b); });
        producer->_OnBonusResponse.AddListener([this](const Bonus& b) { wins.push_back(b->WheelResultData.Win); });
        producer->_OnFail.AddListener([this](const Bonus&) { wins.push_back(-1); });
    }
    GameProxyStorage* storage = nullptr;
    WheelGameController* controller = nullptr;
    SlotModule::WheelPayTableProducer* producer = nullptr;
    std::vector<int64_t> wins;
};

TEST_F(StoredWheelRoundsTest, StoredRoundsReplayInOrderAcrossTheSceneChangeAndARestart) {
    // the main scene keeps the feature's rounds; the wheel scene's store takes them up
    OpenScene(false);
    storage->SetBonusGameResult(R"([{"outer_obj": 3, "outer_win": 40, "win": 40, "times": 1},
        {"outer_obj": 5, "outer_win": 6000000000, "win": 6000000000, "times": 1},
        {"outer_obj": 20, "win": 0, "times": 0}])");
    OpenScene(true);
    auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SlotModule_FeatureGameResult feature;
    feature.FeatureID = 2;
    feature.PlayTimes = 1;
    spin->FeatureGameResult = {feature};
    GameProxy::Instance()->SlotModule_Response(spin);
    controller->Initialize();
    Step();
    Step();
    EXPECT_EQ(wins, std::vector<int64_t>{40});
    EXPECT_EQ(storage->BonusGameIndex(), 1);

    // the app goes away after the first round: the game goes on with the second, then the exit
    OpenScene(true);
    wins.clear();
    EXPECT_EQ(storage->BonusGameIndex(), 1);
    GameProxy::Instance()->BonusGameCurrentCount(1);
    auto resumed = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    for (int round = 0; round < 2; ++round) {
        controller->CheckNextResult(resumed);
        Step();
        Step();
    }
    EXPECT_EQ(wins, (std::vector<int64_t>{6000000000LL, 0}));
    EXPECT_EQ(resumed->WheelResultData.OuterObj, SlotModule::SlotModule_SymbolRank::Exit);
    // none left: the round fails after the producer's wait, so the game ends with its total
    controller->CheckNextResult(resumed);
    Advance(1.2);
    EXPECT_EQ(wins.back(), -1);
}

}  // namespace
