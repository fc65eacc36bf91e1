// The wheels of games 1009 and 1001 against the stand-in: scripts/plays/classic-free-wheel.play from the
// lobby. Classic1009's second spin wins three wheel rounds; the all-wild lamp of the second round makes
// three free wheel spins after its small slot, each to the server's free lamp and paying its prize; each
// round is booked once at the server's amount and the title comes back showing the server's balance.
// Classic1001's third spin wins its wheel, whose three rounds each spin the small slot once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "classic_slot/titles/ClassicTitleScenes.h"
#include "classic_slot/wheel/FreeWheelProcessing.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "classic_slot/wheel/WheelPrizePlayers.h"
#include "slot/core/GameProxy.h"

namespace {

class ClassicFreeWheelTest : public glix::integration::ClassicTitleClientTest {
  protected:
    // What the wheel scenes book, spin and pay, by scene.
    struct Seen {
        std::vector<double> booked;
        std::vector<double> clientTotals;  // what the client counted each round pays
        int smallSpins = 0;
        std::vector<double> freePrizes;
        std::vector<SymbolRank> freeLamps;  // the ring rank of each free spin's grid
        int freeStops = 0;
    };

    void EveryFrame() override {
        const std::string scene = ActiveScene();
        if (scene != classic_titles::kClassic1009BonusGame && scene != classic_titles::kClassic1001BonusGame) {
            hookedOn_.clear();
            return;
        }
        if (hookedOn_ == scene) return;
        auto* score = engine_->FindComponent<WheelScorePlayer>("WheelFlow/WheelScorePlayer");
        auto* spin = engine_->FindComponent<WheelSpinPlayer>("WheelFlow/WheelSpinPlayer");
        if (!score || !spin) return;
        hookedOn_ = scene;
        Seen* seen = &seen_[scene];
        score->_OnPlay.AddListener([seen](double v) { seen->booked.push_back(v); });
        score->_OnStop.AddListener(
            [seen](const std::shared_ptr<WheelResponse>& r) { seen->clientTotals.push_back(r->TotalScore); });
        spin->_OnStop.AddListener([seen](const std::shared_ptr<WheelResponse>&) { ++seen->smallSpins; });
        auto* free = engine_->FindComponent<FreeWheelProcessing>("WheelFlow/FreeWheelProcessing");
        auto* freePrize = engine_->FindComponent<FreeWheelPayResultPlayer>("WheelFlow/FreeWheelPayResultPlayer");
        if (!free || !freePrize) return;
        free->_OnSpin.AddListener([seen](const std::shared_ptr<WheelResponse>& r) {
            const auto& grids = WheelMachine::Instance()->IndexAndPositions();
            const int32_t g = r->WindowFreeTargetIndex;
            seen->freeLamps.push_back(g >= 0 && static_cast<size_t>(g) < grids.size()
                                          ? grids[static_cast<size_t>(g)].Rank
                                          : SymbolRank{});
        });
        free->_OnStop.AddListener([seen](const std::shared_ptr<WheelResponse>&) { ++seen->freeStops; });
        freePrize->_OnWinPrize.AddListener([seen](double v) { seen->freePrizes.push_back(v); });
    }

    // Plays scripts/plays/`name` from its line `from` up to (not including) its next line `until`.
    void PlayBetween(const std::string& name, const std::string& from, const std::string& until) {
        std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/" + name);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << name;
        const size_t end = text.find(until, at);
        ASSERT_NE(end, std::string::npos) << name;
        ASSERT_NO_FATAL_FAILURE(PlayLines(text.substr(at, end - at)));
    }

    std::string hookedOn_;
    std::map<std::string, Seen> seen_;
};

TEST_F(ClassicFreeWheelTest, The1009WheelsAllWildRoundMakesThreeFreeSpinsAndEveryRoundIsBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const double start = ServerCredit();
    ASSERT_NO_FATAL_FAILURE(PlayBetween("classic-free-wheel.play",
                                        "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1009",
                                        "tap Canvas/ExitButton"));
    ASSERT_EQ(ActiveScene(), classic_titles::kClassic1009);
    const double bet = GameProxy::Instance()->Response().Bet;
    ASSERT_GT(bet, 0);
    const Seen& wheel = seen_[classic_titles::kClassic1009BonusGame];
    // three rounds at the server's amounts: a lamp of 5 and a roll of 1; the all-wild lamp, a roll of 5 and
    // free spins of 20, 2 and 20; a lamp of 10 and a roll of 2 (times the bet): 65 in all, once each
    EXPECT_EQ(wheel.booked, (std::vector<double>{6 * bet, 47 * bet, 12 * bet}));
    // the client's own count of each round (lamp, roll and free spins) is the server's: no score alert
    EXPECT_EQ(wheel.clientTotals, wheel.booked);
    EXPECT_EQ(wheel.smallSpins, 3);  // one small-slot spin a round
    EXPECT_EQ(wheel.freeLamps, (std::vector<SymbolRank>{SymbolRank::Seven, SymbolRank::Three, SymbolRank::Seven}));
    EXPECT_EQ(wheel.freePrizes, (std::vector<double>{20 * bet, 2 * bet, 20 * bet}));
    EXPECT_EQ(wheel.freeStops, 3);  // each round's free spins end once
    EXPECT_EQ(GameProxy::Instance()->WheelCurrentCount(), 0);
    EXPECT_FALSE(GameProxy::Instance()->WheelResponse().AnyState());
    // the server paid the wheel with its spin; the client shows the server's balance
    const double credit = ServerCredit();
    EXPECT_GT(credit, start);
    ASSERT_TRUE(StepUntil([&] { return ShownBalance() == ServerCredit(); }));
    const auto choices = http_->Of("/game.spin");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].body["gameId"], classic_titles::kClassic1009GameId);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

// The client closes in the middle of the all-wild round's free spins; started again, the player's entry
// into the title opens the wheel, which plays that round again from its start (its lamp, small slot and
// free spins) and then the third: each round booked once in all, at the client's count of it.
TEST_F(ClassicFreeWheelTest, A1009WheelLeftDuringItsFreeSpinsPlaysThatRoundAgainFromItsStart) {
    UseOwnDataFolder("classic-free-wheel");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(classic_titles::kClassic1009GameId, classic_titles::kClassic1009));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == classic_titles::kClassic1009BonusGame; }));
    const Seen& wheel = seen_[classic_titles::kClassic1009BonusGame];
    ASSERT_TRUE(StepUntil([&] { return wheel.freeLamps.size() == 2; }));
    const double bet = GameProxy::Instance()->Response().Bet;
    ASSERT_GT(bet, 0);
    ASSERT_EQ(wheel.booked, (std::vector<double>{6 * bet}));

    StartOnTheFolder();
    hookedOn_.clear();
    StartAtBoot();
    ASSERT_TRUE(StepUntil(
        [&] { return ActiveScene() == classic_titles::kClassic1009BonusGame || ActiveScene() == "ExitRoom"; },
        std::chrono::seconds(120)));
    ASSERT_EQ(ActiveScene(), classic_titles::kClassic1009BonusGame) << RpcRequester::_SaveData.errorMsg;
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == classic_titles::kClassic1009; }, std::chrono::seconds(180)));
    EXPECT_EQ(wheel.booked, (std::vector<double>{6 * bet, 47 * bet, 12 * bet}));
    EXPECT_EQ(wheel.clientTotals, wheel.booked);
    // two free spins before the close, the round's three again after it
    EXPECT_EQ(wheel.freeLamps.size(), 5u);
    EXPECT_TRUE(http_->Of("/game.spin").empty());  // the resumed wheel asks for no bonus again
    EXPECT_EQ(GameProxy::Instance()->WheelCurrentCount(), 0);
    EXPECT_FALSE(GameProxy::Instance()->WheelResponse().AnyState());
    ASSERT_TRUE(StepUntil([&] { return ShownBalance() == ServerCredit(); }));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(ClassicFreeWheelTest, The1001WheelSpinsItsSmallSlotOnceARoundAndBooksEachRoundOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("classic-free-wheel.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1001"));
    ASSERT_EQ(ActiveScene(), classic_titles::kClassic1001);
    const double bet = GameProxy::Instance()->Response().Bet;
    ASSERT_GT(bet, 0);
    const Seen& wheel = seen_[classic_titles::kClassic1001BonusGame];
    // a lamp of 10 and a roll of 2, the lucky lamp and a roll of 5, a lamp of 2 and a roll of 1
    EXPECT_EQ(wheel.booked, (std::vector<double>{12 * bet, 5 * bet, 3 * bet}));
    EXPECT_EQ(wheel.clientTotals, wheel.booked);
    EXPECT_EQ(wheel.smallSpins, 3);
    EXPECT_TRUE(wheel.freeLamps.empty());
    EXPECT_EQ(GameProxy::Instance()->WheelCurrentCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return ShownBalance() == ServerCredit(); }));
    const auto choices = http_->Of("/game.spin");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].body["gameId"], classic_titles::kClassic1001GameId);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
