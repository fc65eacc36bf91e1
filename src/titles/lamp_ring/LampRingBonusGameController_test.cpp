/*
 * Checks how a spin result is turned into the start of a bonus. Each case builds a machine with a
 * player, a game state and a controller, hands the controller a spin, then reads the stored bonus
 * response and the counts back from the game state. A log shared by two listeners shows the order
 * of set-up and first step.
 */
#include "titles/lamp_ring/LampRingBonusGameController.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"

namespace {

using namespace SlotModule;

class LampRingControllerTest : public slot_test::SlotCoreFixture {};

TEST_F(LampRingControllerTest, TheBonusTakesTheSpinsSourceAndBetAndKeepsARunningCount) {
    struct Case {
        const char* name;
        BackendType spinSource;
        int32_t currentBefore;
        BackendType bonusSource;
        int32_t currentAfter;
    };
    // The client-random case expects Server although the controller copies no source for it: that
    // is the value a new bonus response starts with.
    const Case cases[] = {
        {"a server spin", BackendType::Server, 0, BackendType::Server, 4},
        {"a local-engine spin", BackendType::Dll, 0, BackendType::Dll, 4},
        {"a client-random spin takes the server's steps", BackendType::Clinet, 0, BackendType::Server, 4},
        {"a count already running is kept", BackendType::Server, 3, BackendType::Server, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DozevUvoradBonusGameController* controller = nullptr;
        GameProxy* game = nullptr;
        BuildMachine([&](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            controller = s.CreateObject("Controller")->AddComponent<DozevUvoradBonusGameController>();
        });
        Step();
        game->BonusGameCurrentCount(c.currentBefore);
        std::vector<std::string> log;
        controller->_OnInit.AddListener([&](const auto& b) { log.push_back("init " + std::to_string(int(b->Bet))); });
        controller->GetBonusSpinAPI.AddListener([&](const auto&) { log.push_back("server step"); });
        auto spin = std::make_shared<SlotModule_SlotsResponse>();
        spin->_ResponseType = c.spinSource;
        spin->Bet = 900;
        // The winning entry sits at index 1 with 5 plays, so a controller that read entry 0 would
        // miss the total of 5.
        spin->FeatureGameResult.resize(2);
        spin->FeatureGameResult[1].PlayTimes = 5;
        spin->FeatureGameResultIndex = 1;
        controller->Initialize(spin);
        const auto& bonus = game->SlotModule_BonusGameResponse();
        ASSERT_TRUE(bonus);
        EXPECT_EQ(bonus->_ResponseType, c.bonusSource);
        EXPECT_EQ(bonus->Bet, 900);
        EXPECT_EQ(game->BonusGameTotalCount(), 5);
        EXPECT_EQ(game->BonusGameCurrentCount(), c.currentAfter);
        EXPECT_EQ(log.at(0), "init 900");
        // Compares two truths: a server step directly follows the init entry exactly when the
        // bonus source is Server. For the local engine both sides must be false.
        EXPECT_EQ(log.size() == 2 && log[1] == "server step", c.bonusSource == BackendType::Server);
    }
}

}  // namespace
