#include "slot/present/score/HighScoreEffectManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/PayTable.h"

namespace {

TEST(HighScoreEffectManagerTest, TheWinsMultipleIsCutIntoStagesAtTheGates) {
    const std::vector<HighScoreStruct> gates = {{10, 20, 5}, {20, 50, 10}, {50, 0, 20}};
    struct Case {
        const char* name;
        double bet, win;
        std::vector<ScoreTimesStruct> stages;
    };
    const std::vector<Case> cases = {
        {"two stages, below the third gate", 100, 3500, {{10.0001, 2000, 2}, {35, 3500, 1.5}}},
        {"exactly at a stage's top", 100, 2000, {{10.0001, 2000, 2}, {20, 2000, 0}}},
        {"open-ended last stage", 100, 7000, {{10.0001, 2000, 2}, {20.0001, 5000, 3}, {70, 7000, 1}}},
        {"below the first gate", 100, 900, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stages = HighScoreEffectManager::Stages(gates, c.win / c.bet, c.bet, c.win);
        ASSERT_EQ(stages.size(), c.stages.size());
        for (size_t k = 0; k < stages.size(); ++k) {
            EXPECT_DOUBLE_EQ(stages[k].scoreTimesGate, c.stages[k].scoreTimesGate);
            EXPECT_DOUBLE_EQ(stages[k].destinationScore, c.stages[k].destinationScore);
            EXPECT_DOUBLE_EQ(stages[k].duration, c.stages[k].duration);
        }
    }
    // a gate that counts no multiples per second ends its stage at once instead of never
    const auto still = HighScoreEffectManager::Stages({{0, 0, 0}}, 5, 100, 500);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].duration, 0);
}

class HighScorePlayTest : public platform::testing::EngineFixture {};

TEST_F(HighScorePlayTest, TheWinsMultipleOfTheBetIsRaisedWholeAndNeverCastBeyondItsRange) {
    LoadScene([](platform::Scene&) {
        platform::SceneObject* services = platform::SceneObject::Create("Services");
        services->AddComponent<PlayerProxy>();
        services->AddComponent<PayTable>()->SlotModule_Bets({{{100, 1}}});
    });
    Step();
    auto* manager = platform::SceneObject::Create("HighScore")->AddComponent<HighScoreEffectManager>();
    std::vector<int32_t> multiples;
    manager->_PlayStartEffect.AddListener([&](int32_t m) { multiples.push_back(m); });
    const struct {
        int32_t subBet;
        double win;
        std::optional<int32_t> multiple;
    } cases[] = {
        {0, 3500, 35},
        {0, 3549.9, 35},
        {1, 3e9, INT32_MAX},  // past 32 bits: the largest
        {1, -3e9, INT32_MIN},
        {1, 1e300, std::nullopt},  // beyond 64 bits: none
        {1, -1e300, std::nullopt},
        {5, 1e300, 0},  // no bet: no multiple
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        multiples.clear();
        PlayerProxy::Instance()->_Setting.ChildBetLevel[0] = c.subBet;
        PlayerProxy::Instance()->_PlayerMachineInfo.Room = 0;
        manager->Play(c.win, false);
        EXPECT_EQ(multiples, c.multiple ? std::vector<int32_t>{*c.multiple} : std::vector<int32_t>{});
    }
}

}  // namespace
