// The prize-row titles' free games left mid-series (scripts/plays/prize-row-free-resume.play): a main
// spin wins five free games, the first free spin ices the cells its scheme marks, and the client stops
// as it has shown them. At the next start the boot goes back into the free game, whose last roll from the
// stand-in brings the spin that won the series and the standing ice: the ice stands again on its cells,
// the series plays the four games left and the main game comes back with the server's credit (each
// free spin's win counted once). A last roll that names a free game without the spin that won it sends
// the player back to the main game with a log line, nothing asked and nothing paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "PrizeRowIce.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "titles/choice_rows/prize_row/PrizeRowFeaturePayResultPlayers.h"
#include "titles/choice_rows/prize_row/PrizeRowScenes.h"

namespace {

using platform::Json;

struct PrizeRowResumeTitle {
    const char* name;
    const char* gameId;
};

class PrizeRowFreeResumeTest : public glix::integration::LobbyClientTest,
                               public ::testing::WithParamInterface<PrizeRowResumeTitle> {
  protected:
    void Queue(const Json& answers) {
        glix::integration::Control("POST", "/__control/titles/choice_rows/answers",
                                   Json{{"gameId", GetParam().gameId}, {"answers", answers}});
    }
    Json ServerBalance() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
    }
    Json LastSpin() const { return glix::integration::Control("GET", "/__control/game?uid=" + uid_)["lastSpin"]; }
    std::string FreeScene() const { return std::string(GetParam().name) + "_FreeGame"; }
    // The cells (reel-major) of the ice standing in the free game.
    std::vector<int32_t> IceCells() const { return glix::integration::PrizeRowIceCells(*engine_); }
    int FreeSpinsAsked() const {
        int n = 0;
        for (const auto& sent : http_->Of("/api/game/play"))
            if (sent.body.value("clientGameType", "") == "fg") ++n;
        return n;
    }
};

TEST_P(PrizeRowFreeResumeTest, AFreeGameLeftMidSeriesComesBackWithItsIceAndPlaysTheGamesLeft) {
    UseOwnDataFolder("prize-row-free");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(GetParam().gameId, GetParam().name));
    const Json blank = Json::array({255, 255, 255, 255, 255});
    Json scheme = Json::array();
    for (int p = 0; p < 15; ++p) scheme.push_back(p == 6 || p == 8 ? 64 | 32 : 64);
    Json answers =
        Json::array({Json{{"scatterReels", {3}}, {"scatterScore", blank}, {"freeTimes", 5}},
                     Json{{"scatterReels", {1}}, {"scatterScore", blank}, {"scheme", scheme}, {"entries", 2}}});
    for (int i = 0; i < 3; ++i)
        answers.push_back(Json{{"scatterReels", Json::array()}, {"scatterScore", blank}, {"entries", 2}});
    answers.push_back(Json{{"scatterReels", {0}}, {"scatterScore", {100, 255, 255, 255, 255}}, {"entries", 2}});
    Queue(answers);
    const Json before = ServerBalance();
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == FreeScene(); }));
    const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
    // the first free spin's ice stands on row-major cells 6 and 8 (reel-major 4 and 10)
    ASSERT_TRUE(StepUntil([&] { return IceCells() == std::vector<int32_t>{4, 10}; }, std::chrono::seconds(120)));
    ASSERT_EQ(LastSpin().value("fgRemainder", -1), 4);

    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == FreeScene() || ActiveScene() == "Lobby"; }));
    ASSERT_EQ(ActiveScene(), FreeScene());
    ASSERT_TRUE(StepUntil([&] { return IceCells() == std::vector<int32_t>{4, 10}; }, std::chrono::seconds(30)));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == GetParam().name; }, std::chrono::seconds(240)));
    EXPECT_EQ(FreeSpinsAsked(), 4);
    EXPECT_EQ(LastSpin().value("fgRemainder", -1), 0);
    const Json after = ServerBalance();
    EXPECT_EQ(after["gold"].get<double>() + after["chip"].get<double>(),
              before["gold"].get<double>() + before["chip"].get<double>() - bet + 100);
    EXPECT_TRUE(StepUntil(
        [&] {
            return PlayerProxy::Instance()->PlayerScoreCredit() ==
                   after["gold"].get<double>() + after["chip"].get<double>();
        },
        std::chrono::seconds(10)));
}

TEST_P(PrizeRowFreeResumeTest, ALastRollWithoutTheSpinThatWonTheFreeGameGoesBackToTheMainGame) {
    UseOwnDataFolder("prize-row-bad");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(GetParam().gameId, GetParam().name));
    const Json before = ServerBalance();
    // free games left, but no record of the spin that won them
    glix::integration::Control(
        "POST", "/__control/game/lastRoll",
        Json{{"uid", uid_},
             {"lastRoll",
              {{"randType", "fg"}, {"fgRemainder", 2}, {"fgTotalTimes", 5}, {"symbolRecord", Json::object()}}}});
    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == FreeScene() || ActiveScene() == "Lobby"; }));
    ASSERT_EQ(ActiveScene(), FreeScene());
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == GetParam().name; }, std::chrono::seconds(30)));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    const auto& errors = engine_->errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("the free game holds no spin that won its games") != std::string::npos;
    }));
    EXPECT_EQ(FreeSpinsAsked(), 0);
    EXPECT_EQ(ServerBalance(), before);
}

INSTANTIATE_TEST_SUITE_P(Titles, PrizeRowFreeResumeTest,
                         ::testing::Values(PrizeRowResumeTitle{"ZazIvurez", "9301"},
                                           PrizeRowResumeTitle{"RIraVedaz", "9302"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
