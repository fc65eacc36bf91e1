// The sample machine's bonus games against the stand-in: a guest enters 9001 by its lobby tile; a spin
// that opens the pick game goes to "SampleBonusGame", where three taps ask for the three rounds
// ("clientGameType" "bg"), and one that opens the wheel game goes to "SampleWheelGame", whose rounds
// run by themselves until the exit; each comes back to "SampleMainGame" with the game's total credited
// once and the client's balance the server's. A wheel round that stops on the lucky cell plays the
// rotary bonus, whose spins add up to the round's win; the window's own reels and the rotary's reel spin
// and stop on the symbols the rounds give. A round that is no object ends the game with its win so far.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReserveDataProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/bonus/WheelGame.h"
#include "slot/present/bonus/RotaryBonus.h"

namespace {

using glix::integration::Control;
using platform::Json;

class BonusGamesTest : public glix::integration::LobbyClientTest {
  protected:
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    std::vector<Json> BonusBodies() const {
        std::vector<Json> out;
        const Json game = Control("GET", "/__control/game?uid=" + uid_, Json());
        for (const auto& s : game["spins"])
            if (s["body"].value("gameId", "") == "9001" && s["body"].value("clientGameType", "") == "bg")
                out.push_back(s["body"]);
        return out;
    }
    double Credit() const {
        const Json balance = Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    // The game's total as the bonus scene shows it ("WIN 1,234").
    double ShownTotal() const {
        platform::SceneObject* o = engine_->Find("Canvas/BonusWin");
        auto* text = o ? o->GetComponent<platform::Text>() : nullptr;
        if (!text) return -1;
        std::string digits;
        for (char c : text->text())
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stod(digits);
    }
    // The wins of the rounds of the bonus in play.
    double RoundWins() const {
        double sum = 0;
        const Json state = BonusState();
        for (const auto& round : state["inPlay"]["rounds"]) sum += round.value("win", 0.0);
        return sum;
    }
    Json BonusState() const { return Control("GET", "/__control/game/sample_bonus?uid=" + uid_, Json()); }
    void Queue(const Json& body) {
        Json b = body;
        b["uid"] = uid_;
        const Json set = Control("POST", "/__control/game/sample_bonus", b);
        ASSERT_TRUE(set.value("ok", false)) << set.dump();
    }
    // A wheel round on symbol 5 that pays 500, its window holding the engine numbers 1 to 9.
    static Json PayingRound() {
        return Json::parse(R"({"inner_obj": [1, 2, 3, 4, 5, 6, 7, 8, 9], "inner_pos": [255, 255, 255],
        "inner_win": 0, "outer_obj": 5, "outer_win": 500, "outer_inner_same_pos": [4, 255, 255],
        "outer_wild_inner_same_pos": [], "outer_wild_obj": [], "outer_wild_win": [], "times": 1, "win": 500})");
    }
    // The rank the scene's table gives an engine number.
    static SlotModule::SlotModule_SymbolRank RankOf(int number) {
        const auto& table = RandEngineProxy::Instance()->_SymbolRankParameter;
        return table ? table->RankOf(number) : SlotModule::SlotModule_SymbolRank{};
    }
    // The symbol a reel shows in its cell.
    static SlotModule::SlotModule_SymbolRank Shows(const SlotModule_Reel& reel) {
        const auto front = reel.FrontSymbols();
        return front.empty() ? SlotModule::SlotModule_SymbolRank{} : front[0].Rank;
    }
    void BackInTheMainGame() {
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleMainGame" && ReelsStill() && SpinButtonShown(); },
                              std::chrono::seconds(120)))
            << ActiveScene();
        // the game's counts are cleared and the client's credit is the server's
        EXPECT_EQ(GameProxy::Instance()->BonusGameTotalCount(), 0);
        EXPECT_EQ(GameProxy::Instance()->BonusGameCurrentCount(), 0);
        ASSERT_TRUE(PlayerProxy::IsExist());
        EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), Credit());
    }
};

TEST_F(BonusGamesTest, APickGameAndAWheelGameCreditTheirTotalsOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));

    // the pick game: three taps, three rounds
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"game", "pick"}}));
    double before = Credit();
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleBonusGame"; })) << ActiveScene();
    const auto& main = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->FeatureGameResult.size(), 1u);
    EXPECT_EQ(main->FeatureGameResult[0].FeatureID, 2);
    EXPECT_EQ(main->FeatureGameResult[0].FeatureGameNo, 1);
    const double bet = main->Bet;
    const double mainWin = main->TotalScore;
    for (int pick : {0, 2, 4}) {
        ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/Picks/PickNow"); }));
        ASSERT_TRUE(Tap("Canvas/Picks/Pick" + std::to_string(pick)));
    }
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame());
    EXPECT_EQ(BonusBodies().size(), 3u);
    Json state = BonusState();
    ASSERT_EQ(state["lastGame"]["game"], "pick");
    const double pickWin = state["lastGame"]["win"].get<double>();
    EXPECT_GE(pickWin, 10 * bet);
    EXPECT_DOUBLE_EQ(Credit(), before - bet + mainWin + pickWin);
    // the game's result, with its total, is kept for the machine's next visit
    ASSERT_TRUE(ReserveDataProxy::IsExist());
    ASSERT_TRUE(ReserveDataProxy::Instance()->ReserveData_BonusGameResponse());
    EXPECT_DOUBLE_EQ(ReserveDataProxy::Instance()->ReserveData_BonusGameResponse()->TotalScore, pickWin);

    // the wheel game: rounds until the exit, by themselves
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"game", "wheel"}}));
    before = Credit();
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleWheelGame"; })) << ActiveScene();
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->FeatureGameResult.at(0).FeatureGameNo, 2);
    const double wheelMainWin = GameProxy::Instance()->SlotModule_Response()->TotalScore;
    // the rounds' wins, the inner row's among them, add up on the scene's total
    const double wheelRounds = RoundWins();
    ASSERT_TRUE(StepUntil([&] { return ShownTotal() == wheelRounds || ActiveScene() != "SampleWheelGame"; },
                          std::chrono::seconds(120)));
    EXPECT_EQ(ShownTotal(), wheelRounds);
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame());
    EXPECT_EQ(BonusBodies().size(), 6u);
    state = BonusState();
    ASSERT_EQ(state["lastGame"]["game"], "wheel");
    const double wheelWin = state["lastGame"]["win"].get<double>();
    EXPECT_GE(wheelWin, 10 * bet);
    EXPECT_DOUBLE_EQ(Credit(), before - bet + wheelMainWin + wheelWin);
}

TEST_F(BonusGamesTest, AWheelRoundOnTheLuckyCellPlaysTheRotaryBonusWhoseSpinsAddUpToItsWin) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"game", "rotary"}}));
    const double before = Credit();
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleWheelGame"; })) << ActiveScene();
    const auto main = GameProxy::Instance()->SlotModule_Response();
    const double bet = main->Bet, mainWin = main->TotalScore;
    const Json rounds = BonusState()["inPlay"]["rounds"];
    ASSERT_EQ(rounds.size(), 3u);
    ASSERT_EQ(rounds[1]["outer_obj"], 30);
    const double rotaryWin = rounds[1]["win"].get<double>();
    EXPECT_TRUE(rotaryWin == 10 * bet || rotaryWin == 15 * bet || rotaryWin == 20 * bet) << rotaryWin;
    const double all = RoundWins();
    // the rotary reel shows over the window while its spins play, and is gone after them
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/Wheel/Rotary"); }, std::chrono::seconds(60)));
    ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/Wheel/Rotary"); }, std::chrono::seconds(60)));
    ASSERT_TRUE(
        StepUntil([&] { return ShownTotal() == all || ActiveScene() != "SampleWheelGame"; }, std::chrono::seconds(60)));
    EXPECT_EQ(ShownTotal(), all);
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame());
    EXPECT_EQ(BonusBodies().size(), 3u);
    const Json state = BonusState();
    ASSERT_EQ(state["lastGame"]["game"], "rotary");
    EXPECT_DOUBLE_EQ(state["lastGame"]["win"].get<double>(), all);
    EXPECT_DOUBLE_EQ(Credit(), before - bet + mainWin + all);
}

TEST_F(BonusGamesTest, ARoundThatIsNoObjectEndsTheWheelGameWithItsWinSoFar) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    const Json paying = PayingRound();
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"game", "wheel"}, {"rounds", Json::array({paying, 17, paying})}}));
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleWheelGame"; })) << ActiveScene();
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame());
    // the first round paid and the second ended the game: the third was never asked for
    EXPECT_EQ(BonusBodies().size(), 2u);
    EXPECT_EQ(BonusState()["inPlay"]["next"], 2);
}

// Each round's inner symbols are where the window's own nine reels stop: they turn while the light runs
// and land on the round's symbols, and the title's machine under the wheel keeps its window.
TEST_F(BonusGamesTest, TheWindowsOwnReelsSpinAndStopOnEachRoundsInnerSymbols) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    const Json paying = PayingRound();
    const Json exit = Json::parse(R"({"inner_obj": [9, 8, 7, 6, 5, 4, 3, 2, 1], "inner_pos": [255, 255, 255],
        "inner_win": 0, "outer_obj": 20, "outer_win": 0, "outer_inner_same_pos": [255, 255, 255],
        "outer_wild_inner_same_pos": [], "outer_wild_obj": [], "outer_wild_win": [], "times": 0, "win": 0})");
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"game", "wheel"}, {"rounds", Json::array({paying, exit})}}));
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleWheelGame"; })) << ActiveScene();

    std::vector<SlotModule_Reel*> reels;
    for (int k = 0; k < 9; ++k) {
        auto* reel = engine_->FindComponent<SlotModule_Reel>("Canvas/Wheel/Window/Cell" + std::to_string(k) + "/Reel");
        ASSERT_TRUE(reel) << k;
        reels.push_back(reel);
    }
    std::vector<SlotModule::SlotModule_SymbolRank> machineWindow;
    for (int r = 0; r < 5; ++r) {
        auto* reel = engine_->FindComponent<SlotModule_Reel>("Canvas/SlotsMachine/SlotModule_Reel" + std::to_string(r));
        ASSERT_TRUE(reel) << r;
        for (const auto& pair : reel->FrontSymbols()) machineWindow.push_back(pair.Rank);
    }
    auto* inner = engine_->FindComponent<SlotModule::WheelInnerReelPlayer>("SlotFeature/WheelInnerReelPlayer");
    ASSERT_TRUE(inner);
    // at each stop: whether every reel had been seen turning, and what each shows
    bool turning = false;
    std::vector<std::pair<bool, std::vector<SlotModule::SlotModule_SymbolRank>>> stops;
    inner->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
        std::vector<SlotModule::SlotModule_SymbolRank> shown;
        for (auto* reel : reels) shown.push_back(Shows(*reel));
        stops.emplace_back(turning, shown);
        turning = false;
    });
    ASSERT_TRUE(StepUntil(
        [&] {
            if (std::all_of(reels.begin(), reels.end(), [](SlotModule_Reel* r) { return r->IsSpin(); })) turning = true;
            return stops.size() == 2 || ActiveScene() != "SampleWheelGame";
        },
        std::chrono::seconds(120)));
    ASSERT_EQ(stops.size(), 2u);
    for (size_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(stops[round].first) << "the reels did not spin";
        for (int k = 0; k < 9; ++k) {
            const int number = round == 0 ? k + 1 : 9 - k;
            EXPECT_EQ(stops[round].second[static_cast<size_t>(k)], RankOf(number)) << "cell " << k;
        }
    }
    std::vector<SlotModule::SlotModule_SymbolRank> machineAfter;
    for (int r = 0; r < 5; ++r) {
        auto* reel = engine_->FindComponent<SlotModule_Reel>("Canvas/SlotsMachine/SlotModule_Reel" + std::to_string(r));
        ASSERT_TRUE(reel) << r;
        for (const auto& pair : reel->FrontSymbols()) machineAfter.push_back(pair.Rank);
    }
    EXPECT_EQ(machineAfter, machineWindow);
    ASSERT_TRUE(StepUntil([&] { return ShownTotal() == 500 || ActiveScene() != "SampleWheelGame"; }));
    EXPECT_EQ(ShownTotal(), 500);
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame());
}

// The rotary bonus's reel turns at each of its spins and stops on that spin's symbol, the multiple's;
// the closing exit spin comes after the last multiple.
TEST_F(BonusGamesTest, TheRotaryReelStopsOnEachSpinsSymbol) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"game", "rotary"}}));
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleWheelGame"; })) << ActiveScene();
    auto* rotary = engine_->FindComponent<BonusRotarySlotManager>("SlotFeature/BonusRotarySlotManager");
    auto* player = engine_->FindComponent<SlotModule::WheelInnerReelPlayer>("SlotFeature/RotaryReelPlayer");
    ASSERT_TRUE(rotary && player);
    // the reel lives under the rotary's panel, which is hidden until the lucky cell
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/Wheel/Rotary"); }, std::chrono::seconds(60)));
    auto* reel = engine_->FindComponent<SlotModule_Reel>("Canvas/Wheel/Rotary/Reel");
    ASSERT_TRUE(reel);
    struct Stop {
        int32_t index;
        bool turned;
        SlotModule::SlotModule_SymbolRank shown;
    };
    std::vector<Stop> stops;
    bool turned = reel->IsSpin();
    player->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
        stops.push_back({rotary->_currentIndex, turned, Shows(*reel)});
        turned = false;
    });
    ASSERT_TRUE(StepUntil(
        [&] {
            if (reel->IsSpin()) turned = true;
            return !Shown("Canvas/Wheel/Rotary");
        },
        std::chrono::seconds(60)));
    const auto& ranks = rotary->_symbolRanks;
    const size_t multiples = rotary->_showScoreTimes.size();
    ASSERT_GE(multiples, 1u);
    ASSERT_EQ(ranks.size(), multiples + 1);
    // the first spin may have stopped before the listener came: every later one is seen
    ASSERT_GE(stops.size(), multiples);
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.index);
        ASSERT_GE(stop.index, 0);
        ASSERT_LT(static_cast<size_t>(stop.index), ranks.size());
        EXPECT_TRUE(stop.turned);
        if (static_cast<size_t>(stop.index) < multiples) {
            EXPECT_NE(stop.shown, SlotModule::SlotModule_SymbolRank{});
            EXPECT_EQ(stop.shown, ranks[static_cast<size_t>(stop.index)]);
        }
    }
    EXPECT_EQ(stops.back().index, static_cast<int32_t>(multiples));
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame());
}

}  // namespace
