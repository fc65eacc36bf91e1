// The pachi sample washes its big wins into the control panel's win counter (which shows the win alone)
// at a pace of its rooms' factor: the effect comes from the scene's pool, counts, and goes back when the wash is over.
// The sample's bet panel names the room the player sits in.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SlotBetControls.h"
#include "slot/present/hud/MainGameControl.h"
#include "slot/present/score/GlobalHighScoreEffect.h"

namespace {

class SlotBigWinWashTest : public glix::integration::LobbyClientTest {};

TEST_F(SlotBigWinWashTest, ThePachiSamplesBigWinIsWashedIntoTheWinCounterAndItsEffectGoesBack) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(
        EnterByTile(std::string(scenes::kSampleLocalGameId), std::string(scenes::kSampleLocalGame)));
    engine_->LoadScene(std::string(scenes::kSamplePachiGame));
    engine_->Step();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == std::string(scenes::kSamplePachiGame); }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));

    auto* wash = engine_->FindComponent<HighScoreEffectPlayer>("Canvas/Players/HighScoreWashPlayer");
    auto* win = engine_->FindComponent<DoubleCounter>("Canvas/ControlPanel/Win");
    ASSERT_NE(wash, nullptr);
    ASSERT_NE(win, nullptr);
    const double bet = PlayerProxy::Instance()->CurrentBet();
    ASSERT_GT(bet, 0);
    wash->Play(20 * bet, false);
    // without its effect in the pool the player would have ended at once
    ASSERT_TRUE(wash->isBigWinState());
    // 20 bets at 10 bets a second: about two seconds, well inside the bound
    ASSERT_TRUE(StepUntil([&] { return !wash->isBigWinState(); }, std::chrono::seconds(30)));
    // the win counter shows this win alone
    EXPECT_DOUBLE_EQ(win->GetCurrentValue(), 20 * bet);
    // a second win reuses the pooled effect with none of the first one's listeners
    wash->Play(10 * bet, false);
    ASSERT_TRUE(wash->isBigWinState());
    ASSERT_TRUE(StepUntil([&] { return !wash->isBigWinState(); }, std::chrono::seconds(30)));
    EXPECT_DOUBLE_EQ(win->GetCurrentValue(), 10 * bet);
}

}  // namespace

namespace {

TEST_F(SlotBigWinWashTest, TheBetPanelNamesTheRoomThePlayerSitsIn) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotBetText));
    ASSERT_TRUE(StepUntil([&] {
        auto* room = engine_->FindComponent<platform::Text>(std::string("Canvas/") + scenes::kSlotBetPanel + "/Room");
        return room && room->sceneObject()->activeInHierarchy() && !room->text().empty();
    }));
    const int32_t room = PlayerProxy::Instance()->GetPlayerMachineInfo().Room;
    EXPECT_EQ(engine_->FindComponent<platform::Text>(std::string("Canvas/") + scenes::kSlotBetPanel + "/Room")->text(),
              "Room " + std::to_string(room + 1));
    auto* frame = engine_->FindComponent<MainGameControl>(std::string("Canvas/") + scenes::kSlotBetPanel);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isOpen());
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
