#include "slot/present/bonus/WheelGameController.h"

#include <gtest/gtest.h>

#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"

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

}  // namespace
