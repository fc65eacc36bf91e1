// The championships of a new guest against the stand-in server, as the lobby's pop-up chain runs them: the
// lobby log-in's ranks reach the lobby's rank show, which the chain starts with every lobby visit, and a
// championship that ended with a prize for the player opens on the next visit, shows its prize and
// credits it, after which the chain ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/LobbyPanelOrderManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/testing/PointerHarness.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/RewardDisplayScene.h"
#include "scenes/SampleMainGameScene.h"
#include "social/championship/ChampionshipRankShowManager.h"

namespace {

using platform::Json;

class LobbyChampionshipTest : public glix::integration::LobbyClientTest {
  protected:
    static std::string Lobby(const std::string& path) { return std::string(scenes::kLobbyCanvas) + "/" + path; }
    static bool ChainEnded() {
        return LobbyPanelOrderManager::IsExist() && LobbyPanelOrderManager::Instance()->IsChainEnd();
    }
    // One request of the player's own, through the chain's requester.
    void Call(const std::string& path, const Json& body) {
        auto* requester =
            engine_->FindComponent<RpcRequester>(std::string(scenes::kLobbyPanelOrderManager) + "/RpcRequester");
        ASSERT_NE(requester, nullptr);
        std::optional<bool> ok;
        requester->Request(
            path, body, [&](const Json&) { ok = true; }, [&](const ErrorInfo&) { ok = false; });
        ASSERT_TRUE(StepUntil([&] { return ok.has_value(); }));
        ASSERT_TRUE(*ok) << path;
    }
};

TEST_F(LobbyChampionshipTest, TheChainShowsTheRankChangesWithEveryVisitAndThenThePrizeThatWaits) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // First visit: the rank the log-in reported is known, and there is no change or prize to show.
    ASSERT_TRUE(StepUntil(ChainEnded));
    EXPECT_EQ(http_->Of(LobbyPanelOrderManager::kLobbyEventPath).size(), 1u);
    const auto& olds = ChampionshipRankShowManager::Instance()->OldPlayerCompetitionRanks();
    ASSERT_EQ(olds.size(), 1u);
    EXPECT_EQ(olds[0].eventId, "champ-spring");
    EXPECT_EQ(olds[0].rank, 11);
    EXPECT_FALSE(engine_->Find(Lobby(scenes::kChampionshipPanel))->activeSelf());

    // The player plays into the top ten of the championship's game, which then ends with a prize for
    // him; the next visit opens it and shows the prize.
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(Call("/api/game/play", Json{{"gameId", "SampleMainGame"}, {"room", 0}}));
    ASSERT_NO_FATAL_FAILURE(Call("/api/standin/championship/finish", Json{{"eventId", "champ-spring"}}));
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(Lobby(scenes::kRewardPanel))->activeSelf(); }));
    EXPECT_FALSE(ChainEnded());
    ASSERT_TRUE(Tap(Lobby(std::string(scenes::kRewardPanel) + "/" + scenes::kRewardCloseButton)));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 100000.0 + 5000);  // the server's balance with the prize
    // Closing the championship's view ends the chain.
    ASSERT_TRUE(Tap(Lobby(std::string(scenes::kChampionshipPanel) + "/" + scenes::kChampionshipCloseButton)));
    ASSERT_TRUE(StepUntil(ChainEnded));
}

}  // namespace
