// The elimination title ZODevaz against the stand-in: a new guest enters it from its lobby tile and spins
// its first spin, which the stand-in plays as three winning steps (each step's winning cells vanish and
// the rest fall); the board multiplier shown rises with the steps, the spin's total is what the server
// booked, and the history column shows the paid lines. Back in the lobby and into the title again, the
// game entry's last roll restores the multiplier the spin ended on and the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "DevServer.h"
#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/FreeGameController.h"
#include "titles/elimination/RevizUre/RevizUreComboPlayer.h"
#include "titles/elimination/RevizUre/RevizUreSameMachine.h"
#include "titles/elimination/RevizUre/RevizUreScene.h"
#include "titles/elimination/ZODevaz/ZODevazGameController.h"
#include "titles/elimination/ZODevaz/ZODevazHistory.h"
#include "titles/elimination/ZODevaz/ZODevazProcessPlayer.h"
#include "titles/elimination/ZODevaz/ZODevazSameMachine.h"
#include "titles/elimination/ZODevaz/ZODevazScene.h"
#include "titles/small/ScoreTimesSelectPlayer.h"

namespace {

using platform::Json;

class EliminationTitlesTest : public glix::integration::LobbyClientTest {
  protected:
    Json ServerBalance() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
    }
    ZODevazGameController* Controller() const {
        return engine_->FindComponent<ZODevazGameController>("Canvas/ZODevazGameController");
    }
    std::string MultiText() const {
        auto* text = engine_->FindComponent<platform::Text>(std::string("Canvas/") + zodevaz::kZODevazMulti);
        return text ? text->text() : "";
    }
    // Whether the machine shows the current script entry's window.
    static bool ShowsEntryWindow(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
        const auto* entry = r ? r->GetCurSCRIPT_DATA_ST() : nullptr;
        auto ranks = entry ? ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol) : std::nullopt;
        const auto views = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
        bool same = ranks && ranks->size() == views.size();
        for (size_t i = 0; same && i < views.size(); ++i) same = views[i] && views[i]->Rank() == (*ranks)[i].Rank;
        return same;
    }
    // Plays scripts/plays/`name` from its line `from` to its end; an error the client logs on the way
    // that the play does not expect fails it.
    void PlayFrom(const std::string& name, const std::string& from) {
        std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/" + name);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << name;
        ScriptPlayer play;
        std::string error;
        ASSERT_TRUE(play.Load(text.substr(at), error)) << error;
        play.WatchErrors();
        ASSERT_TRUE(
            StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(240)));
        EXPECT_FALSE(play.failed()) << play.failure();
    }
    static std::string PickPanel() { return std::string("Canvas/") + zodevaz::kZODevazScoreTimes; }
    // Into ZODevaz by its tile and two spins: the second wins the free games, whose scene shows the
    // multiplier pick.
    void ToTheFreeGamesPick() {
        ASSERT_NO_FATAL_FAILURE(EnterByTile("9501", zodevaz::kZODevaz));
        ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == zodevaz::kZODevazFreeGame; }));
        ASSERT_TRUE(StepUntil([&] {
            platform::SceneObject* o = engine_->Find(PickPanel());
            return o && o->activeSelf();
        }));
    }
    // The history items that show a paid line.
    int ShownHistory() const {
        auto* history =
            engine_->FindComponent<ZODevazHistoryPlayer>(std::string("Canvas/") + zodevaz::kZODevazHistoryColumn);
        if (!history) return -1;
        int shown = 0;
        for (const auto& item : history->_HistoryItems)
            if (item && !item->_LineSymbolRank.empty()) ++shown;
        return shown;
    }
};

TEST_F(EliminationTitlesTest, ZODevazsFirstSpinPlaysThreeStepsAndItsLastRollComesBack) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9501", zodevaz::kZODevaz));
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->CurrentMulti(), 1);
    EXPECT_EQ(MultiText(), "1");

    std::vector<int> multis;
    Controller()->MultiSet.AddListener([&](int32_t v) { multis.push_back(v); });
    // every step begins on the window the stand-in gave its entry
    std::vector<bool> boards;
    auto* processor = engine_->FindComponent<ZODevazGameProcessor>("ZODevazGameProcessor");
    ASSERT_NE(processor, nullptr);
    processor->_OnStop.AddListener(
        [&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) { boards.push_back(ShowsEntryWindow(r)); });
    const Json before = ServerBalance();
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());

    // three paying steps and the last one that pays nothing, the multiplier rising step by step
    const auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->SCRIPT_DATA_ST.size(), 4u);
    EXPECT_EQ(boards, (std::vector<bool>{true, true, true, true}));
    ASSERT_FALSE(multis.empty());
    const int reached = *std::max_element(multis.begin(), multis.end());
    EXPECT_GE(reached, 3);
    EXPECT_EQ(Controller()->CurrentMulti(), multis.back());
    EXPECT_EQ(MultiText(), std::to_string(multis.back()));

    // the server booked the spin's total, and the client's credit is the server's
    const Json after = ServerBalance();
    const double bet = response->Bet;
    EXPECT_GT(response->TotalScore, 0);
    EXPECT_EQ(after["gold"].get<double>() + after["chip"].get<double>(),
              before["gold"].get<double>() + before["chip"].get<double>() - bet + response->TotalScore);
    EXPECT_EQ(PlayerProxy::Instance()->Gold() + PlayerProxy::Instance()->Chip(),
              after["gold"].get<double>() + after["chip"].get<double>());
    EXPECT_GT(ShownHistory(), 0);
    const int32_t ended = Controller()->CurrentMulti();

    // into the title again: the last roll restores the multiplier and the history
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9501", zodevaz::kZODevaz));
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->CurrentMulti(), ended);
    EXPECT_GT(ShownHistory(), 0);
}

// ZODevaz's second spin wins two free games: the free game opens from the main game, its multiplier pick
// shows the last roll's multiplier on the box the player touches and the multipliers not won on the
// others, the two free spins play by themselves, and the main game comes back with the server's balance.
TEST_F(EliminationTitlesTest, ZODevazsSecondSpinOpensItsFreeGameWhoseMultiplierThePlayerPicks) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(ToTheFreeGamesPick());
    const std::string panel = PickPanel();
    auto shown = [&] {
        platform::SceneObject* o = engine_->Find(panel);
        return o && o->activeSelf();
    };
    auto boxText = [&](int i) {
        auto* t = engine_->FindComponent<platform::Text>(panel + "/Box" + std::to_string(i) + "/Times");
        return t ? t->text() : std::string("none");
    };
    EXPECT_EQ(boxText(2), "?");
    // the free spins, counted as they are answered
    int freeSpins = 0;
    SlotsMachine::Instance()->_SlotModule_OnSpin.AddListener([&freeSpins](const auto&) { ++freeSpins; });
    ASSERT_TRUE(Tap(panel + "/Box2"));
    ASSERT_TRUE(StepUntil([&] { return !shown(); }, std::chrono::seconds(20)));
    EXPECT_EQ(boxText(2), "x5");
    std::multiset<std::string> others{boxText(0), boxText(1), boxText(3)};
    EXPECT_EQ(others, (std::multiset<std::string>{"x2", "x3", "x10"}));
    auto* won = engine_->FindComponent<platform::Text>(std::string("Canvas/") + zodevaz::kZODevazScoreTimesValue);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->text(), "x5");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == zodevaz::kZODevaz; }, std::chrono::seconds(120)));
    EXPECT_EQ(freeSpins, 2);
    const Json after = ServerBalance();
    EXPECT_TRUE(StepUntil([&] {
        return PlayerProxy::Instance()->Gold() + PlayerProxy::Instance()->Chip() ==
               after["gold"].get<double>() + after["chip"].get<double>();
    }, std::chrono::seconds(10)));
}

// ZODevaz's free game left running (scripts/plays/zodevaz-free-games.play): the client stops once the
// series' first free spin was answered. The next start goes from the boot straight into the free game,
// where the pick is skipped and the multiplier shown again; the rebuilt counts hold the two games with
// one played, so exactly one free spin is asked, and the main game comes back with the server's credit
// (each free spin's win counted once).
TEST_F(EliminationTitlesTest, ZODevazsFreeGameLeftRunningResumesAtTheNextStartWithTheGamesLeft) {
    UseOwnDataFolder("zodevaz-free");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(ToTheFreeGamesPick());
    ASSERT_TRUE(Tap(PickPanel() + "/Box2"));
    auto lastSpin = [&] { return glix::integration::Control("GET", "/__control/game?uid=" + uid_)["lastSpin"]; };
    ASSERT_TRUE(StepUntil([&] { return lastSpin().value("fgRemainder", -1) == 1; }, std::chrono::seconds(60)));

    // the client stops and starts again on its folder
    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == zodevaz::kZODevazFreeGame || ActiveScene() == "Lobby"; }));
    ASSERT_EQ(ActiveScene(), zodevaz::kZODevazFreeGame);
    auto* pick = engine_->FindComponent<ScoreTimesSelectPlayer>("Canvas/ZODevazScoreTimesPlayer");
    auto* series = engine_->FindComponent<FreeGameController>("Canvas/ZODevazFreeGames");
    ASSERT_TRUE(pick && series);
    int picks = 0;
    pick->_OnPlay.AddListener([&picks] { ++picks; });
    std::vector<std::pair<int32_t, int32_t>> counts;  // (total, left) as each free spin is asked
    series->_OnSpin.AddListener([&counts](const auto&) {
        counts.emplace_back(GameProxy::Instance()->FreeGameTotalCount(), GameProxy::Instance()->FreeGameCurrentCount());
    });
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == zodevaz::kZODevaz; }, std::chrono::seconds(120)));
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(counts, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
    int freeSpins = 0;
    for (const auto& sent : http_->Of("/api/game/play"))
        if (sent.body.value("clientGameType", "") == "fg") ++freeSpins;
    EXPECT_EQ(freeSpins, 1);
    EXPECT_EQ(lastSpin().value("fgRemainder", -1), 0);
    const Json after = ServerBalance();
    EXPECT_TRUE(StepUntil([&] {
        return PlayerProxy::Instance()->Gold() + PlayerProxy::Instance()->Chip() ==
               after["gold"].get<double>() + after["chip"].get<double>();
    }, std::chrono::seconds(10)));
}

// RevizUre from its tile: the first spin's three winning steps, each step's board the stand-in's window
// of that entry, the combo count rising with the paying groups; the collectors come back with the last
// roll.
TEST_F(EliminationTitlesTest, RevizUresFirstSpinPlaysThreeStepsAndItsCollectorsComeBack) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9502", revizure::kRevizUre));
    auto* combo = engine_->FindComponent<RevizUreComboPlayer>(std::string("Canvas/") + revizure::kRevizUreComboPlayer);
    auto* same = engine_->FindComponent<RevizUreSameMachine>("Canvas/RevizUreSameMachine");
    auto* comboText = engine_->FindComponent<platform::Text>(std::string("Canvas/") + revizure::kRevizUreCombo);
    ASSERT_TRUE(combo && same && comboText);
    EXPECT_EQ(comboText->text(), "0");
    ASSERT_EQ(combo->_comboItems.size(), 8u);
    ASSERT_EQ(combo->_collectItems.size(), 3u);

    // the board of every step as it arrives, against the window the stand-in gave that entry
    std::vector<bool> boards;
    auto arrived = [&boards](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
        boards.push_back(ShowsEntryWindow(r));
    };
    same->_OnSkip.AddListener(arrived);
    same->_OnStop.AddListener(arrived);
    std::vector<int32_t> combos;
    combo->_OnCombo.AddListener([&](int32_t v) { combos.push_back(v); });
    const Json before = ServerBalance();
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());

    const auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    ASSERT_EQ(response->SCRIPT_DATA_ST.size(), 4u);
    EXPECT_EQ(boards, (std::vector<bool>{true, true, true, true}));
    ASSERT_FALSE(combos.empty());
    EXPECT_GE(combos.back(), 3);
    EXPECT_EQ(comboText->text(), std::to_string(combos.back()));
    EXPECT_GE(combo->lineResultData.size(), 3u);
    const Json after = ServerBalance();
    EXPECT_GT(response->TotalScore, 0);
    EXPECT_EQ(after["gold"].get<double>() + after["chip"].get<double>(),
              before["gold"].get<double>() + before["chip"].get<double>() - response->Bet + response->TotalScore);
    const auto& last = response->SCRIPT_DATA_ST.back().sp;
    ASSERT_TRUE(last.count("cur_scatter_count"));
    const auto counts = last.at("cur_scatter_count").get<std::vector<int32_t>>();

    // into the title again: the collectors show the last step's counts
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9502", revizure::kRevizUre));
    combo = engine_->FindComponent<RevizUreComboPlayer>(std::string("Canvas/") + revizure::kRevizUreComboPlayer);
    ASSERT_TRUE(combo);
    ASSERT_EQ(counts.size(), combo->_collectItems.size());
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(combo->_collectItems[i]->Count(), counts[i]) << i;
}

// RevizUre's second spin: the scatter on its first board flies to its collector, and its last step's
// all-combo bonus shakes the board, shows its amount and is paid once with the spin, as the server booked.
TEST_F(EliminationTitlesTest, RevizUresSecondSpinCollectsItsScatterAndPaysTheAllComboBonus) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9502", revizure::kRevizUre));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    auto* combo = engine_->FindComponent<RevizUreComboPlayer>(std::string("Canvas/") + revizure::kRevizUreComboPlayer);
    auto* same = engine_->FindComponent<RevizUreSameMachine>("Canvas/RevizUreSameMachine");
    ASSERT_TRUE(combo && same);
    int collected = 0, shakes = 0;
    std::vector<double> bonuses;
    combo->_OnScatterCollect.AddListener([&collected] { ++collected; });
    same->_OnAllComboStart.AddListener([&shakes] { ++shakes; });
    same->_OnAllComboWin.AddListener([&bonuses](double v) { bonuses.push_back(v); });
    const Json before = ServerBalance();
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());

    const auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    // the scatter's light plays out on its cell before it flies
    EXPECT_TRUE(StepUntil([&collected] { return collected >= 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(shakes, 1);
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0], response->Bet * 10);
    const Json after = ServerBalance();
    EXPECT_GE(response->TotalScore, bonuses[0]);
    EXPECT_EQ(after["gold"].get<double>() + after["chip"].get<double>(),
              before["gold"].get<double>() + before["chip"].get<double>() - response->Bet + response->TotalScore);
    EXPECT_TRUE(StepUntil([&] {
        return PlayerProxy::Instance()->Gold() + PlayerProxy::Instance()->Chip() ==
               after["gold"].get<double>() + after["chip"].get<double>();
    }, std::chrono::seconds(10)));
}

// The stand-in's step-feature spin (scripts/plays/zodevaz-steps.play): a change, a random and an
// eliminate step on the row-major cells 1, 7 and 13 (reel-major 3, 7 and 11 on the 3 x 5 board), then a
// board whose cells all score, which pays the cleared-board award of ten bets. Every flagged cell finds
// its symbol's row and turns wild (no "[ZODevaz] Eliminate" error), the eliminated cells vanish while the
// others stay, the award is paid once and recorded as perfect, and the server booked it.
TEST_F(EliminationTitlesTest, ZODevazsStepFeaturesAndItsClearedBoardAwardComeFromTheStandIn) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/zodevaz/steps", Json{{"uid", uid_}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9501", zodevaz::kZODevaz));
    auto* processor = engine_->FindComponent<ZODevazGameProcessor>("ZODevazGameProcessor");
    auto* process = engine_->FindComponent<ZODevazProcessPlayer>("ZODevazSteps/ZODevazProcessPlayer");
    auto* perfect =
        engine_->FindComponent<ZODevazPerfectEliminatePlayer>("ZODevazSteps/ZODevazPerfectEliminatePlayer");
    auto* same = engine_->FindComponent<ZODevazSameMachine>("Canvas/ZODevazSameMachine");
    ASSERT_TRUE(processor && process && perfect && same);
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    std::vector<std::string> features;
    processor->_OnChange.AddListener([&](const Response&) { features.push_back("change"); });
    processor->_OnRandom.AddListener([&](const Response&) { features.push_back("random"); });
    processor->_OnEliminate.AddListener([&](const Response&) { features.push_back("eliminate"); });
    const std::vector<int32_t> flagged{3, 7, 11};
    int changed = 0, turnedWild = 0;
    process->_OnChange.AddListener([&](const Response& r) {
        ++changed;
        for (int32_t cell : flagged)
            if (r->WindowSymbolAndAttachementRanks.at(static_cast<size_t>(cell)).Rank ==
                SlotModule::SlotModule_SymbolRank::WildAll)
                ++turnedWild;
    });
    std::vector<int32_t> staying;
    same->_OnProcessStop.AddListener([&](const Response&) { staying = same->_surviveIndexList; });
    std::vector<double> awards;
    bool recorded = false;
    auto* history =
        engine_->FindComponent<ZODevazHistoryPlayer>(std::string("Canvas/") + zodevaz::kZODevazHistoryColumn);
    ASSERT_NE(history, nullptr);
    perfect->_OnScore.AddListener([&](double v) {
        awards.push_back(v);
        // the column records the award as perfect before it is paid
        for (const auto& item : history->_HistoryItems) recorded = recorded || (item && item->_Perfect);
    });
    const Json before = ServerBalance();

    ASSERT_NO_FATAL_FAILURE(PlayFrom("zodevaz-steps.play", "note Canvas/BalanceText"));
    ASSERT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(features, (std::vector<std::string>{"change", "random", "eliminate"}));
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(turnedWild, 9);
    ASSERT_FALSE(staying.empty());
    for (int32_t cell : flagged) EXPECT_EQ(std::count(staying.begin(), staying.end(), cell), 0) << cell;
    EXPECT_EQ(staying.size(), 15u - flagged.size());
    const Json after = ServerBalance();
    const double credit = [](const Json& b) { return b["gold"].get<double>() + b["chip"].get<double>(); }(before);
    const double now = after["gold"].get<double>() + after["chip"].get<double>();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_TRUE(recorded);
    // ten bets won, one bet spent
    EXPECT_DOUBLE_EQ(now - credit, awards[0] * 0.9);
}

}  // namespace
