// The Rideru Zezedov and RuZiz titles against the stand-in: a guest boots to the lobby and enters each
// title by its tile. Rideru Zezedov sends its game entry (whose "lastRoll" level lights the fire frame),
// then spins a queued feature answer: two fire balls turn their cells wild, two fish turn into the
// dragons of the second entry, the frame shows the answer's level 3, and the spin's chain ends with its
// total. RuZiz spins a queued answer whose second entry respins two columns: the respin reels run and
// stop, the machine shows the respun columns, and the chain ends.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "RecordingHttp.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/data/JsonText.h"
#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "scenes/BootScene.h"
#include "scenes/LobbyGameList.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "titles/choice_rows/dragon_jackpot/ChangeWildPlayer.h"
#include "titles/choice_rows/dragon_jackpot/FireFrame.h"
#include "titles/choice_rows/ruziz/RuZiz_ReSpinEffectPlayer.h"

namespace {

using glix::integration::DevServer;
using platform::Json;
using Rank = SlotModule::SlotModule_SymbolRank;

class ChoiceRowsTitlesTest : public glix::integration::LobbyClientTest {
  protected:
    // Queues the stand-in's feature answer of `kind` for the player's next spin.
    void QueueFeature(const std::string& kind) {
        Json made = glix::integration::Control("POST", "/__control/titles/dragon", Json{{"kind", kind}});
        ASSERT_TRUE(made.value("ok", false)) << made.dump();
        Json queued = glix::integration::Control("POST", "/__control/game/play",
                                                 Json{{"uid", uid_}, {"spinData", made["spinData"]}});
        ASSERT_TRUE(queued.value("ok", false)) << queued.dump();
    }
    // Taps spin and steps until the spin's chain has ended.
    void SpinToTheEnd() {
        ended_ = 0;
        auto* check = engine_->FindComponent<CheckPrizeDataPlayer>("SlotFlow/CheckPrizeDataPlayer");
        ASSERT_NE(check, nullptr);
        check->OnResponse.AddListener([this](const auto&) { ++ended_; });
        ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSlotTitleSpinButton)));
        ASSERT_TRUE(StepUntil([&] { return ended_ > 0 && ReelsStill() && SpinButtonShown(); }));
    }
    static std::vector<Rank> Window() {
        std::vector<Rank> out;
        for (auto* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols()) out.push_back(s->Rank());
        return out;
    }

    int ended_ = 0;
};

TEST_F(ChoiceRowsTitlesTest, RideruZezedovEntersByItsTileAndPlaysFireBallsAndDragons) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9211", "RideruZezedov"));
    for (const char* name : {"FireFrame", "ChangeWildPlayer", "ScatterLaunchPlayer"})
        EXPECT_NE(engine_->Find(name == std::string("FireFrame") ? "Canvas/FireFrame" : name), nullptr) << name;
    auto* frame = engine_->FindComponent<FireFrame>("Canvas/FireFrame");
    ASSERT_NE(frame, nullptr);
    // the game entry went out once the machine was up, and its "lastRoll" (a new player: level 0) was read
    ASSERT_TRUE(StepUntil([&] { return !http_->Of("/api/game/entry").empty(); }));
    EXPECT_NE(http_->Of("/api/game/entry")[0].url.find("type=gameSpin"), std::string::npos);
    EXPECT_EQ(http_->Of("/api/game/entry")[0].body,
              (Json{{"gameId", "9211"}, {"room", 0}, {"slotMacNumber", 1}, {"hacker", false}}));

    ASSERT_NO_FATAL_FAILURE(QueueFeature("rider"));
    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    auto plays = http_->Of(ServerSlotsMachineBackend::kPlayPath);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].body["gameId"], "9211");
    EXPECT_EQ(plays[0].body["hacker"], false);
    // fire balls on cells 6 and 8; fish on 4 (FishB) and 10 (FishA) became dragons A (King) and C (Jack)
    std::vector<Rank> window = Window();
    ASSERT_EQ(window.size(), 15u);
    EXPECT_EQ(window[6], Rank::WildAll);
    EXPECT_EQ(window[8], Rank::WildAll);
    EXPECT_EQ(window[4], Rank::King);
    EXPECT_EQ(window[10], Rank::Jack);
    auto* wild = engine_->FindComponent<ChangeWildPlayer>("ChangeWildPlayer");
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(wild->effectPoint, (std::vector<int32_t>{6, 8}));
    EXPECT_EQ(wild->EffectCount, 0);
    EXPECT_TRUE(frame->FrameC->activeSelf());  // "gameSpecial" 3
    auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->DllIndex, 1);
    EXPECT_EQ(response->TotalScore, 0);

    // a plain spin of the stand-in brings its own level (1 after a new seat's first played spin at the
    // latest 3): the frame follows it, and the chain ends as well
    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    const Json answer = engine_->FindComponent<ServerSlotsMachineBackend>("Canvas/SlotsMachine")->APIResult();
    ASSERT_TRUE(answer["spinData"].contains("gameSpecial"));
    const int level = answer["spinData"]["gameSpecial"].get<int>();
    if (level == 0) EXPECT_FALSE(frame->FrameC->activeSelf());
    if (level == 1) EXPECT_TRUE(frame->FrameA->activeSelf());
    EXPECT_EQ(http_->Of(ServerSlotsMachineBackend::kPlayPath).size(), 2u);

    // back in the machine, the game entry's "lastRoll" brings that level back: only its frame shows
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9211", "RideruZezedov"));
    ASSERT_TRUE(StepUntil([&] { return http_->Of("/api/game/entry").size() >= 2; }));
    frame = engine_->FindComponent<FireFrame>("Canvas/FireFrame");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(StepUntil([&] {
        return frame->FrameA->activeSelf() || frame->FrameB->activeSelf() || frame->FrameC->activeSelf() || level == 0;
    }));
    EXPECT_EQ(frame->FrameA->activeSelf(), level == 1);
    EXPECT_EQ(frame->FrameB->activeSelf(), level == 2);
    EXPECT_EQ(frame->FrameC->activeSelf(), level == 3);
}

TEST_F(ChoiceRowsTitlesTest, RuZizRespinsTwoColumnsOfItsSecondEntry) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9212", "RuZiz"));
    auto* respin = engine_->FindComponent<RuZiz_ReSpinEffectPlayer>("ReSpin");
    ASSERT_NE(respin, nullptr);
    std::vector<std::string> seen;
    respin->_BeforeStart.AddListener([&seen] { seen.push_back("start"); });
    respin->_WindowSymbolChange.AddListener([&seen](const auto&) { seen.push_back("window"); });
    respin->_OnStop.AddListener([&seen] { seen.push_back("stop"); });
    respin->_OnSkip.AddListener([&seen] { seen.push_back("skip"); });

    ASSERT_NO_FATAL_FAILURE(QueueFeature("ruziz"));
    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "window", "stop"}));
    EXPECT_EQ(respin->ReReelCount, 0);
    EXPECT_TRUE(respin->ReReelEffectsList.empty());
    // columns 2 and 4 (reels 1 and 3) show the respun entry's symbols: 9 King, 8 Queen
    std::vector<Rank> window = Window();
    ASSERT_EQ(window.size(), 15u);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(window[static_cast<size_t>(3 + row)], Rank::King) << row;
        EXPECT_EQ(window[static_cast<size_t>(9 + row)], Rank::Queen) << row;
    }
    auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->DllIndex, 1);
    EXPECT_EQ(response->TotalScore, 0);
    auto plays = http_->Of(ServerSlotsMachineBackend::kPlayPath);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].body["gameId"], "9212");

    // back to the lobby by the title's exit
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
