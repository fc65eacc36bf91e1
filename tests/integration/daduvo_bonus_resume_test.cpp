// DaduvoRerozIdar's bonus choice left before its bonus was played: the main spin wins the choice
// "DaduvoRerozIdar_Select" and the client stops there, then again in bonus A before its pick. The bonus is
// one server step, so nothing of it is won before that step: at each next start the entry's last roll
// (the spin that won the choice, "choose", one bonus game left) brings the player back to the choice,
// whose bonus A, picked, asks its one step; the step is served and paid once and the main game comes back
// with the server's credit.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "scenes/SlotTitleScene.h"
#include "titles/pick_wheel/BeansFishingScenes.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BonusGameA.h"
#include "titles/pick_wheel/PickWheelScenes.h"

namespace {

using platform::Json;

class DaduvoBonusResumeTest : public glix::integration::LobbyClientTest {
  protected:
    double ServerCredit() const {
        const Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    Json Steps() const {
        return glix::integration::Control("GET", "/__control/titles/pick_wheel?uid=" + uid_, Json())["steps"];
    }
    void RestartIntoTheChoice() {
        StartOnTheFolder();
        StartAtBoot();
        ASSERT_TRUE(StepUntil([&] {
            return ActiveScene() == scenes::kDaduvoRerozIdarSelectScene || ActiveScene() == "Lobby" ||
                   ActiveScene() == scenes::kDaduvoRerozIdarScene;
        }));
        ASSERT_EQ(ActiveScene(), scenes::kDaduvoRerozIdarSelectScene);
        ASSERT_TRUE(StepUntil([&] { return engine_->Find("Canvas/SelectGame/Choice0") != nullptr; }));
    }
    void ChooseBonusA() {
        ASSERT_TRUE(Tap("Canvas/SelectGame/Choice0"));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDaduvoRerozIdarBonusAScene; }));
        ASSERT_TRUE(StepUntil([&] { return engine_->Find("Canvas/BonusA/Item2") != nullptr; }));
    }
};

TEST_F(DaduvoBonusResumeTest, AChoiceLeftTwiceBeforeItsBonusComesBackAndItsOneStepIsPaidOnce) {
    UseOwnDataFolder("daduvo-bonus-resume");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/titles/pick_wheel",
                               Json{{"uid", uid_}, {"gameId", "9401"}, {"answers", {{{"bonus", true}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9401", scenes::kDaduvoRerozIdarScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDaduvoRerozIdarSelectScene; }));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("Canvas/SelectGame/Choice0") != nullptr; }));
    const double beforeBonus = ServerCredit();  // the spin's bet is taken

    ASSERT_NO_FATAL_FAILURE(RestartIntoTheChoice());
    ASSERT_NO_FATAL_FAILURE(ChooseBonusA());
    ASSERT_NO_FATAL_FAILURE(RestartIntoTheChoice());
    ASSERT_NO_FATAL_FAILURE(ChooseBonusA());
    ASSERT_TRUE(StepUntil([&] {
        Tap("Canvas/BonusA/Item2");
        return SlotModule::DaduvoRerozIdar_BonusGameAPlayer::Instance()->ClickIndex() >= 0;
    }));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDaduvoRerozIdarScene; }, std::chrono::seconds(60)));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }, std::chrono::seconds(60)));
    const Json steps = Steps();
    ASSERT_EQ(steps.size(), 1u);
    const double win = steps[0]["win"];
    EXPECT_GT(win, 0);
    EXPECT_DOUBLE_EQ(ServerCredit(), beforeBonus + win);
    EXPECT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == ServerCredit(); },
                          std::chrono::seconds(10)));
}

}  // namespace
