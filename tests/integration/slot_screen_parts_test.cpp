// The sample machine's small screen parts, played through its screen: the top panel names its state and
// the player's VIP level, the information menu slides out and opens the FAQ in the player's language, the
// guide finger slides to the spin button and goes with the first tap, the background hurries a spin's
// reels and ends a win's count, and the hall panel offers the rooms the player's level opens and seats the player in the one tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LobbyClientTest.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/state/SystemProxy.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SampleOutFrame.h"
#include "scenes/SampleScreenParts.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/hud/InfoMenuButton.h"
#include "slot/present/hud/TopPanelStatus.h"

namespace {

class SlotScreenPartsTest : public glix::integration::LobbyClientTest {
  protected:
    static std::string At(const std::string& path) { return "Canvas/" + path; }
    platform::Text* TextAt(const std::string& path) { return engine_->FindComponent<platform::Text>(At(path)); }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(At(path));
        return o && o->activeInHierarchy();
    }
};

TEST_F(SlotScreenPartsTest, TheTopPanelTheInfoMenuAndTheGuideFingerPlayOnTheSampleScreen) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    const std::string top = scenes::kSampleTopPanel;

    // ---- the top panel ----
    auto* status = engine_->FindComponent<TopPanelStatus>(At(top));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->TopPanelState(), eTopPanelState::eMainGame);
    EXPECT_EQ(TextAt(top + "/State")->text(), "Main game");
    EXPECT_EQ(TextAt(top + "/VIP/Name")->text(), "VIP " + std::to_string(PlayerProxy::Instance()->Vip()));
    PlayerProxy::Instance()->Vip(PlayerProxy::Instance()->Vip() + 1);
    EXPECT_EQ(TextAt(top + "/VIP/Name")->text(), "VIP " + std::to_string(PlayerProxy::Instance()->Vip()));
    auto* icon = engine_->FindComponent<platform::Image>(At(top + "/GameIcon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->name(), "GameSmallIcon_9001");

    // ---- the information menu: it slides out below its button, and its FAQ opens in the language ----
    const std::string menu = scenes::kSampleInfoMenu;
    auto* info = engine_->FindComponent<InfoMenuButton>(At(scenes::kSampleInfoButton));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(Shown(menu));
    const float closedY = engine_->Find(At(menu))->transform()->localPosition().y;
    ASSERT_TRUE(Tap(At(scenes::kSampleInfoButton)));
    ASSERT_TRUE(StepUntil([&] { return info->OnSelect() && !info->OnMoving(); }));
    EXPECT_TRUE(Shown(menu));
    EXPECT_LT(engine_->Find(At(menu))->transform()->localPosition().y, closedY);
    ASSERT_TRUE(Tap(At(menu + "/FAQ")));
    ASSERT_FALSE(platform::Application::openedUrls().empty());
    EXPECT_EQ(platform::Application::openedUrls().back(),
              "https://example.com/faq?app=glixslots&lang=" + SystemProxy::Instance()->LanguageCode());
    ASSERT_TRUE(Tap(At(menu + "/Messenger")));
    EXPECT_EQ(platform::Application::openedUrls().back(), "https://example.com/messenger");
    // a second tap closes it; it is back in its place for the next opening
    ASSERT_TRUE(Tap(At(scenes::kSampleInfoButton)));
    EXPECT_FALSE(Shown(menu));
    ASSERT_TRUE(StepUntil([&] { return !info->OnSelect() && !info->OnMoving(); }));
    EXPECT_FLOAT_EQ(engine_->Find(At(menu))->transform()->localPosition().y, closedY);

    // ---- the guide finger reaches the spin button's side, and the first spin closes it ----
    platform::SceneObject* finger = engine_->Find(At(scenes::kSampleGuideFinger));
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->activeSelf());
    const float endY = engine_->Find(At("GuideFingerEnd"))->transform()->position().y;
    ASSERT_TRUE(StepUntil([&] { return finger->transform()->position().y == endY; }, std::chrono::seconds(10)));
    // ---- a tap on the reels' background while no spin's result is in play ends the count of the win at
    // once (once a spin's result is in play, the game counts as spinning, and a tap hurries the reels) ----
    auto* win = engine_->FindComponent<DoubleCounter>(At("ControlPanel/Win"));
    ASSERT_NE(win, nullptr);
    ASSERT_FALSE(SceneCheck::CheckIsSlotSpinningState(true));
    win->Duration(30);
    win->Play(win->Value() + 1000);
    ASSERT_TRUE(win->IsCounting());
    ASSERT_TRUE(Tap(At(scenes::kSampleBackground)));
    ASSERT_TRUE(StepUntil([&] { return !win->IsCounting(); }, std::chrono::seconds(5)));
    // ---- a tap on the reels' background during the spin hurries its reels, for that spin only ----
    auto* spin = platform::Object::FindObjectOfType<SpinPlayer>();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(Tap(At(scenes::kSlotTitleSpinButton)));
    EXPECT_FALSE(finger->activeSelf());
    ASSERT_TRUE(SceneCheck::CheckIsSlotSpinningState(true));
    ASSERT_TRUE(Tap(At(scenes::kSampleBackground)));
    EXPECT_TRUE(spin->Skip());
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    EXPECT_FALSE(spin->Skip());
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(SlotScreenPartsTest, TheHallPanelOpensTheRoomsOfThePlayersLevelAndSeatsThePlayer) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    const std::string hall = scenes::kSampleHallPanel;
    // the hall button names the hall the player sits in
    EXPECT_FALSE(TextAt(std::string(scenes::kSampleHallButton) + "/Label")->text().empty());
    EXPECT_FALSE(Shown(hall));
    ASSERT_TRUE(Tap(At(scenes::kSampleHallButton)));
    ASSERT_TRUE(Shown(hall));
    // a new player's level opens the first room only; the focus marks the room the player sits in
    auto* first = engine_->FindComponent<platform::Button>(At(hall + "/Room1"));
    auto* second = engine_->FindComponent<platform::Button>(At(hall + "/Room2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Shown(hall + "/Room1"));
    EXPECT_TRUE(first->IsInteractable());
    EXPECT_FALSE(second->IsInteractable());
    EXPECT_TRUE(Shown(hall + "/Focus1"));
    EXPECT_FALSE(Shown(hall + "/Focus2"));
    // a tap on the open room seats the player in it and closes the panel
    ASSERT_TRUE(Tap(At(hall + "/Room1")));
    EXPECT_FALSE(Shown(hall));
    EXPECT_EQ(PlayerProxy::Instance()->BetLevel(), 0);
    EXPECT_EQ(TextAt(std::string(scenes::kSampleHallButton) + "/Label")->text(), "體驗廳");
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

// A spin landing one ScatterA at the top of reel 2: while the reels spin the out-of-frame masks clip them;
// once reel 2 has stopped its out-of-frame reel shows that ScatterA (and nothing else) larger than its
// cell, and its mask opens after its delay, letting it stand over the frame's border until the next spin.
TEST_F(SlotScreenPartsTest, AStoppedScatterAStandsOutOfTheFrameUntilTheNextSpin) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/game/sample_free", platform::Json{{"uid", uid_}, {"outFrame", 1}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    auto* frame = engine_->FindComponent<SlotsMachineOutFrame>(At(scenes::kSampleOutFrame));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Reels.size(), 5u);
    ASSERT_EQ(frame->OutFrameReelMask.size(), 5u);
    auto masksOn = [&] {
        int on = 0;
        for (const auto& m : frame->OutFrameReelMask) on += m && m->enabled() ? 1 : 0;
        return on;
    };
    constexpr auto kScatterA = SlotModule::SlotModule_SymbolRank::ScatterA;
    EXPECT_EQ(masksOn(), 0);  // the idle window stands out as it is
    SlotModule_Reel* outReel = frame->Reels[2].get();
    double stoppedAt = -1;
    outReel->_OnSpinStop.AddListener(frame, [&] { stoppedAt = platform::Time::time(); });

    ASSERT_TRUE(Tap(At(scenes::kSlotTitleSpinButton)));
    ASSERT_TRUE(StepUntil([&] { return outReel->IsSpin() || stoppedAt >= 0; }));
    // the spin's start clipped every reel, once
    EXPECT_EQ(masksOn(), 5);
    EXPECT_FALSE(frame->SpinOpenMask());
    ASSERT_TRUE(StepUntil([&] { return stoppedAt >= 0; }));
    // stopped, its mask still clips it; the stop's ScatterA alone is on its window, drawn larger
    EXPECT_TRUE(frame->OutFrameReelMask[2]->enabled());
    const auto window = outReel->GetWindowSymbols();
    ASSERT_EQ(window.size(), 3u);
    EXPECT_EQ(window[0]->Rank(), kScatterA);
    EXPECT_EQ(window[1]->Rank(), SlotModule::SlotModule_SymbolRank{});
    EXPECT_EQ(window[2]->Rank(), SlotModule::SlotModule_SymbolRank{});
    const auto* machineCell = SlotsMachine::Instance()->SlotModule_Reels[2]->GetWindowSymbols()[0];
    EXPECT_EQ(machineCell->Rank(), kScatterA);
    EXPECT_GT(platform::RectTransform::Of(window[0]->sceneObject())->sizeDelta().x,
              SlotsMachine::Instance()->OriginSymbolSize().x);
    // its mask opens after CloseRectMaskDuration at the spin's speed
    ASSERT_TRUE(StepUntil([&] { return !frame->OutFrameReelMask[2]->enabled(); }));
    const double opened = platform::Time::time() - stoppedAt;
    EXPECT_GE(opened, frame->CloseRectMaskDuration * 0.9);
    EXPECT_LE(opened, frame->CloseRectMaskDuration + 0.2);
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown() && masksOn() == 0; }));
    EXPECT_TRUE(frame->SpinOpenMask());
    EXPECT_EQ(outReel->GetWindowSymbols()[0]->Rank(), kScatterA);
    // at rest it reaches over the frame's border at the top row, not past the frame
    EXPECT_EQ(glix::integration::LayoutUnread(std::string(scenes::kSampleMainGame), "stands past"), "");

    // the next spin clips again and leaves only the ScatterA of its own window out of the frame
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_TRUE(StepUntil([&] { return masksOn() == 0; }));
    for (size_t r = 0; r < 5; ++r) {
        const auto out = frame->Reels[r]->GetWindowSymbols();
        const auto in = SlotsMachine::Instance()->SlotModule_Reels[r]->GetWindowSymbols();
        ASSERT_EQ(out.size(), in.size());
        for (size_t k = 0; k < out.size(); ++k)
            EXPECT_EQ(out[k]->Rank(), in[k]->Rank() == kScatterA ? kScatterA : SlotModule::SlotModule_SymbolRank{})
                << "reel " << r << " row " << k;
    }
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
