// VadavIrav's pick against the stand-in: scripts/plays/classic-picks.play from the lobby. The second spin
// wins the pick; the pick scene takes the picked item's prizes (2, 5 and 10 times the line bet, then the
// exit), its clock counting down two per round, books them once and the title comes back showing the
// server's balance. Classic1001's pick bonuses, scripts/plays/classic-pick-bonuses.play: the click-select
// bonus sends one "game.spin" with the first pick and pays its picks by their items; the lane bonus sends
// the lane and pays its chosen lane; both book what the server paid.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "app/ScriptPlayer.h"
#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "classic_slot/bonus/BonusSlotMachineBackend.h"
#include "classic_slot/titles/ClassicPickWinPlayers.h"
#include "classic_slot/titles/ClassicTitleScenes.h"
#include "classic_slot/titles/VadavIravWinPlayer.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"

namespace {

using platform::Json;

class ClassicPicksTest : public glix::integration::ClassicTitleClientTest {
  protected:
    // The prizes the pick pays and the picked clock's faces, while the pick scene is up.
    void EveryFrame() override {
        if (ActiveScene() != classic_titles::kVadavIravBonusGame) {
            hooked_ = false;
            return;
        }
        if (hooked_) return;
        auto* player = engine_->FindComponent<VadavIravWinPlayer>("PickFlow/VadavIravWinPlayer");
        auto* clock = engine_->FindComponent<VadavIravTimerController>("Canvas/Clock0");
        if (!player || !clock) return;
        hooked_ = true;
        player->_OnWinPrize.AddListener([this, clock](double v) {
            paid_.push_back(v);
            faces_.push_back(clock->ShownFace());
        });
        player->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>&) { ++stops_; });
    }

    bool hooked_ = false;
    std::vector<double> paid_;
    std::vector<int32_t> faces_;
    int stops_ = 0;
};

TEST_F(ClassicPicksTest, TheSecondVadavIravSpinOpensThePickWhosePrizesAreBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const double start = ServerCredit();
    // the test's guest is in the lobby already: the play goes on from the title's tile
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("classic-picks.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1002"));
    ASSERT_EQ(ActiveScene(), classic_titles::kVadavIrav);

    // three prize rounds at 2, 5 and 10 line bets, once each, and one end
    const double bet = GameProxy::Instance()->Response().Bet;
    ASSERT_GT(bet, 0);
    ASSERT_EQ(paid_.size(), 3u);
    EXPECT_GT(paid_[0], 0);
    EXPECT_EQ(paid_[1] * 2, paid_[0] * 5);
    EXPECT_EQ(paid_[2], paid_[0] * 5);
    EXPECT_EQ(stops_, 1);
    // the picked clock (four rounds: 8 counts on 20 faces) lowers two faces a round
    EXPECT_EQ(faces_, (std::vector<int32_t>{14, 16, 18}));
    const double credit = ServerCredit();
    EXPECT_GT(credit, start);
    EXPECT_EQ(ShownBalance(), credit);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

// Classic1001's two pick bonuses, hooked while each scene is up.
class ClassicPickBonusesTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        const std::string scene = ActiveScene();
        if (scene != classic_titles::kVadovAdiziClickSelect && scene != classic_titles::kVarurIzoruLanes) {
            hooked_.clear();
            return;
        }
        if (hooked_ == scene) return;
        auto* backend = engine_->FindComponent<BonusSlotMachineBackend>("BonusGameNewProxy");
        if (!backend) return;
        hooked_ = scene;
        backend->_gettedRequest.AddListener([this, scene](const auto&) { ++choices_[scene]; });
        if (auto* pick = engine_->FindComponent<VadovAdiziWinPlayer>("PickFlow/VadovAdiziWinPlayer")) {
            pick->_OnScore.AddListener([this](double v) { picks_.push_back(v); });
            pick->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>&) {
                if (auto* p = BonusGameNewProxy::Instance())
                    if (const auto* d = p->GetBonusGameData<ClickSelectBonusGameData>()) clickWin_ = d->bgWin;
            });
        }
        if (auto* lanes = engine_->FindComponent<VarurIzoruWinPlayer>("PickFlow/VarurIzoruWinPlayer")) {
            lanes->_OnWinPrize.AddListener([this](double v) {
                lanes_.push_back(v);
                if (auto* p = BonusGameNewProxy::Instance())
                    if (const auto* d = p->GetBonusGameData<PerformanceBonusGameData>()) lanesWin_ = d->win;
            });
        }
    }

    std::string hooked_;
    std::map<std::string, int> choices_;
    std::vector<double> picks_, lanes_;
    double clickWin_ = 0, lanesWin_ = 0;
};

TEST_F(ClassicPickBonusesTest, TheClickSelectAndLaneBonusesAskTheServerOnceAndPayWhatItDecided) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("classic-pick-bonuses.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1001"));
    ASSERT_EQ(ActiveScene(), classic_titles::kClassic1001);
    // one choice per bonus
    EXPECT_EQ(choices_[classic_titles::kVadovAdiziClickSelect], 1);
    EXPECT_EQ(choices_[classic_titles::kVarurIzoruLanes], 1);
    // four picks: two prizes of 3 and 5 line bets, the jackpot of 50, the exit of nothing
    ASSERT_EQ(picks_.size(), 4u);
    EXPECT_GT(picks_[0], 0);
    EXPECT_EQ(picks_[1] * 3, picks_[0] * 5);
    EXPECT_EQ(picks_[2] * 3, picks_[0] * 50);
    EXPECT_EQ(picks_[3], 0);
    EXPECT_EQ(picks_[0] + picks_[1] + picks_[2], clickWin_);
    // the chosen lane: 35 cells at a line bet each, times 2, what the server paid
    ASSERT_EQ(lanes_.size(), 1u);
    EXPECT_EQ(lanes_[0], lanesWin_);
    EXPECT_EQ(lanes_[0] * 3, picks_[0] * 70);
    EXPECT_EQ(ShownBalance(), ServerCredit());
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
