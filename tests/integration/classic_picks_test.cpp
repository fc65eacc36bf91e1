// VadavIrav's pick against the stand-in: scripts/plays/classic-picks.play from the lobby. The second spin
// wins the pick; the pick scene takes the picked item's prizes (2, 5 and 10 times the line bet, then the
// exit), its clock counting down two per round, books them once and the title comes back showing the
// server's balance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "app/ScriptPlayer.h"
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

}  // namespace
