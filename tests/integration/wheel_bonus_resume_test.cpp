// VudoziVezovu's wheel bonus left mid-way: the second main spin wins the bonus, and the client stops once
// the stand-in has answered its first round, then again once it has answered the second (the Mari
// jackpot). At each next start the boot goes back into "VudoziVezovu_BonusGame" from the entry's last roll
// (the rounds left, the spin that won the bonus, the bonus's win so far), which shows what the bonus had
// won and asks only the rounds left: three rounds asked in all, each paid once, the player's credit
// where the server's is and the main game back at the end. A last roll that names the bonus without the
// spin that won it goes back to the main game with a log line, nothing asked and nothing paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "scenes/SampleBonusScenes.h"
#include "scenes/SlotTitleScene.h"
#include "titles/big_reels/vudozivezovu/VudoziVezovu.h"
#include "titles/big_reels/vudozivezovu/VudoziVezovuScenes.h"

namespace {

using platform::Json;

class WheelBonusResumeTest : public glix::integration::LobbyClientTest {
  protected:
    Json Bonus() const { return glix::integration::Control("GET", "/__control/vudozivezovu?uid=" + uid_, Json()); }
    double ServerCredit() const {
        const Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    // The rounds of the bonus the client asked the stand-in for, and the bet of its main spins.
    int RoundsAsked(double* bet) const {
        int n = 0;
        const Json server = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json());
        for (const Json& sent : server["spins"]) {
            if (sent["body"].value("gameId", "") != "9701") continue;
            if (sent["body"].value("clientGameType", "") == "bg") {
                ++n;
            } else if (bet) {
                *bet = sent["body"].value("bet", 0.0);
            }
        }
        return n;
    }
    std::string ShownWin() const {
        auto* text = engine_->FindComponent<platform::Text>(std::string("Canvas/") + scenes::kSampleBonusTotal);
        return text ? text->text() : "";
    }
    // Closes the client once the stand-in has answered `rounds` rounds, and starts it again: the boot
    // goes back into the bonus.
    void RestartAfterRound(int rounds) {
        ASSERT_TRUE(
            StepUntil([&] { return Bonus()["inPlay"].value("next", -1) >= rounds; }, std::chrono::seconds(120)));
        StartOnTheFolder();
        StartAtBoot();
        ASSERT_TRUE(
            StepUntil([&] { return ActiveScene() == titles::kVudoziVezovuBonusGame || ActiveScene() == "Lobby"; }));
        ASSERT_EQ(ActiveScene(), titles::kVudoziVezovuBonusGame);
    }
};

TEST_F(WheelBonusResumeTest, ABonusLeftTwiceComesBackWithItsWinAndPaysEachRoundOnce) {
    UseOwnDataFolder("wheel-bonus-resume");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9701", std::string(titles::kVudoziVezovu)));
    for (int spin = 0; spin < 2; ++spin) {
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }, std::chrono::seconds(60)));
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        ASSERT_TRUE(StepUntil([&] { return !SpinButtonShown() || ActiveScene() != titles::kVudoziVezovu; }));
    }
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == titles::kVudoziVezovuBonusGame; }, std::chrono::seconds(60)));
    double bet = 0;
    RoundsAsked(&bet);
    ASSERT_GT(bet, 0);

    // the first round pays 5 bets; the second 6 + 2 bets and the 50 bets of the jackpot
    ASSERT_NO_FATAL_FAILURE(RestartAfterRound(1));
    ASSERT_TRUE(StepUntil([&] { return ShownWin() != "WIN 0"; }, std::chrono::seconds(10)));
    ASSERT_NO_FATAL_FAILURE(RestartAfterRound(2));
    const Json resumed = Bonus();
    ASSERT_EQ(resumed["inPlay"].value("next", -1), 2);
    ASSERT_TRUE(StepUntil([&] { return ShownWin() != "WIN 0"; }, std::chrono::seconds(10)));
    EXPECT_EQ(ShownWin(), "WIN " + platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", 63 * bet));

    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == titles::kVudoziVezovu; }, std::chrono::seconds(120)));
    EXPECT_EQ(RoundsAsked(nullptr), 3);
    const Json game = Bonus();
    EXPECT_EQ(game["inPlay"], Json());
    EXPECT_EQ(game["lastGame"]["win"].get<double>(), 63 * bet);
    EXPECT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == ServerCredit(); },
                          std::chrono::seconds(10)));
}

TEST_F(WheelBonusResumeTest, ALastRollWithoutTheSpinThatWonTheBonusGoesBackToTheMainGame) {
    UseOwnDataFolder("wheel-bonus-bad");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9701", std::string(titles::kVudoziVezovu)));
    const double before = ServerCredit();
    glix::integration::Control("POST", "/__control/game/lastRoll",
                               Json{{"uid", uid_},
                                    {"lastRoll",
                                     {{"randType", "bg"},
                                      {"bgRemainder", 1},
                                      {"bgTotalTimes", 3},
                                      {"allTotalWin", 500},
                                      {"symbolRecord", {{"bg", {{"gameNo", 2}}}}}}}});
    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == titles::kVudoziVezovuBonusGame || ActiveScene() == "Lobby"; }));
    ASSERT_EQ(ActiveScene(), titles::kVudoziVezovuBonusGame);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == titles::kVudoziVezovu; }, std::chrono::seconds(30)));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    const auto& errors = engine_->errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("the bonus holds no spin that won it") != std::string::npos;
    }));
    EXPECT_EQ(RoundsAsked(nullptr), 0);
    EXPECT_EQ(ServerCredit(), before);
}

}  // namespace
