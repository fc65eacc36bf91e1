// A lamp-ring bonus against the stand-in: a guest enters DozevUvorad from its lobby tile, spins a spin
// that wins the bonus (queued on the stand-in with two rounds), and the title's bonus scene plays both
// rounds from the game server's bonus steps: each step is sent as the server backend sends bonus steps
// ("clientGameType" "bg"), the rounds' wins are added up, the total is booked into the spin's total once,
// and the end card takes the player back to the title's main scene. DodirAdad's inner win shows on its
// inner reels through its own pay result player before the round goes on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "LampRingClientTest.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Device.h"
#include "platform/audio/AudioLog.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"
#include "titles/lamp_ring/LampRingBonusGame.h"
#include "titles/lamp_ring/LampRingPlayers.h"
#include "titles/lamp_ring/LampRingScenes.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

Json LampRingTestRound(int outer, int times, Json same, int sameWin) {
    return Json{{"inner_obj", {5, 5, 5, 9}},
                {"inner_pos", {0, 1, 2, 255}},
                {"inner_win", 120},
                {"outer_inner_same_pos", same},
                {"outer_inner_same_win", sameWin},
                {"outer_obj", outer},
                {"outer_wild_inner_same_pos",
                 {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}},
                {"outer_wild_obj", {3, 4, 5, 6}},
                {"outer_wild_win", {0, 0, 0, 0}},
                {"outer_win", sameWin},
                {"times", times},
                {"win", 120 + sameWin}};
}

class LampRingBonusTest : public glix::integration::LampRingClientTest {
  protected:
    // Boots, enters DozevUvorad from its tile and spins a spin that wins the bonus with these rounds.
    void SpinIntoTheBonus(const Json& rounds) {
        SpinIntoTheBonusOf("9104", titles::kDozevUvorad, {{"rounds", rounds}});
    }
    // The same for the title `game` of scene `title`, the bonus queued with `queue` ("rounds" or "count").
    void SpinIntoTheBonusOf(const std::string& game, std::string_view title, Json queue) {
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        const std::string tile = std::string(scenes::kLobbyCanvas) + "/LobbyMiddleLayout/GameEntranceRoot/" + game;
        ASSERT_TRUE(StepUntil([&] { return Shown(tile); }));
        ASSERT_TRUE(Tap(tile));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == title || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), title) << RpcRequester::_SaveData.errorMsg;
        const std::string spin = std::string("Canvas/") + scenes::kSlotTitleSpinButton;
        ASSERT_TRUE(StepUntil([&] { return Shown(spin); }));
        queue["uid"] = uid_;
        ASSERT_TRUE(glix::integration::Control("POST", "/__control/game/lampring", queue).value("ok", false));
        ASSERT_TRUE(Tap(spin));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == std::string(title) + "_BonusGame"; }));
    }
};

TEST_F(LampRingBonusTest, ASpinThatWinsTheBonusPlaysItsRoundsFromTheServerAndBooksTheTotalOnce) {
    const Json rounds = {LampRingTestRound(8, 1, {0, 1, 2, 255}, 60),
                         LampRingTestRound(11, 0, {255, 255, 255, 255}, 0)};
    ASSERT_NO_FATAL_FAILURE(SpinIntoTheBonus(rounds));
    const auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    const double totalBefore = response->TotalScore;

    auto* game =
        engine_->FindComponent<SlotModule::DozevUvoradBonusMari>(std::string("Canvas/") + titles::kLampRingRoot);
    ASSERT_NE(game, nullptr);
    int ends = 0;
    game->_End.AddListener([&] { ++ends; });
    ASSERT_TRUE(StepUntil([&] { return game->Ended(); }, std::chrono::seconds(90)));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(game->TotalWin(), 120 + 60 + 120);
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->TotalScore, totalBefore + 300);
    EXPECT_EQ(game->UIText.at(0)->text(), "300");

    // two bonus steps went to the game server as the server backend sends them
    const Json spins = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["spins"];
    std::vector<Json> steps;
    for (const auto& s : spins)
        if (s["body"].value("clientGameType", "") == "bg" && s["body"].value("gameId", "") == "9104")
            steps.push_back(s);
    ASSERT_EQ(steps.size(), 2u);
    for (const auto& s : steps) {
        EXPECT_EQ(s["query"]["type"], "gameSpin");
        EXPECT_EQ(s["body"]["gameId"], "9104");
        EXPECT_EQ(s["body"]["hacker"], false);
    }
    // the end card, then the title's main scene again, and no further step
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kDozevUvorad; }));
    const Json after = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["spins"];
    EXPECT_EQ(after.size(), spins.size());
}

TEST_F(LampRingBonusTest, ABonusWinPast32BitsIsReadAndPaidWhole) {
    Json round = LampRingTestRound(11, 0, {255, 255, 255, 255}, 0);
    round["inner_win"] = 3'000'000'000;
    round["win"] = 3'000'000'000;
    ASSERT_NO_FATAL_FAILURE(SpinIntoTheBonus(Json::array({round})));
    const double totalBefore = GameProxy::Instance()->SlotModule_Response()->TotalScore;
    auto* game =
        engine_->FindComponent<SlotModule::DozevUvoradBonusMari>(std::string("Canvas/") + titles::kLampRingRoot);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(StepUntil([&] { return game->Ended(); }, std::chrono::seconds(90)));
    EXPECT_EQ(game->TotalWin(), 3'000'000'000.0);
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->TotalScore, totalBefore + 3'000'000'000.0);
    // the server booked it (the player came in with 100,000 gold), and the client shows the whole of it
    const Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
    EXPECT_GE(balance["gold"].get<double>(), 3'000'000'000.0 + 100'000);
    EXPECT_EQ(game->UIText.at(0)->text(), "3000000000");
}

TEST_F(LampRingBonusTest, DodirAdadsInnerWinShowsOnItsInnerReelsBeforeTheRoundGoesOn) {
    ASSERT_NO_FATAL_FAILURE(SpinIntoTheBonusOf("9103", titles::kDodirAdad, Json{{"count", 1}, {"innerWin", true}}));
    const std::string root = std::string("Canvas/") + titles::kLampRingRoot;
    auto* game = engine_->FindComponent<SlotModule::DodirAdad_BonusMari>(root);
    auto* jp = engine_->FindComponent<SlotModule::DodirAdad_JpPayResult>(root + "/" + titles::kDodirAdadJpPayResult);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(jp, nullptr);
    platform::AudioLog::Clear();
    SlotModule::WheelResult shown;
    std::vector<double> announced;
    int starts = 0, passes = 0, stops = 0;
    bool roundWaited = true;
    jp->_OnStart.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& r) {
        ++starts;
        ASSERT_TRUE(r);
        shown = r->WheelResultData;
    });
    jp->_OnEffectStart.AddListener([&](const auto&) { ++passes; });
    jp->_OnEffectStop.AddListener([&](double win) { announced.push_back(win); });
    jp->_OnStop.AddListener([&](const auto&) {
        ++stops;
        roundWaited = !game->Ended();
    });
    // the most effects that played at once on the inner reels
    platform::SceneObject* effects = engine_->Find(root + "/" + titles::kDodirAdadJpPayResult + "/Effects");
    ASSERT_NE(effects, nullptr);
    int mostEffects = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            int active = 0;
            for (int i = 0; i < effects->transform()->childCount(); ++i)
                if (effects->transform()->GetChild(i)->sceneObject()->activeInHierarchy()) ++active;
            mostEffects = std::max(mostEffects, active);
            return game->Ended();
        },
        std::chrono::seconds(90)));
    ASSERT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(roundWaited) << "the round goes on after the show";
    EXPECT_EQ(passes, jp->_PlayEffectTime);
    // the round's inner win as the stand-in sent it: reels 0 to 2 on one object
    ASSERT_GT(game->Inner_Win, 0);
    EXPECT_EQ(shown.InnerWin, game->Inner_Win);
    ASSERT_EQ(shown.InnerPos.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(shown.InnerPos.begin(), shown.InnerPos.begin() + 3),
              (std::vector<int32_t>{0, 1, 2}));
    ASSERT_EQ(shown.InnerObj.size(), 4u);
    EXPECT_EQ(shown.InnerObj[0], shown.InnerObj[1]);
    EXPECT_EQ(shown.InnerObj[1], shown.InnerObj[2]);
    EXPECT_GE(mostEffects, 3);
    EXPECT_EQ(announced, std::vector<double>{static_cast<double>(game->Inner_Win)});
    EXPECT_EQ(
        engine_->FindComponent<platform::Text>(root + "/" + titles::kDodirAdadJpPayResult + "/InnerWinText")->text(),
        std::to_string(game->Inner_Win));
    const auto clips = platform::AudioLog::ClipsStarted();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "DodirAdad_InnerWin0"), 1);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "DodirAdad_InnerWin1"), 1);
    // the whole win is booked once, and the finish takes the player back to the main scene
    EXPECT_EQ(game->TotalWin(), static_cast<double>(game->Win));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kDodirAdad; }, std::chrono::seconds(60)));
}

}  // namespace
