// The classic titles against the stand-in: a new guest enters each from its lobby tile and spins its first
// spin. The classic reels stop on the window of the stand-in's answer in the order of their _OrderIndex
// (on Classic1001 its wild columns first, and the window then shows them wild), the spin's line (or ways)
// and scatter wins are announced, and the classic win shows the sum of the announced prizes, which is the
// spin's total win that the server booked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "classic_slot/core/ClassicResponseProducer.h"
#include "classic_slot/core/Reel.h"
#include "classic_slot/results/AllWaysPlayers.h"
#include "classic_slot/results/ClassicWinCounter.h"
#include "classic_slot/results/LinePayResultsPlayer.h"
#include "classic_slot/results/ScatterPayResultsPlayer.h"
#include "classic_slot/titles/ClassicTitleScenes.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/hud/ButtonSwitcher.h"

namespace {

using platform::Json;

class ClassicTitlesTest : public glix::integration::LobbyClientTest {
  protected:
    double ServerCredit() const {
        const Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    std::string Flow(const std::string& step) const { return std::string(classic_titles::kClassicFlow) + "/" + step; }

    struct Watched {
        std::vector<int32_t> stops;     // the reels' order indices as they stop
        std::vector<double> announced;  // every prize the steps announced
        bool finished = false;
    };
    // Listens to the reels' stops, the producer's end and the steps' prize events.
    void Watch(Watched& w) {
        for (const auto& reel : SlotsMachine::Instance()->Reels)
            reel->OnSpinStop().AddListener([&w, r = reel.get()] { w.stops.push_back(r->_OrderIndex); });
        auto* producer = engine_->FindComponent<ClassicResponseProducer>(Flow("ClassicResponseProducer"));
        ASSERT_NE(producer, nullptr);
        producer->_OnFinish.AddListener([&w](const std::shared_ptr<SlotsResponse>&) { w.finished = true; });
        auto announce = [&w](double prize) { w.announced.push_back(prize); };
        if (auto* lines = engine_->FindComponent<LinePayResultsPlayer>(Flow("LinePayResultsPlayer")))
            lines->_OnLineWinPrize.AddListener(announce);
        if (auto* ways = engine_->FindComponent<AllWaysPayResultsPlayer>(Flow("AllWaysPayResultsPlayer")))
            ways->_OnLineWinPrize.AddListener(announce);
        engine_->FindComponent<ScatterPayResultsPlayer>(Flow("ScatterPayResultsPlayer"))
            ->_OnScatterWinPrize.AddListener(announce);
    }
    // One spin, until the spin button is back: by then the classic chain has shown the spin too.
    void SpinClassic(Watched& w) {
        ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
        EXPECT_TRUE(w.finished);
        ASSERT_TRUE(StepUntil([&] { return w.finished; }));
    }
    double ShownWin() const {
        auto* counter = engine_->FindComponent<ClassicWinCounter>(std::string("Canvas/") + classic_titles::kClassicWin);
        return counter ? counter->_Value : -1;
    }
    static std::vector<SymbolAndAttachementRank> ShownWindow() {
        std::vector<SymbolAndAttachementRank> ranks;
        for (Symbol* s : SlotsMachine::Instance()->GetWindowSymbols()) ranks.push_back({s->Rank(), SymbolRank{}});
        return ranks;
    }
};

TEST_F(ClassicTitlesTest, RovuzizisFirstSpinStopsInOrderAndShowsItsLineAndScatterUpToTheTotalWin) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(classic_titles::kRovuzizeGameId, classic_titles::kRovuzizi));
    ASSERT_EQ(SlotsMachine::Instance()->Reels.size(), 5u);
    EXPECT_EQ(ShownWin(), 0);
    Watched w;
    ASSERT_NO_FATAL_FAILURE(Watch(w));
    const double before = ServerCredit();
    ASSERT_NO_FATAL_FAILURE(SpinClassic(w));

    const SlotsResponse& response = GameProxy::Instance()->Response();
    EXPECT_EQ(w.stops, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(response.WindowSymbolAndAttachementRanks);
    EXPECT_EQ(ShownWindow(), *response.WindowSymbolAndAttachementRanks);
    // a line and a scatter were announced, and everything was presented
    ASSERT_TRUE(response.LinePayResults && response.ScatterPayResults);
    EXPECT_FALSE(response.LinePayResults->empty());
    EXPECT_FALSE(response.ScatterPayResults->empty());
    EXPECT_EQ(static_cast<int32_t>(response.State()), 0);
    double sum = 0;
    for (double prize : w.announced) sum += prize;
    EXPECT_GT(response.ServerTotalScore, 0);
    EXPECT_EQ(sum, response.ServerTotalScore);
    EXPECT_EQ(ShownWin(), response.ServerTotalScore);
    EXPECT_EQ(response.CurrentScore, response.ServerTotalScore);
    // the money is the server's: the bet taken, the total win booked
    EXPECT_EQ(ServerCredit(), before - response.Bet + response.ServerTotalScore);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(ClassicTitlesTest, Classic1001StopsItsWildReelsFirstAndShowsItsWaysAndScatterUpToTheTotalWin) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(classic_titles::kClassic1001GameId, classic_titles::kClassic1001));
    Watched w;
    ASSERT_NO_FATAL_FAILURE(Watch(w));
    const double before = ServerCredit();
    ASSERT_NO_FATAL_FAILURE(SpinClassic(w));

    const SlotsResponse& response = GameProxy::Instance()->Response();
    ASSERT_TRUE(response.GiveWildIndices);
    EXPECT_EQ(*response.GiveWildIndices, (std::vector<int32_t>{1, 3}));
    // the wild columns first, then the others in order
    EXPECT_EQ(w.stops, (std::vector<int32_t>{1, 3, 0, 2, 4}));
    // the window after the feature: the given columns wild
    ASSERT_TRUE(response.FinalWindowSymbolAndAttachementRanks);
    EXPECT_EQ(ShownWindow(), *response.FinalWindowSymbolAndAttachementRanks);
    for (int32_t row = 0; row < 3; ++row) {
        EXPECT_EQ(ShownWindow()[static_cast<size_t>(1 * 3 + row)].Rank, SymbolRank::WildAll);
        EXPECT_EQ(ShownWindow()[static_cast<size_t>(3 * 3 + row)].Rank, SymbolRank::WildAll);
    }
    ASSERT_TRUE(response.AllWaysPayResults);
    EXPECT_FALSE(response.AllWaysPayResults->empty());
    double sum = 0;
    for (double prize : w.announced) sum += prize;
    EXPECT_GT(response.ServerTotalScore, 0);
    EXPECT_EQ(sum, response.ServerTotalScore);
    EXPECT_EQ(ShownWin(), response.ServerTotalScore);
    EXPECT_EQ(ServerCredit(), before - response.Bet + response.ServerTotalScore);

    // the next spin gives no wild: the spin step plays it, the reels in order
    w = Watched{};
    // after the big win's show the button takes spins again
    auto* button = engine_->FindComponent<ButtonSwitcher>(std::string("Canvas/") + scenes::kSlotTitleSpinButton);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(StepUntil([&] { return button->State() == ButtonSwitcher::kSpin; }));
    ASSERT_NO_FATAL_FAILURE(SpinClassic(w));
    EXPECT_EQ(w.stops, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
