// Rovuzizi's wheel against the stand-in: scripts/plays/classic-wheel.play from the lobby. The second spin
// wins three wheel rounds; the wheel scene replays the server's rows (a coin lamp, the lucky lamp whose
// small slot spins until its exit, a coin lamp), books each round's server amount once, and the title
// comes back showing the server's balance. The wheel's bonus choice ("game.spin") is sent once; the
// title's information button opens the panel, whose winner rows come from "game.board".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "app/ScriptPlayer.h"
#include "classic_slot/info/GameInformation.h"
#include "classic_slot/titles/ClassicTitleScenes.h"
#include "classic_slot/titles/ClassicWheelTitles.h"
#include "classic_slot/wheel/WheelBonusGameController.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "classic_slot/wheel/WheelPrizePlayers.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"

namespace {

using platform::Json;

class ClassicWheelTest : public glix::integration::ClassicTitleClientTest {
  protected:
    // The amounts the wheel's score step books and the small slot's spins, while the wheel scene is up.
    void EveryFrame() override {
        if (ActiveScene() != classic_titles::kRovuziziBonusGame) {
            hooked_ = false;
            return;
        }
        // the small slot's exit lights its pooled hint over its cell as its reel stops
        if (engine_->Find(std::string("Canvas/WheelSlotHints/") + classic_titles::kWheelExitHint + "(Clone)"))
            exitHintShown_ = true;
        if (hooked_) return;
        auto* score = engine_->FindComponent<WheelScorePlayer>("WheelFlow/WheelScorePlayer");
        auto* spin = engine_->FindComponent<WheelSpinPlayer>("WheelFlow/WheelSpinPlayer");
        auto* controller = engine_->FindComponent<WheelBonusGameController>("WheelFlow/WheelBonusGameController");
        if (!score || !spin || !controller) return;
        hooked_ = true;
        score->_OnPlay.AddListener([this](double v) { booked_.push_back(v); });
        spin->_OnStop.AddListener([this](const std::shared_ptr<WheelResponse>&) { ++smallSpins_; });
        spin->_OnHint.AddListener([this] { ++hints_; });
        // the player's balance as the wheel ends, after its booking, and the server's then
        controller->_OnFinish.AddListener([this](const std::shared_ptr<SlotsResponse>&) {
            endCredit_ = PlayerProxy::Instance()->PlayerScoreCredit();
            endServerCredit_ = ServerCredit();
        });
    }

    bool hooked_ = false;
    std::vector<double> booked_;
    double endCredit_ = -1, endServerCredit_ = -2;
    int smallSpins_ = 0;
    int hints_ = 0;
    bool exitHintShown_ = false;
};

TEST_F(ClassicWheelTest, TheSecondRovuziziSpinOpensTheWheelWhoseThreeRoundsAreBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const double start = ServerCredit();
    // the test's guest is in the lobby already: the play goes on from the title's tile
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("classic-wheel.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1004"));
    ASSERT_EQ(ActiveScene(), classic_titles::kRovuzizi);

    // three rounds, each booked once at the server's amount: 5, 15 (the small slot's) and 10 times the bet
    const double bet = GameProxy::Instance()->Response().Bet;
    ASSERT_GT(bet, 0);
    EXPECT_EQ(booked_, (std::vector<double>{5 * bet, 15 * bet, 10 * bet}));
    EXPECT_GE(smallSpins_, 2);  // at least one prize spin and the exit
    EXPECT_GE(hints_, 1);
    EXPECT_TRUE(exitHintShown_);
    // the rows are spent and no round is left to resume
    EXPECT_EQ(GameProxy::Instance()->WheelCurrentCount(), 0);
    EXPECT_FALSE(GameProxy::Instance()->WheelResponse().AnyState());
    // the server paid the wheel with the spin; the wheel's end books it, and the balance is the server's
    // then (the play spins on afterwards)
    EXPECT_EQ(endCredit_, endServerCredit_);
    EXPECT_GT(endServerCredit_, start);
    const double credit = ServerCredit();
    EXPECT_GT(credit, start);
    EXPECT_EQ(ShownBalance(), credit);
    // the wheel asked for its bonus once, for the game and the player's room, choice 0
    const auto choices = http_->Of("/game.spin");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].body["gameId"], "1004");
    EXPECT_TRUE(choices[0].body["useBet"].is_string());
    EXPECT_EQ(choices[0].body["select"], 0);

    // the panel's jackpot page: the board's "jp" rows in order, the unknown bet as "--"
    std::vector<std::pair<std::string, std::string>> rows;
    if (auto* root = engine_->FindComponent<platform::Transform>("Canvas/GameInformControlPanel/ItemRoot"))
        for (int k = 0; k < root->childCount(); ++k) {
            platform::SceneObject* row = root->GetChild(k)->sceneObject();
            if (!row->activeSelf() || !row->GetComponent<WinnerSample>()) continue;
            auto* id = row->transform()->Find("Nickname")->sceneObject()->GetComponent<platform::Text>();
            auto* bet = row->transform()->Find("Bet")->sceneObject()->GetComponent<platform::Text>();
            rows.emplace_back(id->text(), bet->text());
        }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "Jackpot Jo");
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Quiet One", "--"}));
    EXPECT_FALSE(http_->Of("/game.board").empty());
    // the spins joined the machine's history (after the placeholders that fill it)
    ASSERT_TRUE(GameInformControlDataManager::IsExist());
    const auto& history = GameInformControlDataManager::Instance()->GetGameInformationRecord().GameRecord;
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history.back().Bet, bet);
    auto* close = engine_->FindComponent<platform::Button>("Canvas/GameInformControlPanel/CloseButton");
    ASSERT_NE(close, nullptr);
    close->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

// The client closes in the middle of the wheel, after its first round was booked and as the second
// starts; started again, the player's entry into the title opens the wheel, which plays the second and
// third rounds from the stored rows without a new bonus choice: each round booked once in all.
TEST_F(ClassicWheelTest, AWheelLeftInTheMiddleGoesOnFromItsStoredRowsWhenTheTitleIsEnteredAgain) {
    UseOwnDataFolder("classic-wheel");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const double start = ServerCredit();
    ASSERT_NO_FATAL_FAILURE(EnterByTile("1004", classic_titles::kRovuzizi));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == classic_titles::kRovuziziBonusGame; }));
    ASSERT_TRUE(StepUntil([&] {
        return booked_.size() == 1 && GameProxy::Instance()->WheelCurrentCount() == 1 &&
               GameProxy::Instance()->WheelResponse().AnyState();
    }));
    const double bet = GameProxy::Instance()->Response().Bet;
    ASSERT_GT(bet, 0);
    ASSERT_EQ(http_->Of("/game.spin").size(), 1u);

    StartOnTheFolder();
    hooked_ = false;
    // the start takes the player back to the machine the seat is on, whose entry opens the wheel
    StartAtBoot();
    ASSERT_TRUE(
        StepUntil([&] { return ActiveScene() == classic_titles::kRovuziziBonusGame || ActiveScene() == "ExitRoom"; },
                  std::chrono::seconds(120)));
    ASSERT_EQ(ActiveScene(), classic_titles::kRovuziziBonusGame) << RpcRequester::_SaveData.errorMsg;
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == classic_titles::kRovuzizi; }, std::chrono::seconds(180)));
    EXPECT_EQ(booked_, (std::vector<double>{5 * bet, 15 * bet, 10 * bet}));
    EXPECT_TRUE(http_->Of("/game.spin").empty());  // the resumed wheel asks for no bonus again
    EXPECT_EQ(GameProxy::Instance()->WheelCurrentCount(), 0);
    EXPECT_FALSE(GameProxy::Instance()->WheelResponse().AnyState());
    // the log-in's balance held the whole wheel: its end books nothing more, and the title shows it
    const double credit = ServerCredit();
    EXPECT_EQ(endCredit_, credit);
    EXPECT_EQ(endServerCredit_, credit);
    engine_->Step();
    EXPECT_EQ(ShownBalance(), credit);
    EXPECT_GT(credit, start);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
