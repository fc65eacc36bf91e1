// Rovuzizi's wheel against the stand-in: scripts/plays/classic-wheel.play from the lobby. The second spin
// wins three wheel rounds; the wheel scene replays the server's rows (a coin lamp, the lucky lamp whose
// small slot spins until its exit, a coin lamp), books each round's server amount once, and the title
// comes back showing the server's balance.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DevServer.h"
#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "classic_slot/titles/ClassicTitleScenes.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "classic_slot/wheel/WheelPrizePlayers.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"

namespace {

using platform::Json;

class ClassicWheelTest : public glix::integration::LobbyClientTest {
  protected:
    double ServerCredit() const {
        const Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    // The amounts the wheel's score step books and the small slot's spins, while the wheel scene is up.
    void EveryFrame() override {
        if (ActiveScene() != classic_titles::kRovuziziBonusGame) {
            hooked_ = false;
            return;
        }
        if (hooked_) return;
        auto* score = engine_->FindComponent<WheelScorePlayer>("WheelFlow/WheelScorePlayer");
        auto* spin = engine_->FindComponent<WheelSpinPlayer>("WheelFlow/WheelSpinPlayer");
        if (!score || !spin) return;
        hooked_ = true;
        score->_OnPlay.AddListener([this](double v) { booked_.push_back(v); });
        spin->_OnStop.AddListener([this](const std::shared_ptr<WheelResponse>&) { ++smallSpins_; });
    }
    double ShownBalance() const {
        auto* text = engine_->FindComponent<platform::Text>("Canvas/BalanceText");
        if (!text) return -1;
        std::string digits;
        for (char c : text->text())
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stod(digits);
    }

    bool hooked_ = false;
    std::vector<double> booked_;
    int smallSpins_ = 0;
};

TEST_F(ClassicWheelTest, TheSecondRovuziziSpinOpensTheWheelWhoseThreeRoundsAreBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const double start = ServerCredit();
    std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/classic-wheel.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // the test's guest is in the lobby already: the play goes on from the title's tile
    const size_t from = text.find("wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1004");
    ASSERT_NE(from, std::string::npos);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text.substr(from), error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(240)));
    EXPECT_FALSE(play.failed()) << play.failure();
    ASSERT_EQ(ActiveScene(), classic_titles::kRovuzizi);

    // three rounds, each booked once at the server's amount: 5, 15 (the small slot's) and 10 times the bet
    const double bet = GameProxy::Instance()->Response().Bet;
    ASSERT_GT(bet, 0);
    EXPECT_EQ(booked_, (std::vector<double>{5 * bet, 15 * bet, 10 * bet}));
    EXPECT_GE(smallSpins_, 2);  // at least one prize spin and the exit
    // the rows are spent and no round is left to resume
    EXPECT_EQ(GameProxy::Instance()->WheelCurrentCount(), 0);
    EXPECT_FALSE(GameProxy::Instance()->WheelResponse().AnyState());
    // the server paid the wheel with the spin; the client shows the server's balance
    const double credit = ServerCredit();
    EXPECT_GT(credit, start);
    EXPECT_EQ(ShownBalance(), credit);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
