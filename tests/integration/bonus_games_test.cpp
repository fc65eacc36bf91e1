// The sample machine's bonus games against the stand-in: a guest enters 9001 by its lobby tile; a spin
// that opens the pick game goes to "SampleBonusGame", where three taps ask for the three rounds
// ("clientGameType" "bg"), and one that opens the wheel game goes to "SampleWheelGame", whose rounds
// run by themselves until the exit; each comes back to "SampleMainGame" with the game's total credited
// once and the client's balance the server's. A wheel round that stops on the lucky cell plays the
// rotary bonus, whose spins add up to the round's win. A round that is no object ends the game with its
// win so far.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReserveDataProxy.h"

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
    const Json paying = Json::parse(R"({"inner_obj": [1, 2, 3, 4, 5, 6, 7, 8, 9], "inner_pos": [255, 255, 255],
        "inner_win": 0, "outer_obj": 5, "outer_win": 500, "outer_inner_same_pos": [4, 255, 255],
        "outer_wild_inner_same_pos": [], "outer_wild_obj": [], "outer_wild_win": [], "times": 1, "win": 500})");
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"game", "wheel"}, {"rounds", Json::array({paying, 17, paying})}}));
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleWheelGame"; })) << ActiveScene();
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame());
    // the first round paid and the second ended the game: the third was never asked for
    EXPECT_EQ(BonusBodies().size(), 2u);
    EXPECT_EQ(BonusState()["inPlay"]["next"], 2);
}

}  // namespace
