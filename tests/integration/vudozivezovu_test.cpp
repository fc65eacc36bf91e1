// VudoziVezovu (9701) against the stand-in, played by its part of hold-spin-jackpot-titles.play: a guest
// enters the title from its lobby tile; the second spin shows its hint object and the bonus symbols'
// counts and wins the wheel bonus, whose second round's answer carries the Mari jackpot. The jackpot
// shows once, is added to that round's score and the game's total once, and the player's credit ends
// where the server's does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "slot/flow/bonus/WheelGame.h"
#include "titles/big_reels/vudozivezovu/VudoziVezovu.h"
#include "titles/big_reels/vudozivezovu/VudoziVezovuScenes.h"

namespace {

using platform::Json;
using namespace SlotModule;

class VudoziVezovuPlayTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        if (hook_) hook_();
    }
    void TearDown() override {
        hook_ = nullptr;
        ClassicTitleClientTest::TearDown();
    }
    std::function<void()> hook_;
    // what the scenes' listeners saw (members, since the scenes outlive a failed test's body)
    std::vector<int32_t> objs;
    std::vector<std::string> counts;  // the plates' counts as their loops started
    std::vector<double> jackpotShows, scoreBefore, scoreAfter;
    int passes = 0;
    std::string hooked;
};

TEST_F(VudoziVezovuPlayTest, ThePlayWinsTheWheelBonusAndBooksItsMariJackpotOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    hook_ = [this] {
        const std::string scene = ActiveScene();
        if (scene == hooked) return;
        if (scene == titles::kVudoziVezovu) {
            auto* sp = platform::Object::FindObjectOfType<VudoziVezovu_SpPlayer>(true);
            if (!sp) return;
            sp->_OnObj.AddListener([this](int32_t obj) { objs.push_back(obj); });
            for (auto* plate : platform::Object::FindObjectsOfType<VudoziVezovu_ReelBonusController>(true))
                plate->_OnStartLoop.AddListener([this, text = platform::Ref<platform::Text>(plate->_symbolTimesText)] {
                    if (text) counts.push_back(text->text());
                });
        } else if (scene == titles::kVudoziVezovuBonusGame) {
            auto* mari = platform::Object::FindObjectOfType<VudoziVezovu_MariJackpotPlayer>(true);
            if (!mari) return;
            mari->_OnEffectStop.AddListener([this](double win) { jackpotShows.push_back(win); });
            mari->_OnPlay.AddListener([this](const auto& r) { scoreBefore.push_back(r ? r->CurrentScore : -1); });
            mari->_OnStop.AddListener([this](const auto& r) { scoreAfter.push_back(r ? r->CurrentScore : -1); });
            mari->_OnPass.AddListener([this](const auto&) { ++passes; });
        } else {
            return;
        }
        hooked = scene;
    };
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("hold-spin-jackpot-titles.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9701"));
    hook_ = nullptr;
    // the bet of the main spins
    double bet = 0;
    const Json server = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json());
    for (const Json& sent : server["spins"])
        if (sent["body"].value("gameId", "") == "9701" && sent["body"].value("clientGameType", "") != "bg")
            bet = sent["body"].value("bet", 0.0);
    ASSERT_GT(bet, 0);

    // the winning spin's hint object, and the count on each of its three bonus symbols
    ASSERT_EQ(objs, std::vector<int32_t>{7});
    ASSERT_GE(counts.size(), 3u);
    for (const auto& count : counts) EXPECT_EQ(count, "1");
    // the jackpot of the second round, 50 bets, shown and added once; the other two rounds pass
    ASSERT_EQ(jackpotShows, std::vector<double>{50 * bet});
    ASSERT_EQ(scoreBefore.size(), 1u);
    ASSERT_EQ(scoreAfter.size(), 1u);
    EXPECT_EQ(scoreAfter[0] - scoreBefore[0], 50 * bet);
    EXPECT_EQ(passes, 2);
    // the server paid the rounds and the jackpot: 5 + (6 + 2) + 50 bets
    const Json game = glix::integration::Control("GET", "/__control/vudozivezovu?uid=" + uid_, Json());
    EXPECT_EQ(game["inPlay"], Json());
    EXPECT_EQ(game["lastGame"]["win"].get<double>(), 63 * bet);
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == ServerCredit(); }));
}

}  // namespace
