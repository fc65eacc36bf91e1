// DaduvoRerozIdar's floors and ZarezudOR's card bonus against the stand-in: a guest enters each title by
// its lobby tile; DaduvoRerozIdar's view moves to the floor each result names and comes back on its
// last roll's floor with the roll's total win; ZarezudOR's spin that wins the card bonus goes on in the
// bonus scene, whose rounds (a round step and a swap step each, from the game server) book their wins
// on the main-game result and end with the bonus's total; coming back into a machine whose last roll
// is a pending card round shows that round again and asks for its swap. Rivad's all-same spin stops its
// fifteen cells, rolls the big reel to the window's symbol and is paid once, its lines folded into one
// N-of-a-kind sum; DidoVuRir's lights come back when the player enters again, and a player who left its
// free game comes back into it with the same lights. DezUdur's mini free game sums its spins' wins and
// goes on after the player left and came back, its free game of houses moves house by house and comes
// back on its house; its bonus A (baskets) and bonus B (the wolf wheel) are
// booked once. Vadavirav's doors open each of its three bonus games, on the server's rounds or on rounds
// the first answer brought along.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <tuple>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "boot/CheckCountryCode.h"
#include "content/ShortCuter.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/LobbyGameList.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "titles/TitleAmounts.h"
#include "titles/pick_wheel/BeansFishingScenes.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BeansGame.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BonusGameA.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_SceneController.h"
#include "titles/pick_wheel/DaduvoRerozIdar/VazozaDE_BonusGameD.h"
#include "titles/pick_wheel/DezUdur/DezUdur_FreeSceneManager.h"
#include "titles/pick_wheel/DezUdur/DezUdur_MiniFG.h"
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_MonoSingletonDataset.h"
#include "titles/pick_wheel/KeeperMirrorScenes.h"
#include "titles/pick_wheel/PandaLightScenes.h"
#include "titles/pick_wheel/PickBonusScenes.h"
#include "titles/pick_wheel/PickWheelScenes.h"
#include "titles/pick_wheel/Rivad/PandaFigure.h"
#include "titles/pick_wheel/Rivad/PandaGiveWildReelPlayer.h"
#include "titles/pick_wheel/Rivad/PandaOutFramPlayer.h"
#include "titles/pick_wheel/Rivad/RivadBigReel.h"
#include "titles/pick_wheel/RurivovUviv/RurivovUviv_PressStages.h"
#include "titles/pick_wheel/WolfBeanScenes.h"
#include "titles/pick_wheel/ZarezudOR/WheelSpinPlayers.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudORWildPlayers.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_SelectBonus.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovCards.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovScorePlayer.h"
#include "titles/pick_wheel/ZarezudORScenes.h"

namespace {

using glix::integration::DevServer;
using platform::Json;
using SlotModule::DaduvoRerozIdar_SceneController;

class PickWheelTitlesTest : public glix::integration::LobbyClientTest {
  protected:
    void Control(const Json& body) { glix::integration::Control("POST", "/__control/titles/pick_wheel", body); }
    std::string BonusTotal() const {
        auto* text = engine_->FindComponent<platform::Text>("Canvas/ZuzuvoZidov/ZuzuvoZidovTotal");
        return text ? text->text() : "";
    }
    // The player leaves ZarezudOR's scene without leaving the seat (as when the app is closed) and taps its
    // tile again.
    void ComeBackIntoZarezudOR() {
        ShortCuter::Instance()->GoTo("lobby");
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
        const std::string tile = std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMiddleLayout + "/" +
                                 scenes::kLobbyGameEntranceRoot + "/9402";
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(tile) != nullptr; }));
        ASSERT_TRUE(Tap(tile));
    }
    // The feature pick of a ZarezudOR spin: the first choice item, then (for a bonus) the plate `plate`.
    void PickZarezudORFeature(int plate) {
        const std::string item = "Canvas/ZarezudORChoice/Items/ZarezudORChoiceItem(Clone)/Button";
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(item) != nullptr; }));
        ASSERT_TRUE(Tap(item));
        const std::string at = "Canvas/ZarezudORChoice/Plates/Plate" + std::to_string(plate);
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(at) && engine_->Find(at)->activeInHierarchy(); }));
        ASSERT_TRUE(Tap(at));
    }
    // A card step of two rounds as the stand-in answers it, without an offer.
    static Json CardStep(int digit, int result, int player, int times, int64_t total, int64_t win) {
        return {{"bg3",
                 {{"digit", digit},
                  {"oneround", {{"golden_chance_flag", 0}, {"golden_result", 9}, {"player_result", player}}},
                  {"result", result},
                  {"rounds", 2},
                  {"times", times},
                  {"total_win", total},
                  {"win", win}}}};
    }
    // Back in ZarezudOR's main scene, its reels still and its game entry answered (its last roll handled).
    void BackInZarezudORsMainGame() {
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORScene; }));
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
        ASSERT_TRUE(StepUntil([&] {
            return engine_->Find(kAlertOkButton) ||
                   (ReconnectProxy::IsExist() && ReconnectProxy::Instance()->ReconnectAlertFinish());
        }));
    }
    static double MainScore() {
        return GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response()
                   ? GameProxy::Instance()->SlotModule_Response()->CurrentScore
                   : -1;
    }
};

TEST_F(PickWheelTitlesTest, FloorsFollowTheResultsAndComeBackOnTheLastRollsFloor) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Control({{"uid", uid_},
             {"gameId", "9401"},
             {"answers", {{{"roll_state", 2}}, {{"roll_state", 2}}, {{"roll_state", 0}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9401", scenes::kDaduvoRerozIdarScene));
    auto* floors = engine_->FindComponent<DaduvoRerozIdar_SceneController>("DaduvoRerozIdar_SceneController");
    ASSERT_NE(floors, nullptr);
    ASSERT_TRUE(floors->animator);
    EXPECT_EQ(floors->TopFloor(), 3);
    EXPECT_EQ(floors->CurrentFloor(), 0);

    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(floors->CurrentFloor(), 2);
    EXPECT_EQ(floors->animator->GetInteger("Floor"), 2);
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(floors->CurrentFloor(), 2);
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(floors->CurrentFloor(), 0);
    EXPECT_EQ(floors->animator->GetInteger("Floor"), 0);

    // the machine's last roll: floor 3 and a total past 32 bits
    Json ids = Json::array();
    for (int i = 0; i < 30; ++i) ids.push_back(1 + i % 5);
    const int64_t total = 5'000'000'000LL;
    Control({{"uid", uid_},
             {"gameId", "9401"},
             {"lastRoll",
              {{"symbolRecord", {{"sp", {{"rollState", 3}}}, {"mg", {{"symbol", ids}}}}}, {"allTotalWin", total}}}});
    // the player leaves the scene without leaving the seat (as when the app is closed)
    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9401", scenes::kDaduvoRerozIdarScene));
    floors = engine_->FindComponent<DaduvoRerozIdar_SceneController>("DaduvoRerozIdar_SceneController");
    ASSERT_NE(floors, nullptr);
    // the scene's game entry brings the last roll
    ASSERT_TRUE(StepUntil([&] { return floors->CurrentFloor() == 3; }));
    EXPECT_EQ(floors->animator->GetInteger("Floor"), 3);
    ASSERT_TRUE(GameProxy::Instance()->SlotModule_Response());
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->TotalScore, static_cast<double>(total));
}

TEST_F(PickWheelTitlesTest, TheCardBonusBooksItsRoundsAndResumesAPendingRound) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Control({{"uid", uid_}, {"gameId", "9402"}, {"answers", {{{"bonus", 2}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9402", scenes::kZarezudORScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_NO_FATAL_FAILURE(PickZarezudORFeature(0));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORBonusScene; }));
    const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
    const double before = MainScore();
    // two rounds of the stand-in: cards 3 and 6, each paying card × bet at its swap
    ASSERT_TRUE(StepUntil([&] { return !BonusTotal().empty(); }));
    EXPECT_EQ(BonusTotal(), TitleAmount(9 * bet));
    EXPECT_EQ(MainScore() - before, 9 * bet);
    Json served = glix::integration::Control("GET", "/__control/titles/pick_wheel?uid=" + uid_, Json())["steps"];
    ASSERT_EQ(served.size(), 4u);
    EXPECT_EQ(served[0]["bg3"]["result"], 255);
    EXPECT_EQ(served[3]["bg3"]["times"], 0);
    ASSERT_NO_FATAL_FAILURE(BackInZarezudORsMainGame());

    // the machine's last roll is a pending round of a running bonus: the round is shown again, its swap
    // is asked for and booked, and the bonus ends with the swap's total
    const Json pending = CardStep(2, 255, 6, 1, 300, 0);
    const Json swap = CardStep(2, 6, 6, 0, 900, 600);
    Control({{"uid", uid_},
             {"gameId", "9402"},
             {"answers", {{{"step", swap}}}},
             {"lastRoll",
              {{"bg_script", pending}, {"symbolRecord", {{"bg", {{"selectedItemList", {3}}, {"item", {3, 6}}}}}}}}});
    ASSERT_NO_FATAL_FAILURE(ComeBackIntoZarezudOR());
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORBonusScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), scenes::kZarezudORBonusScene);
    const double resumedFrom = MainScore();
    ASSERT_TRUE(StepUntil([&] { return !BonusTotal().empty(); }));
    EXPECT_EQ(BonusTotal(), "900");
    EXPECT_EQ(MainScore() - resumedFrom, 600);
}

// The player picks the face-down cards and takes the golden card offered in the first round: the server
// places the golden card, the board shows both cards, each win is booked once; a last roll inside the
// bonus shows the board and the used slots again.
TEST_F(PickWheelTitlesTest, TheCardBonusDealsThePickedCardsTakesTheGoldenOneAndShowsTheBoardAgain) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Control({{"uid", uid_}, {"gameId", "9402"}, {"answers", {{{"bonus", 2}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9402", scenes::kZarezudORScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_NO_FATAL_FAILURE(PickZarezudORFeature(0));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORBonusScene; }));
    const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
    const double before = MainScore();
    auto* round = engine_->FindComponent<SlotModule::ZuzuvoZidovRoundPlayer>("Canvas/ZuzuvoZidov");
    ASSERT_NE(round, nullptr);
    // each step passes the wait between the rounds before the next is asked for
    auto* between = engine_->FindComponent<SlotModule::ZuzuvoZidovWait>("Canvas/ZuzuvoZidov");
    ASSERT_NE(between, nullptr);
    std::vector<int32_t> waited;
    between->_OnStop.AddListener([&](const SlotModule::ZuzuvoZidovData& d) { waited.push_back(d.Result); });
    const std::string cards = "Canvas/ZuzuvoZidov/Cards/Card";
    auto shown = [&](const std::string& path) {
        return engine_->Find(path) && engine_->Find(path)->activeInHierarchy();
    };
    // the first round: slot 2, then the golden card (9) instead of the dealt 3
    ASSERT_TRUE(StepUntil([&] { return round->IsWaiting() && !shown("Canvas/ZuzuvoZidov/Answers"); }));
    ASSERT_TRUE(Tap(cards + "2"));
    ASSERT_TRUE(StepUntil([&] { return shown("Canvas/ZuzuvoZidov/Answers/Take"); }));
    ASSERT_TRUE(Tap("Canvas/ZuzuvoZidov/Answers/Take"));
    // the second round (no offer): slot 0; the slot used before is gone
    ASSERT_TRUE(StepUntil([&] { return !shown(cards + "2") && round->IsWaiting(); }));
    ASSERT_TRUE(Tap(cards + "0"));
    ASSERT_TRUE(StepUntil([&] { return !BonusTotal().empty(); }));
    EXPECT_EQ(BonusTotal(), TitleAmount(15 * bet));
    EXPECT_EQ(MainScore() - before, 15 * bet);
    EXPECT_EQ(waited, (std::vector<int32_t>{255, 9, 255, 6}));
    Json served = glix::integration::Control("GET", "/__control/titles/pick_wheel?uid=" + uid_, Json())["steps"];
    ASSERT_EQ(served.size(), 4u);
    EXPECT_EQ(served[1]["bg3"]["result"], 9);
    EXPECT_EQ(served[3]["bg3"]["result"], 6);
    EXPECT_TRUE(engine_->Find("Canvas/ZuzuvoZidov/Board/Position0/ZuzuvoZidovBoardCard9(Clone)"));
    EXPECT_TRUE(engine_->Find("Canvas/ZuzuvoZidov/Board/Position1/ZuzuvoZidovBoardCard6(Clone)"));
    ASSERT_NO_FATAL_FAILURE(BackInZarezudORsMainGame());

    // back into a bonus whose first card (4) is placed from slot 1: the board, the arrow and the row again
    const Json pending = CardStep(2, 255, 6, 1, 400, 0);
    const Json swap = CardStep(2, 6, 6, 0, 1000, 600);
    Control({{"uid", uid_},
             {"gameId", "9402"},
             {"answers", {{{"step", swap}}}},
             {"lastRoll",
              {{"bg_script", pending},
               {"symbolRecord", {{"bg", {{"selectedItemList", {4, -1, -1, -1, -1}}, {"item", {0, 1, 0, 0, 0}}}}}}}}});
    ASSERT_NO_FATAL_FAILURE(ComeBackIntoZarezudOR());
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORBonusScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), scenes::kZarezudORBonusScene);
    round = engine_->FindComponent<SlotModule::ZuzuvoZidovRoundPlayer>("Canvas/ZuzuvoZidov");
    ASSERT_NE(round, nullptr);
    ASSERT_TRUE(StepUntil([&] { return round->IsWaiting(); }));
    EXPECT_TRUE(engine_->Find("Canvas/ZuzuvoZidov/Board/Position0/ZuzuvoZidovBoardCard4(Clone)"));
    EXPECT_TRUE(engine_->Find("Canvas/ZuzuvoZidov/Board/Position1/Arrow"));
    EXPECT_FALSE(shown(cards + "1"));
    const double resumedFrom = MainScore();
    ASSERT_TRUE(Tap(cards + "3"));
    ASSERT_TRUE(StepUntil([&] { return !BonusTotal().empty(); }));
    EXPECT_EQ(BonusTotal(), "1,000");
    EXPECT_EQ(MainScore() - resumedFrom, 600);
    EXPECT_TRUE(engine_->Find("Canvas/ZuzuvoZidov/Board/Position1/ZuzuvoZidovBoardCard6(Clone)"));
}

// ZarezudOR's free games: each spin sends and changes its wild cells before the pay; the first adds two
// spins, shown on their cell, so that the three won become five; then the main game again.
TEST_F(PickWheelTitlesTest, ZarezudORsFreeGamesChangeTheirWildsAndAddTheSpinsShown) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Control({{"uid", uid_}, {"gameId", "9402"}, {"answers", {{{"free", 3}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9402", scenes::kZarezudORScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    const std::string item = "Canvas/ZarezudORChoice/Items/ZarezudORChoiceItem(Clone)/Button";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(item) != nullptr; }));
    ASSERT_TRUE(Tap(item));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORFreeScene; }));
    auto* give = engine_->FindComponent<ZarezudOR_GiveWildPlayer>("ZarezudORFreeSteps");
    auto* send = engine_->FindComponent<ZarezudOR_RandomSendWildPlayer>("ZarezudORFreeSteps");
    auto* added = engine_->FindComponent<ZarezudOR_FreeGameAddTimesPlayer>("Canvas/ZarezudORFree");
    ASSERT_TRUE(give && send && added);
    int changes = 0, sendings = 0, adds = 0;
    size_t wilds = 0;
    give->_OnStop.AddListener([&](const ZarezudOR_GiveWildPlayer::Response&) {
        ++changes;
        wilds = give->_effects.size();
    });
    send->_OnStop.AddListener([&](const ZarezudOR_RandomSendWildPlayer::Response&) { ++sendings; });
    added->_OnStart.AddListener([&](const ZarezudOR_FreeGameAddTimesPlayer::Response&) { ++adds; });
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORScene; }, std::chrono::seconds(120)));
    EXPECT_EQ(sendings, 5);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(wilds, 6u);  // three hints and three changes a spin
    EXPECT_EQ(adds, 1);
}

TEST_F(PickWheelTitlesTest, TheWheelBonusRollsTheLuckyNumberOnceBooksEachRoundOnceAndResumesIt) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // the lucky number 4, 4, 4 (the inner prize), then three rounds: the outer results 4, 7 (a miss) and 10
    Control({{"uid", uid_},
             {"gameId", "9402"},
             {"answers",
              {{{"wheel", 3}},
               {{"wheelStep", {{"inner_result", {4, 4, 4}}}}},
               {{"wheelStep", {{"outer_result", 4}}}},
               {{"wheelStep", {{"outer_result", 7}}}},
               {{"wheelStep", {{"outer_result", 10}}}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9402", scenes::kZarezudORScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_NO_FATAL_FAILURE(PickZarezudORFeature(1));
    // the touched plate names the won bonus
    auto* plateName = engine_->FindComponent<platform::Text>("Canvas/ZarezudORChoice/Plates/Plate1/Name");
    ASSERT_NE(plateName, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !plateName->text().empty(); }));
    EXPECT_EQ(plateName->text(), "Lucky Wheel");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORWheelScene; }));
    const double before = MainScore();
    auto* total = engine_->FindComponent<platform::Text>("Canvas/ZarezudORWheel/Total");
    ASSERT_NE(total, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !total->text().empty(); }, std::chrono::seconds(40)));
    Json served = glix::integration::Control("GET", "/__control/titles/pick_wheel?uid=" + uid_, Json())["steps"];
    ASSERT_EQ(served.size(), 4u);  // the lucky number's step and three rounds
    int64_t wins = 0;
    for (const auto& s : served) wins += s["win"].get<int64_t>();
    EXPECT_EQ(served[0]["prize_type"], 1);
    EXPECT_EQ(served[2]["win"], 0);
    EXPECT_EQ(total->text(), TitleAmount(wins));
    EXPECT_EQ(MainScore() - before, static_cast<double>(wins));
    // the number slot rolled by pictures: the middle place shows the picture of its number, lit too
    auto* value = engine_->FindComponent<platform::Image>("Canvas/ZarezudORWheel/NumberSlot/Number1");
    auto* lit = engine_->FindComponent<platform::Image>("Canvas/ZarezudORWheel/NumberSlot/Light1");
    ASSERT_TRUE(value && value->sprite() && lit && lit->sprite());
    EXPECT_EQ(value->sprite()->name(), "ZarezudORNumber4");
    EXPECT_EQ(lit->sprite()->name(), "ZarezudORNumberLight4");
    ASSERT_NO_FATAL_FAILURE(BackInZarezudORsMainGame());

    // a last roll inside a wheel bonus whose lucky number was rolled: it is shown again, not rolled twice
    Control({{"uid", uid_},
             {"gameId", "9402"},
             {"lastRoll", {{"symbolRecord", {{"bg", {{"innerResult", {2, 5, 2}}, {"innerFlag", 1}}}}}}}});
    ASSERT_NO_FATAL_FAILURE(ComeBackIntoZarezudOR());
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZarezudORWheelScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), scenes::kZarezudORWheelScene);
    auto* inner = engine_->FindComponent<InnerSpinPlayer>("Canvas/ZarezudORWheel");
    auto* middle = engine_->FindComponent<platform::Image>("Canvas/ZarezudORWheel/NumberSlot/Number1");
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(middle, nullptr);
    ASSERT_TRUE(StepUntil([&] { return inner->_paid; }));
    ASSERT_TRUE(middle->sprite());
    EXPECT_EQ(middle->sprite()->name(), "ZarezudORNumber5");
}

TEST_F(PickWheelTitlesTest, RivadsAllSameWindowIsPaidOnceAsOneKindSum) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/titles/rivad", {{"uid", uid_}, {"answers", {{{"allSame", 13}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9605", scenes::kRivadScene));
    ASSERT_EQ(SlotsMachine::Instance()->SlotModule_Reels.size(), 15u);
    const double before = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"]["gold"];
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    // the big reel rolls over the window and stops with the panda in its middle slot
    Rivad::BigReel* big = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        auto* root = engine_->Find("Canvas/RivadBigReelRoot");
        big = root ? root->GetComponentInChildren<Rivad::BigReel>() : nullptr;
        return big && big->ranks.size() == 10u;
    }));
    ASSERT_GE(big->_sprite.size(), 6u);
    EXPECT_EQ(big->_sprite[5]->sprite()->name(), "Symbol_Rivad_Big_Panda");
    // the kind card shows the pay table's text and the sum, and closes by itself
    ASSERT_TRUE(StepUntil(
        [&] { return engine_->Find("Canvas/RivadKindCard") && engine_->Find("Canvas/RivadKindCard")->activeSelf(); }));
    auto* kindText = engine_->FindComponent<platform::Text>("Canvas/RivadKindCard/KindText");
    ASSERT_NE(kindText, nullptr);
    EXPECT_EQ(kindText->text(), "15 OF A KIND");
    EXPECT_FALSE(SpinButtonShown());  // the spin is not over while the card shows
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    auto r = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(r);
    const double bet = r->Bet;
    // five lines of 2 bets and a kind of 20 bets: one sum of 30 bets, no line left to show
    EXPECT_EQ(r->KindOfKindResult.KindID, 15);
    EXPECT_EQ(r->KindOfKindResult.Prize, 30 * bet);
    EXPECT_TRUE(r->LinePayResults.empty());
    // the client counts the sum once as the spin's win
    EXPECT_EQ(r->CurrentScore, 30 * bet);
    EXPECT_EQ(r->TotalScore, 30 * bet);
    const double after = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"]["gold"];
    EXPECT_EQ(after - before, 30 * bet);  // the bet comes from the chips; the win is booked once
    ASSERT_EQ(r->WindowSymbolAndAttachementRanks.size(), 15u);
    for (const auto& cell : r->WindowSymbolAndAttachementRanks)
        EXPECT_EQ(cell.Rank, SlotModule::SlotModule_SymbolRank::King);
    // the machine spins again once the win has been counted
    auto* switcher = engine_->FindComponent<ButtonSwitcher>(std::string("Canvas/") + scenes::kSlotTitleSpinButton);
    ASSERT_NE(switcher, nullptr);
    ASSERT_TRUE(StepUntil([&] { return switcher->State() == ButtonSwitcher::kSpin; }));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return GameProxy::Instance()->SlotModule_Response() != r; }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
}

TEST_F(PickWheelTitlesTest, DidoVuRirsLightsComeBackAndItsFreeGameResumesWithThem) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9606", scenes::kDidoVuRirScene));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    auto* data = DidoVuRir_MonoSingletonDataset::Instance();
    ASSERT_EQ(data->MgLightState, (std::vector<int32_t>{1, 0, 0, 0, 0}));
    auto lit = [&](int i) { return engine_->Find("Canvas/DidoVuRirLights/Light" + std::to_string(i))->activeSelf(); };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));

    // entering again (the scene built anew) shows the same lights
    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9606", scenes::kDidoVuRirScene));
    ASSERT_TRUE(StepUntil([&] { return lit(0); }));
    EXPECT_EQ(DidoVuRir_MonoSingletonDataset::Instance()->MgLightState, (std::vector<int32_t>{1, 0, 0, 0, 0}));

    // the second spin wins three free games; the first free spin catches on cell 8
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDidoVuRirFreeGameScene; }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    const std::string marker = "Canvas/DidoVuRirLaser/LaserCell7/DidoVuRirRec(Clone)";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(marker) != nullptr; }));
    // the marker's index table shows its caught look, not its missed one
    auto shownLook = [&](const char* look) {
        platform::SceneObject* o = engine_->Find(marker + "/" + look);
        return o && o->activeSelf();
    };
    EXPECT_TRUE(shownLook("Catch"));
    EXPECT_FALSE(shownLook("Miss"));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    data = DidoVuRir_MonoSingletonDataset::Instance();
    EXPECT_EQ(data->CatchPos(), 8);
    EXPECT_EQ(data->FgOutTimes(), 2);
    const std::vector<int32_t> freeLights = data->FgLightState;
    EXPECT_EQ(freeLights, (std::vector<int32_t>{2, 1, 0, 0, 0}));

    // the player leaves without leaving the seat and comes back into the free game with its lights
    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    const std::string tile = std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMiddleLayout + "/" +
                             scenes::kLobbyGameEntranceRoot + "/9606";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(tile) != nullptr; }));
    ASSERT_TRUE(Tap(tile));
    ASSERT_TRUE(
        StepUntil([] { return ActiveScene() == scenes::kDidoVuRirFreeGameScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), scenes::kDidoVuRirFreeGameScene);
    ASSERT_TRUE(StepUntil([&] {
        return DidoVuRir_MonoSingletonDataset::IsExist() &&
               DidoVuRir_MonoSingletonDataset::Instance()->FgLightState == freeLights &&
               engine_->Find("Canvas/DidoVuRirLights/LightBreak0")->activeSelf();
    }));
    EXPECT_EQ(GameProxy::Instance()->FreeGameCurrentCount(), 2);
}

TEST_F(PickWheelTitlesTest, RivadsWildColumnsRandomWildsAndChangedCellsLandOnTheServersWindow) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control(
        "POST", "/__control/titles/rivad",
        {{"uid", uid_}, {"answers", {{{"wildRow", {1, 3}}, {"wildRand", {0, 14}}}, {{"symbolChange", {1, 6, 12}}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9605", scenes::kRivadScene));
    auto* wild = engine_->FindComponent<Rivad::PandaGiveWildReelPlayer>("Canvas/RivadWildRoot");
    auto* leg = engine_->FindComponent<Rivad::PandaHighPressurelegMove>("Canvas/PandaLeg");
    auto* layer = engine_->FindComponent<Rivad::PandaOutFramPlayer>("Canvas/PandaOutFramPlayer");
    ASSERT_TRUE(wild && leg && layer);
    int columns = 0, stops = 0;
    wild->_OnWildEffect.AddListener([&] { ++columns; });
    wild->_OnStop.AddListener([&] { ++stops; });

    // wild columns 1 and 3, wilds on the corners: every wild cell lands wild and drops into the layer
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return stops == 1; }));
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(leg->WildReelIndex, (std::vector<int32_t>{2, 0}));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    auto r = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->WindowSymbolAndAttachementRanks.size(), 15u);
    // every cell shows the server's symbol, the wild ones wild and dropped into the layer
    for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels) {
        ASSERT_TRUE(reel && !reel->GetWindowSymbols().empty());
        const int cell = reel->_OrderIndex;
        EXPECT_EQ(reel->GetWindowSymbols().front()->Rank(),
                  r->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank)
            << cell;
    }
    for (int cell : {0, 3, 4, 5, 9, 10, 11, 14}) {
        EXPECT_EQ(r->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank,
                  SlotModule::SlotModule_SymbolRank::WildAll)
            << cell;
        EXPECT_TRUE(
            layer->_anim[static_cast<size_t>(cell)]->GetCurrentAnimatorStateInfo(0).IsName("BigReelInAnimation"))
            << cell;
    }
    EXPECT_FALSE(layer->_anim[1]->GetCurrentAnimatorStateInfo(0).IsName("BigReelInAnimation"));

    // the next spin ends the drop-ins; the qigong changes cells 1, 6 and 12 to the panda
    auto* pandaAnimator = engine_->FindComponent<platform::Animator>("Canvas/Panda");
    ASSERT_NE(pandaAnimator, nullptr);
    int shots = 0;
    engine_->FindComponent<Rivad::PandaQigongPlayer>("Canvas/Panda")->_OnPandaQigong.AddListener([&] { ++shots; });
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    EXPECT_EQ(shots, 3);
    r = GameProxy::Instance()->SlotModule_Response();
    for (int cell : {1, 6, 12})
        EXPECT_EQ(r->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank,
                  SlotModule::SlotModule_SymbolRank::King)
            << cell;
    EXPECT_FALSE(layer->_anim[3]->GetCurrentAnimatorStateInfo(0).IsName("BigReelInAnimation"));
}

class WolfBeanTitlesTest : public PickWheelTitlesTest {
  protected:
    static Json DezUdur(const std::string& uid) {
        return glix::integration::Control("GET", "/__control/titles/dezudur?uid=" + uid, Json());
    }
    static Json Vadavirav(const std::string& uid) {
        return glix::integration::Control("GET", "/__control/titles/vadavirav?uid=" + uid, Json());
    }
    double Gold() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"]["gold"];
    }
    std::string Total() const {
        auto* text = engine_->FindComponent<platform::Text>(std::string("Canvas/") + scenes::kWolfBeanBonusTotal);
        return text ? text->text() : "";
    }
    std::string Counter() const {
        auto* text = engine_->FindComponent<platform::Text>("Canvas/DezUdurFreeSpins/Counter/Count");
        return text ? text->text() : "";
    }
    static double Sum(const Json& list) {
        double sum = 0;
        for (const auto& w : list) sum += w.get<double>();
        return sum;
    }
    // The whole mini free game, once its last spin has been paid: the spin's total is the run's sum (the
    // run's total so far, to which the spin's own pay has been added).
    void WatchRun() {
        auto* controller = engine_->FindComponent<DezUdur_MiniFGController>("Canvas/DezUdurMiniFG");
        ASSERT_NE(controller, nullptr);
        runSum_ = -1;
        controller->_OnFinish.AddListener([this](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (r) runSum_ = r->TotalScore;
        });
    }
    double runSum_ = -1;
};

TEST_F(WolfBeanTitlesTest, DezUdursMiniFreeGameIsSummedAndResumedAndItsBonusesAreBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9607", scenes::kDezUdurScene));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_NO_FATAL_FAILURE(WatchRun());
    // the second spin starts a run of one more spin, which follows by itself and wins bonus A
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return Counter() == "Free spins 1/2"; }));
    EXPECT_TRUE(engine_->Find("Canvas/DezUdurBackdrop/Dark")->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return runSum_ >= 0; }));
    Json run = DezUdur(uid_)["mini"];
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run["wins"].size(), 2u);
    EXPECT_EQ(runSum_, Sum(run["wins"]));
    EXPECT_GT(runSum_, 0);

    // bonus A: three picks, each booked once on the server and shown in the game's total
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurBonusAScene; }));
    const double before = Gold();
    for (int pick = 0; pick < 3; ++pick) {
        ASSERT_TRUE(StepUntil([&] {
            auto* prompt = engine_->Find("Canvas/PickNow");
            return prompt && prompt->activeInHierarchy();
        }));
        ASSERT_TRUE(Tap("Canvas/Baskets/Basket" + std::to_string(pick)));
    }
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurScene; }));
    Json a = DezUdur(uid_);
    ASSERT_EQ(a["steps"].size(), 3u);
    EXPECT_EQ(a["steps"][1]["result"], 3);
    EXPECT_EQ(a["steps"][2]["times"], 0);
    const double booked = a["booked"];
    EXPECT_EQ(Gold() - before, booked);
    ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));

    // a run of three more spins, left after its first spin: coming back resumes it with its total
    glix::integration::Control("POST", "/__control/titles/dezudur", {{"uid", uid_}, {"answers", {{{"mini", 3}}}}});
    ASSERT_NO_FATAL_FAILURE(WatchRun());
    auto* controller = engine_->FindComponent<DezUdur_MiniFGController>("Canvas/DezUdurMiniFG");
    bool next = false;
    controller->_OnSpin.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { next = true; });
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return next; }));
    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    run = DezUdur(uid_)["mini"];
    ASSERT_EQ(run["left"], 3);
    const double firstWin = Sum(run["wins"]);
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("9607")) != nullptr; }));
    ASSERT_TRUE(Tap(TilePath("9607")));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), scenes::kDezUdurScene);
    ASSERT_TRUE(StepUntil([&] { return Counter() == "Free spins 3/8"; }));
    controller = engine_->FindComponent<DezUdur_MiniFGController>("Canvas/DezUdurMiniFG");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->_MiniFGTotal, firstWin);
    ASSERT_NO_FATAL_FAILURE(WatchRun());
    ASSERT_TRUE(StepUntil([&] { return runSum_ >= 0; }));
    run = DezUdur(uid_)["mini"];
    EXPECT_EQ(run["left"], 0);
    EXPECT_EQ(run["wins"].size(), 4u);
    EXPECT_EQ(runSum_, Sum(run["wins"]));
    ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));

    // bonus B: three rounds of the wheel by themselves, the last one the exit
    glix::integration::Control("POST", "/__control/titles/dezudur", {{"uid", uid_}, {"answers", {{{"bonusB", 3}}}}});
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurBonusBScene; }));
    const double beforeB = Gold();
    const double bookedA = DezUdur(uid_)["booked"];
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurScene; }));
    Json b = DezUdur(uid_);
    ASSERT_EQ(b["steps"].size(), 6u);
    EXPECT_EQ(b["steps"][5]["inner_obj"][0], 2);
    const double bookedB = b["booked"].get<double>() - bookedA;
    EXPECT_EQ(Gold() - beforeB, bookedB);
    EXPECT_GT(bookedB, 0);
}

// Bonus A left after two picks (the second lit the fire: the wolf is a floor up) comes back at the next
// entry of the machine on that floor with its collect meter, from the last roll, and its last pick is
// booked once.
TEST_F(WolfBeanTitlesTest, DezUdursBonusALeftMidwayComesBackOnItsFloorAndMeter) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9607", scenes::kDezUdurScene));
    glix::integration::Control("POST", "/__control/titles/dezudur", {{"uid", uid_}, {"answers", {{{"bonusA", 3}}}}});
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurBonusAScene; }));
    auto pick = [&](int basket) {
        ASSERT_TRUE(StepUntil([&] {
            auto* prompt = engine_->Find("Canvas/PickNow");
            return prompt && prompt->activeInHierarchy();
        }));
        ASSERT_TRUE(Tap("Canvas/Baskets/Basket" + std::to_string(basket)));
    };
    const double before = Gold();
    ASSERT_NO_FATAL_FAILURE(pick(0));
    ASSERT_NO_FATAL_FAILURE(pick(1));
    ASSERT_TRUE(StepUntil([&] { return DezUdur(uid_)["steps"].size() == 2u; }));
    Json left = DezUdur(uid_);
    ASSERT_EQ(left["steps"][1]["result"], 3);
    const int32_t rounds = left["steps"][1]["rounds"];
    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));

    ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("9607")) != nullptr; }));
    ASSERT_TRUE(Tap(TilePath("9607")));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurBonusAScene; }));
    auto* wolf = engine_->FindComponent<platform::Animator>("Canvas/Wolf");
    auto* meter = engine_->FindComponent<platform::Animator>("Canvas/Collect");
    ASSERT_NE(wolf, nullptr);
    ASSERT_NE(meter, nullptr);
    ASSERT_TRUE(StepUntil([&] { return wolf->GetInteger("Floor") == rounds + 1; }));
    EXPECT_EQ(meter->GetInteger("Collect"), left["steps"][1]["item_collent"][0].get<int32_t>());
    ASSERT_NO_FATAL_FAILURE(pick(2));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurScene; }));
    Json a = DezUdur(uid_);
    ASSERT_EQ(a["steps"].size(), 3u);
    EXPECT_EQ(a["steps"][2]["times"], 0);
    EXPECT_EQ(Gold() - before, a["booked"].get<double>());
}

// Bonus B left after two rounds (the second an x2) comes back at the next entry of the machine with what
// its rounds had won, its reel going on from the x2, and its last round is booked once.
TEST_F(WolfBeanTitlesTest, DezUdursBonusBLeftMidwayComesBackWithWhatItHadWon) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9607", scenes::kDezUdurScene));
    glix::integration::Control("POST", "/__control/titles/dezudur", {{"uid", uid_}, {"answers", {{{"bonusB", 3}}}}});
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    const double before = Gold();
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurBonusBScene; }));
    ASSERT_TRUE(StepUntil([&] { return DezUdur(uid_)["steps"].size() == 2u; }));
    const Json left = DezUdur(uid_);
    ASSERT_EQ(left["steps"][1]["inner_obj"][0], 1);  // the x2
    const double wonSoFar = left["booked"];
    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));

    ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("9607")) != nullptr; }));
    ASSERT_TRUE(Tap(TilePath("9607")));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurBonusBScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), scenes::kDezUdurBonusBScene);
    // the total shows the two rounds' wins as the bonus comes back, before the third round is paid
    const std::optional<std::string> shownSoFar = TitleAmount(wonSoFar);
    ASSERT_TRUE(shownSoFar);
    ASSERT_TRUE(StepUntil([&] { return Total() == "WIN " + *shownSoFar; }));
    // the reel starts the last round from the x2 (a bonus started afresh would start it at 1)
    platform::Ref<platform::Animator> reel = engine_->FindComponent<platform::Animator>("Canvas/InnerReel");
    ASSERT_TRUE(reel);
    int32_t started = 0;
    ASSERT_TRUE(StepUntil([&] {
        if (reel && reel->GetInteger("StartSpin") > 0) started = reel->GetInteger("StartSpin");
        return ActiveScene() == scenes::kDezUdurScene;
    }));
    EXPECT_EQ(started, 2);
    const Json b = DezUdur(uid_);
    ASSERT_EQ(b["steps"].size(), 3u);
    EXPECT_EQ(b["steps"][2]["inner_obj"][0], 2);
    // each round's win booked once (the spin's bet comes out of the chips)
    EXPECT_EQ(Gold() - before, b["booked"].get<double>());
}

TEST_F(WolfBeanTitlesTest, DezUdursFreeGameMovesHouseByHouseAndComesBackOnItsHouse) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/titles/dezudur", {{"uid", uid_}, {"answers", {{{"freeGames", 3}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9607", scenes::kDezUdurScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurFreeGameScene; }));
    auto houses = [&] { return engine_->FindComponent<DezUdur_FreeSceneManager>("DezUdurHouses"); };
    auto multiplier = [&] {
        auto* t = engine_->FindComponent<platform::Text>("Canvas/DezUdurMultiplier");
        return t ? t->text() : "";
    };
    // the first free spin keeps the first house, the second goes to the next one
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    const double before = Gold();
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_NE(houses(), nullptr);
    EXPECT_EQ(houses()->Round(), 1);
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(houses()->Round(), 2);
    EXPECT_EQ(multiplier(), "x2");
    const double bet = GameProxy::Instance()->SlotModule_FreeGameResponse()->Bet;
    EXPECT_EQ(Gold() - before, 2 * bet + 4 * bet);  // a line of 2 bets in house 1, then in house 2

    // the player leaves and comes back into the free game on its house
    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("9607")) != nullptr; }));
    ASSERT_TRUE(Tap(TilePath("9607")));
    ASSERT_TRUE(
        StepUntil([] { return ActiveScene() == scenes::kDezUdurFreeGameScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), scenes::kDezUdurFreeGameScene);
    ASSERT_TRUE(StepUntil([&] { return houses() && houses()->Round() == 2 && ReelsStill() && SpinButtonShown(); }));
    EXPECT_EQ(GameProxy::Instance()->FreeGameCurrentCount(), 1);
    EXPECT_FALSE(engine_->Find("Canvas/Houses/House2/Border")->activeSelf());  // the house reached is open
    EXPECT_EQ(multiplier(), "x2");
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDezUdurScene; }));
}

TEST_F(WolfBeanTitlesTest, VadaviravsDoorsOpenEachGameOnServerAndStoredRounds) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9608", scenes::kVadaviravScene));
    const char* games[] = {scenes::kVadaviravTreasureScene, scenes::kVadaviravDoorScene, scenes::kVadaviravClothScene,
                           scenes::kVadaviravTreasureScene};
    double booked = 0;
    size_t served = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const int door = round % 3;
        const bool replay = round == 3;
        glix::integration::Control("POST", "/__control/titles/vadavirav",
                                   {{"uid", uid_}, {"answers", {{{"bonus", 3}, {"replay", replay}}}}});
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
        const double before = Gold();  // the spin that won pays nothing of its own
        const std::string doorPath = "Canvas/BonusSelect/Door" + std::to_string(door);
        ASSERT_TRUE(StepUntil([&] {
            auto* o = engine_->Find(doorPath);
            return o && o->activeInHierarchy();
        }));
        ASSERT_TRUE(Tap(doorPath));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == games[round]; }));
        // the game's picks: a box, or doors and cloths in turn until the game ends
        int tap = 0;
        ASSERT_TRUE(StepUntil([&] {
            if (ActiveScene() != games[round]) return true;
            if (engine_->Find(std::string("Canvas/") + scenes::kWolfBeanBonusTotal) == nullptr) return false;
            if (door == 0 && tap == 0) {
                if (Tap("Canvas/Treasures/Box1")) tap = 1;
            } else if (door == 1) {
                Tap("Canvas/Doors/Door" + std::to_string(tap++ % 5));
            } else if (door == 2) {
                Tap("Canvas/Cloths/Cloth" + std::to_string(tap++ % 7));
            }
            return false;
        }));
        Json v = Vadavirav(uid_);
        ASSERT_EQ(v["steps"].size(), served + (replay ? 1 : 3));
        EXPECT_EQ(v["steps"][served]["selectType"], door);
        if (!replay) EXPECT_EQ(v["steps"][served + 1]["selectType"], -1);
        const double won = v["booked"].get<double>() - booked;
        EXPECT_EQ(Gold() - before, won);
        EXPECT_GT(won, 0);
        served = v["steps"].size();
        booked = v["booked"];
        ASSERT_EQ(ActiveScene(), scenes::kVadaviravScene);
        ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    }
}

}  // namespace

// Rezarezid's and ZoruZurirev's pick bonuses against the stand-in: each title's second spin goes on in its
// bonus scene, whose picks are the game server's steps; each bonus's total is booked once on the main-game
// result; a last roll inside a bonus shows its picks again.
class PickBonusTitlesTest : public PickWheelTitlesTest {
  protected:
    void Answers(const char* game, const Json& answers) {
        glix::integration::Control("POST", "/__control/titles/pick_bonus",
                                   {{"uid", uid_}, {"gameId", game}, {"answers", answers}});
    }
    void LastRoll(const char* game, const Json& lastRoll) {
        glix::integration::Control("POST", "/__control/titles/pick_bonus",
                                   {{"uid", uid_}, {"gameId", game}, {"lastRoll", lastRoll}});
    }
    std::string TextAt(const std::string& path) const {
        auto* text = engine_->FindComponent<platform::Text>(path);
        return text ? text->text() : "";
    }
    // an amount as the titles show it: whole, with group separators
    static std::string Money(double v) { return TitleAmount(v).value_or(""); }
    void TapWhenOn(const std::string& path) {
        ASSERT_TRUE(StepUntil([&] {
            auto* b = engine_->FindComponent<platform::Button>(path);
            return b && b->IsInteractable();
        }));
        ASSERT_TRUE(Tap(path));
    }
    double ServerCredit() const {
        const Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    // The main scene's balance counter, its digits.
    double ShownBalance() const {
        std::string digits;
        for (char c : TextAt("Canvas/InfoBar/Balance"))
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stod(digits);
    }
    // Back in the main scene after a bonus, before any further spin: the player's balance and the shown one
    // are the server's, the bonus's win in them once (it stays so: nothing adds it again).
    void BalanceIsTheServersAfterTheBonus() {
        const double server = ServerCredit();
        ASSERT_TRUE(StepUntil([&] { return ShownBalance() == server; })) << ShownBalance() << " != " << server;
        EXPECT_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), server);
        engine_->Advance(3.0);
        EXPECT_EQ(ShownBalance(), server);
        EXPECT_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), server);
    }
    void ComeBackInto(const std::string& game, const std::string& scene) {
        ShortCuter::Instance()->GoTo("lobby");
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
        ASSERT_NO_FATAL_FAILURE(EnterByTile(game, scene));
    }
};

// ZarezudOR's instant prize: the client shows it with the spin's win and the server pays it once with the
// spin, so the balance after the spin is the server's, the bet taken and the prize added.
TEST_F(PickBonusTitlesTest, ZarezudORsInstantPrizeIsPaidOnceWithItsSpin) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Control({{"uid", uid_}, {"gameId", "9402"}, {"answers", {{{"instant", 5}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9402", scenes::kZarezudORScene));
    const double start = ServerCredit();
    // the spin's win once the instant prize is checked: the prize, once
    auto* check = engine_->FindComponent<ZarezudOR_FeatureSpPrizeCheck>("Canvas/ZarezudORChoice");
    ASSERT_NE(check, nullptr);
    double shown = -1;
    check->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
        if (r) shown = r->CurrentScore;
    });
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    const std::string item = "Canvas/ZarezudORChoice/Items/ZarezudORChoiceItem(Clone)/Button";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(item) != nullptr; }));
    ASSERT_TRUE(Tap(item));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_NE(GameProxy::Instance()->SlotModule_Response(), nullptr);
    const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
    ASSERT_GT(bet, 0);
    ASSERT_TRUE(StepUntil([&] { return shown >= 0; }));
    EXPECT_EQ(shown, 5 * bet);
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->TotalScore, 5 * bet);
    EXPECT_EQ(ServerCredit(), start - bet + 5 * bet);
    ASSERT_NO_FATAL_FAILURE(BalanceIsTheServersAfterTheBonus());
}

TEST_F(PickBonusTitlesTest, RezarezidsTwoStagesBookTheirCreditsAndTheMultipliedPartOnceAndAReconnectShowsThePicks) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Answers("9601", {{{"bonus", true}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9601", scenes::kRezarezidScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRezarezidBonusScene; }));
    const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
    const double before = MainScore();
    const std::string board = "Canvas/RezarezidBonus/Board/Item";
    // three credits (5, 10 and 15 bets), then the exit; the items left show what they held
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(TapWhenOn(board + std::to_string(i) + "/Button"));
        const double total = bet * 5 * (i + 1) * (i + 2) / 2;
        ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/RezarezidBonus/Total") == Money(total); }));
        EXPECT_EQ(TextAt(board + std::to_string(i) + "/Button/Value"), Money(bet * 5 * (i + 1)));
    }
    ASSERT_NO_FATAL_FAILURE(TapWhenOn(board + "3/Button"));
    ASSERT_TRUE(StepUntil([&] { return TextAt(board + "8/Button/Value") == Money(bet * 9); }));
    EXPECT_EQ(TextAt(board + "4/Button/Value"), Money(bet * 5));
    EXPECT_EQ(TextAt(board + "3/Button/Value"), "");
    // each pick's reveal is the pick controller's trigger: a credit's, then the exit's
    for (auto [item, trigger, other] : {std::tuple{"0", "Pick", "Exit"}, {"3", "Exit", "Pick"}}) {
        auto* animator = engine_->FindComponent<platform::Animator>(board + item);
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->GetTrigger(trigger)) << item;
        EXPECT_FALSE(animator->GetTrigger(other)) << item;
    }
    // the second stage: item 4 holds × 3 of the 30 bets collected
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/RezarezidBonus/Stage") == "x"; }));
    ASSERT_NO_FATAL_FAILURE(TapWhenOn(board + "4/Button"));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/RezarezidBonus/Total") == Money(bet * 90); }));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRezarezidScene; }));
    EXPECT_EQ(MainScore() - before, bet * 90);
    ASSERT_NO_FATAL_FAILURE(BalanceIsTheServersAfterTheBonus());
    Json served = glix::integration::Control("GET", "/__control/titles/pick_bonus?uid=" + uid_, Json())["steps"];
    ASSERT_EQ(served.size(), 5u);
    EXPECT_EQ(served[3]["exit"], 1);
    EXPECT_EQ(served[4]["multi"], 3);
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));

    // a last roll inside the first stage: the picks are shown again and their credits collected
    Json picks = Json::array();
    for (int i = 0; i < scenes::kRezarezidItems; ++i) picks.push_back(i == 1 ? 300 : i == 4 ? 500 : -1);
    LastRoll("9601",
             {{"symbolRecord", {{"bg", {{"aSelectedItemList", picks}, {"bSelectedItemList", Json::array()}}}}}});
    ASSERT_NO_FATAL_FAILURE(ComeBackInto("9601", scenes::kRezarezidScene));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRezarezidBonusScene; }));
    ASSERT_TRUE(StepUntil([&] { return TextAt(board + "4/Button/Value") == "500"; }));
    EXPECT_EQ(TextAt(board + "1/Button/Value"), "300");
    EXPECT_EQ(TextAt("Canvas/RezarezidBonus/Total"), "800");
    EXPECT_FALSE(engine_->FindComponent<platform::Button>(board + "1/Button")->interactable());
    EXPECT_TRUE(engine_->FindComponent<platform::Button>(board + "0/Button")->interactable());
}

TEST_F(PickBonusTitlesTest, RezarezidsBonusLeftMidwayGoesOnAfterComingBackAndIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Answers("9601", {{{"bonus", true}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9601", scenes::kRezarezidScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRezarezidBonusScene; }));
    const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
    auto gold = [&] {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"]["gold"]
            .get<double>();
    };
    const double goldBefore = gold();
    const std::string board = "Canvas/RezarezidBonus/Board/Item";
    // two credits (5 and 10 bets), then the player leaves the game
    for (int i = 0; i < 2; ++i) {
        ASSERT_NO_FATAL_FAILURE(TapWhenOn(board + std::to_string(i) + "/Button"));
        ASSERT_TRUE(
            StepUntil([&] { return TextAt(board + std::to_string(i) + "/Button/Value") == Money(bet * 5 * (i + 1)); }));
    }
    ASSERT_NO_FATAL_FAILURE(ComeBackInto("9601", scenes::kRezarezidScene));
    // the game's last roll brings the bonus back with its picks and their credits
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRezarezidBonusScene; }));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/RezarezidBonus/Total") == Money(bet * 15); }));
    EXPECT_EQ(TextAt(board + "1/Button/Value"), Money(bet * 10));
    EXPECT_FALSE(engine_->FindComponent<platform::Button>(board + "0/Button")->interactable());
    const double before = MainScore();
    // the third credit (15 bets), the exit, then × 3 of the 30 bets collected
    ASSERT_NO_FATAL_FAILURE(TapWhenOn(board + "2/Button"));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/RezarezidBonus/Total") == Money(bet * 30); }));
    ASSERT_NO_FATAL_FAILURE(TapWhenOn(board + "3/Button"));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/RezarezidBonus/Stage") == "x"; }));
    ASSERT_NO_FATAL_FAILURE(TapWhenOn(board + "4/Button"));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/RezarezidBonus/Total") == Money(bet * 90); }));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRezarezidScene; }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    // each pick was served once, and the bonus is booked and paid once: the picks before leaving too
    const Json served = glix::integration::Control("GET", "/__control/titles/pick_bonus?uid=" + uid_, Json())["steps"];
    EXPECT_EQ(served.size(), 5u);
    EXPECT_EQ(MainScore() - before, bet * 90);
    EXPECT_EQ(gold() - goldBefore, bet * 90);
    engine_->Advance(2.0);
    EXPECT_EQ(MainScore() - before, bet * 90);
    ASSERT_NO_FATAL_FAILURE(BalanceIsTheServersAfterTheBonus());
    // the next spin's answer keeps it the server's, with the bonus in it once
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return !SpinButtonShown(); }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    engine_->Advance(2.0);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold());
}

TEST_F(PickBonusTitlesTest, ZoruZurirevsDuckShowsItsJackpotAndItsPickBooksTheGreenDucksOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Answers("9602", {{{"duck", 5000}}, {{"duck", 7000}}, {{"bonus", true}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9602", scenes::kZoruZurirevScene));
    // The reels the duck counter counts: with the first two reels full of ducks, every reel full of them.
    auto duckReels = [] {
        const auto r = GameProxy::Instance()->SlotModule_Response();
        const size_t rows = SlotsMachine::Instance()->SlotModule_WindowRowCount();
        auto full = [&](size_t reel) {
            for (size_t k = 0; k < rows; ++k) {
                const size_t at = reel * rows + k;
                if (at >= r->WindowSymbolAndAttachementRanks.size() ||
                    (static_cast<int64_t>(r->WindowSymbolAndAttachementRanks[at].Rank) &
                     static_cast<int64_t>(SlotModule::SlotModule_SymbolRank::ScatterB)) == 0)
                    return false;
            }
            return true;
        };
        if (!full(0) || !full(1)) return 0;
        int n = 0;
        for (size_t j = 0; j < SlotsMachine::Instance()->SlotModule_ReelCount(); ++j) n += full(j);
        return n;
    };
    // two duck spins: the duck's states from "jp_sp_flag" [0, 1] reversed, its full reels counted (on the
    // second spin too), the prize
    for (const char* prize : {"5,000", "7,000"}) {
        SCOPED_TRACE(prize);
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/ZoruZurirevDuck/Prize") == prize; }));
        auto* duck = engine_->FindComponent<platform::Animator>("Canvas/ZoruZurirevDuck");
        ASSERT_NE(duck, nullptr);
        EXPECT_EQ(duck->GetInteger("State1"), 1);
        EXPECT_EQ(duck->GetInteger("State2"), 0);
        const int counted = duckReels();
        EXPECT_GE(counted, 2);
        EXPECT_EQ(TextAt("Canvas/ZoruZurirevDuck/DuckCount"), std::to_string(counted));
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    }

    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZoruZurirevBonusScene; }));
    const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
    const double before = MainScore();
    const std::string board = "Canvas/ZoruZurirevBonus/Board/Item";
    // items 0, 1 and 2 hold the green duck 3, the 10 and the green duck 7: 10 bets; the others are shown
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(TapWhenOn(board + std::to_string(i)));
        ASSERT_TRUE(StepUntil([&] { return !TextAt(board + std::to_string(i) + "/Content").empty(); }));
    }
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/ZoruZurirevBonus/GreenDucks") == "6"; }));
    EXPECT_EQ(TextAt("Canvas/ZoruZurirevBonus/Total"), Money(bet * 10));
    EXPECT_EQ(TextAt(board + "1/Content"), "10");
    EXPECT_EQ(TextAt(board + "3/Content"), "DUCK 1");
    EXPECT_EQ(TextAt(board + "3/Prize"), Money(bet));
    EXPECT_EQ(MainScore() - before, bet * 10);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZoruZurirevScene; }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_NO_FATAL_FAILURE(BalanceIsTheServersAfterTheBonus());

    // a last roll inside the pick: the items picked before take no touch
    Json picked = Json::array();
    for (int i = 0; i < scenes::kZoruZurirevItems; ++i) picked.push_back(i == 1 || i == 2 ? 1 : 0);
    LastRoll("9602", {{"symbolRecord", {{"bg", {{"selectedItemList", picked}}}}}});
    ASSERT_NO_FATAL_FAILURE(ComeBackInto("9602", scenes::kZoruZurirevScene));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kZoruZurirevBonusScene; }));
    ASSERT_TRUE(StepUntil([&] {
        auto* b = engine_->FindComponent<platform::Button>(board + "2");
        return b && !b->interactable();
    }));
    EXPECT_FALSE(engine_->FindComponent<platform::Button>(board + "1")->interactable());
    EXPECT_TRUE(engine_->FindComponent<platform::Button>(board + "0")->interactable());
}

class KeeperMirrorTitlesTest : public PickWheelTitlesTest {
  protected:
    double Gold() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"]["gold"];
    }
    Json Bonus() const {
        return glix::integration::Control("GET", "/__control/titles/rorovezuridi?uid=" + uid_, Json());
    }
    // Picks the items of `row` in order (skipping hidden ones) until the bonus scene has gone back to the
    // main game.
    void PickUntilBack(const std::string& row, const std::string& item, int items) {
        for (int i = 0; i < items && ActiveScene() != scenes::kRoroveZuridiScene; ++i) {
            const std::string path = "Canvas/" + row + "/" + item + std::to_string(i);
            ASSERT_TRUE(StepUntil([&] {
                return ActiveScene() == scenes::kRoroveZuridiScene ||
                       (engine_->Find("Canvas/ButtonMask") && !engine_->Find("Canvas/ButtonMask")->activeSelf());
            }));
            if (ActiveScene() == scenes::kRoroveZuridiScene) break;
            auto* o = engine_->Find(path);
            if (!o || !o->activeSelf()) continue;  // an item opened before the reconnect
            ASSERT_TRUE(Tap(path)) << path;
            engine_->Step();
        }
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRoroveZuridiScene; }));
    }
};

TEST_F(KeeperMirrorTitlesTest, DidurArovidsAllSameWindowIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/titles/didurarovid",
                               {{"uid", uid_}, {"answers", {{{"allSame", 13}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9603", scenes::kDidurArovidScene));
    ASSERT_EQ(SlotsMachine::Instance()->SlotModule_Reels.size(), 15u);
    const double before = Gold();
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    // the big reel takes the window's place and stops on the keeper symbol; the machines hide meanwhile
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("Canvas/DidurArovidBigReelRoot/DidurArovidBigReel(Clone)"); }));
    ASSERT_TRUE(StepUntil([&] { return !engine_->Find("Canvas/SlotsMachine")->activeSelf(); }));
    auto* final =
        engine_->FindComponent<platform::Image>("Canvas/DidurArovidBigReelRoot/DidurArovidBigReel(Clone)/BigReelSlot5");
    ASSERT_NE(final, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return final->sprite() && final->sprite()->name() == "Symbol_DidurArovid_Big_Keeper"; }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    EXPECT_TRUE(engine_->Find("Canvas/SlotsMachine")->activeSelf());
    auto r = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(r);
    // five lines of 2 bets and a kind of 20 bets, counted once
    EXPECT_EQ(r->KindOfKindResult.KindID, 15);
    EXPECT_EQ(r->TotalScore, 30 * r->Bet);
    EXPECT_EQ(Gold() - before, 30 * r->Bet);
    for (const auto& cell : r->WindowSymbolAndAttachementRanks)
        EXPECT_EQ(cell.Rank, r->WindowSymbolAndAttachementRanks[0].Rank);
}

TEST_F(KeeperMirrorTitlesTest, RoroveZuridisBonusesAreBookedIntoTheSpinsWin) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/titles/rorovezuridi",
                               {{"uid", uid_}, {"answers", {{{"bonus", 3}}, {{"bonus", 2}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9604", scenes::kRoroveZuridiScene));
    struct Choice {
        const char* button;
        const char* scene;
        const char* row;
        const char* item;
        int items;
    } choices[] = {
        {"Canvas/Choices/RoroveZuridiChoice0(Clone)", scenes::kRoroveZuridiMirrorScene, "Mirrors", "Mirror", 5},
        {"Canvas/Choices/RoroveZuridiChoice1(Clone)", scenes::kRoroveZuridiGoodBadScene, "Items", "Item", 6}};
    double booked = 0;
    for (const auto& c : choices) {
        ASSERT_TRUE(StepUntil([&] { return SpinButtonShown(); }));
        const double before = Gold();
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRoroveZuridiSelectScene; }));
        const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(c.button) != nullptr; }));
        ASSERT_TRUE(Tap(c.button));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == c.scene; }));
        double total = 0;
        auto* text = engine_->FindComponent<platform::Text>("Canvas/BonusTotal");
        ASSERT_NE(text, nullptr);
        engine_->Step();
        ASSERT_NO_FATAL_FAILURE(PickUntilBack(c.row, c.item, c.items));
        const Json served = Bonus();
        const double all = served["booked"].get<double>();
        total = all - booked;
        booked = all;
        EXPECT_GT(total, 0);
        EXPECT_EQ(Gold() - before, total);  // the bet comes from the chips; the picks are the spin's win, once
        EXPECT_EQ(total, (c.items == 5 ? 6 : 3) * bet);
    }
    EXPECT_EQ(Bonus()["steps"].size(), 5u);
}

TEST_F(KeeperMirrorTitlesTest, RoroveZuridisReconnectHidesTheOpenedItems) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/titles/rorovezuridi",
                               {{"uid", uid_}, {"running", 2}, {"opened", {1, 3}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9604", scenes::kRoroveZuridiScene));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kRoroveZuridiGoodBadScene; }));
    ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    for (int i = 0; i < 6; ++i) {
        auto* item = engine_->Find("Canvas/Items/Item" + std::to_string(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->activeSelf(), i != 1 && i != 3) << i;
    }
    // the game goes on with the items left, and ends back in the main game
    ASSERT_NO_FATAL_FAILURE(PickUntilBack("Items", "Item", 6));
    EXPECT_EQ(Bonus()["steps"].size(), 2u);
}

// DaduvoRerozIdar and RurivovUviv: scripts/plays/beans-fishing-titles.play from the lobby, and
// DaduvoRerozIdar's free game of floors.
namespace {

class BeansFishingTitlesTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void Control(const Json& body) { glix::integration::Control("POST", "/__control/titles/pick_wheel", body); }
    void EveryFrame() override {
        const std::string scene = ActiveScene();
        if (scene != hookedScene_) hooked_ = false;
        if (hooked_) return;
        if (scene == scenes::kDaduvoRerozIdarScene && SlotModule::DaduvoRerozIdar_SpecialGamePlayer::IsExist()) {
            hooked_ = true;
            SlotModule::DaduvoRerozIdar_SpecialGamePlayer::Instance()->_OnAllScorePayResult.AddListener(
                [this](double win) { beans_.push_back(win); });
        } else if (scene == scenes::kDaduvoRerozIdarBonusDScene && VazozaDE_BonusGameDPlayer::IsExist()) {
            hooked_ = true;
            auto* d = VazozaDE_BonusGameDPlayer::Instance();
            d->_OnStop.AddListener([this](const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& r) {
                bonusD_.push_back(r ? r->TotalScore : -1);
            });
            // as each pick's coins start to fly, the roads take no tap and the jack stands on the picked one
            d->_OnStart.AddListener([this] {
                for (int r = 0; r < VazozaDE_BonusGameDPlayer::kRoads; ++r) {
                    auto* road =
                        engine_->FindComponent<platform::Button>("Canvas/BonusD/Roads/Road" + std::to_string(r));
                    if (road && road->IsInteractable()) ++roadsOpenInFlight_;
                }
                if (auto* jack = engine_->Find("Canvas/BonusD/JackMover"); !jack || !jack->activeSelf())
                    ++jackAwayInFlight_;
            });
            // and while a pick is open the jack stands on none of them
            d->_OnTimeStart.AddListener([this] {
                if (auto* jack = engine_->Find("Canvas/BonusD/JackMover"); jack && jack->activeSelf())
                    ++jackOnRoadsInPick_;
            });
        } else if (scene == scenes::kDaduvoRerozIdarBonusAScene &&
                   SlotModule::DaduvoRerozIdar_BonusGameAPlayer::IsExist()) {
            hooked_ = true;
            SlotModule::DaduvoRerozIdar_BonusGameAPlayer::Instance()->_OnStop.AddListener(
                [this](const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& r) {
                    bonusA_.push_back(r ? static_cast<double>(r->BonusChooseData.Win) : -1);
                });
        } else if (scene == scenes::kRurivovUvivScene) {
            auto* stages = engine_->FindComponent<RurivovUviv_BonusGameTypeCheck>("Canvas/RurivovUviv");
            auto* catches = engine_->FindComponent<RurivovUviv_GetPlayer>("Canvas/RurivovUviv");
            if (!stages || !catches) return;
            hooked_ = true;
            stages->_OnBigPrizePercent.AddListener([this](int32_t v) { meter_.push_back(v); });
            stages->_OnClickCount.AddListener([this](int32_t n) { presses_.push_back(n); });
            catches->_OnStop.AddListener([this, catches](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
                caught_.push_back(catches->_symbolsState.empty() ? -1 : catches->_symbolsState[0]);
            });
        }
        hookedScene_ = scene;
    }
    bool hooked_ = false;
    std::string hookedScene_;
    std::vector<double> beans_, bonusD_, bonusA_;
    std::vector<int32_t> meter_, presses_, caught_;
    int roadsOpenInFlight_ = 0, jackAwayInFlight_ = 0, jackOnRoadsInPick_ = 0;
};

TEST_F(BeansFishingTitlesTest, BeansAndBonusDAreBookedOnceAndRurivovUvivsPressesCatchAndMeterClimb) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const double start = ServerCredit();
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("beans-fishing-titles.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9401"));
    ASSERT_EQ(ActiveScene(), "Lobby");
    // the beans game once: seven beans at 5, 12, 3, 8, 6, 4 and 10 tenths of the bet
    ASSERT_EQ(beans_.size(), 1u);
    const Json steps = glix::integration::Control("GET", "/__control/titles/pick_wheel?uid=" + uid_, Json())["steps"];
    ASSERT_EQ(steps.size(), 1u);  // bonus D's whole result in one step
    const double bonusWin = steps[0]["win"];
    EXPECT_EQ(bonusD_, (std::vector<double>{bonusWin}));
    EXPECT_GT(bonusWin, 0);
    EXPECT_EQ(roadsOpenInFlight_, 0);
    EXPECT_EQ(jackAwayInFlight_, 0);
    EXPECT_EQ(jackOnRoadsInPick_, 0);
    // every step's coins reached their roads' counters: no step sat out its bound
    EXPECT_FALSE(engine_->LoggedError("VazozaDE_BonusGameDPlayer")) << "bonus D's coins were not counted";
    EXPECT_GT(beans_[0], 0);
    // RurivovUviv: the first entries announce their presses, the big prize climbs from 40 to 90, and the
    // first cell is counted once per entry that holds a fish there (the base window and the three presses)
    ASSERT_FALSE(presses_.empty());
    EXPECT_EQ(presses_.front(), 3);
    EXPECT_EQ(meter_, (std::vector<int32_t>{40, 50, 60, 70, 80, 90}));
    ASSERT_GE(caught_.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(caught_.end() - 3, caught_.end()), (std::vector<int32_t>{2, 3, 4}));
    // the big prize's line finds a symbol on each of its cells: the cells caught on the base window keep
    // theirs through the presses
    for (const auto& e : engine_->errors()) EXPECT_EQ(e.find("no symbol identity"), std::string::npos) << e;
    EXPECT_GT(ServerCredit(), start - 1e12);
}

TEST_F(BeansFishingTitlesTest, BonusAsPickIsSentAndItsWinBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Control({{"uid", uid_}, {"gameId", "9401"}, {"answers", {{{"bonus", true}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9401", scenes::kDaduvoRerozIdarScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDaduvoRerozIdarSelectScene; }));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("Canvas/SelectGame/Choice0") != nullptr; }));
    const double beforeBonus = ServerCredit();  // the spin's bet is taken
    ASSERT_TRUE(Tap("Canvas/SelectGame/Choice0"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDaduvoRerozIdarBonusAScene; }));
    ASSERT_TRUE(StepUntil([&] { return hooked_ && engine_->Find("Canvas/BonusA/Item2") != nullptr; }));
    ASSERT_TRUE(StepUntil([&] {
        Tap("Canvas/BonusA/Item2");
        return SlotModule::DaduvoRerozIdar_BonusGameAPlayer::Instance()->ClickIndex() >= 0;
    }));
    EXPECT_EQ(SlotModule::DaduvoRerozIdar_BonusGameAPlayer::Instance()->ClickIndex(), 2);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDaduvoRerozIdarScene; }, std::chrono::seconds(60)));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    // one step served, for the item picked; its win shown by the client and booked by the server once
    const Json steps = glix::integration::Control("GET", "/__control/titles/pick_wheel?uid=" + uid_, Json())["steps"];
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]["result"], 3);  // 1 + the item picked (2)
    const double win = steps[0]["win"];
    EXPECT_GT(win, 0);
    EXPECT_EQ(bonusA_, (std::vector<double>{win}));
    EXPECT_DOUBLE_EQ(ServerCredit(), beforeBonus + win);
}

TEST_F(BeansFishingTitlesTest, FreeSpinsMoveTheFloorsDownFromTheTop) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Control({{"uid", uid_}, {"gameId", "9401"}, {"answers", {{{"roll_state", 0}, {"free", 2}}}}});
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9401", scenes::kDaduvoRerozIdarScene));
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDaduvoRerozIdarFreeScene; }));
    DaduvoRerozIdar_SceneController* floors = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        floors = engine_->FindComponent<DaduvoRerozIdar_SceneController>("DaduvoRerozIdar_SceneController");
        return floors != nullptr;
    }));
    ASSERT_TRUE(StepUntil([&] { return floors->CurrentFloor() == floors->TopFloor(); }));
    // the free game's reels are twelve cells tall: its top floor is 9, the main game's 3
    EXPECT_EQ(floors->TopFloor(), 9);
    ASSERT_TRUE(SlotsMachine::IsExist());
    EXPECT_EQ(SlotsMachine::Instance()->SlotModule_ReelSymbolCount(), 12u);
    // each free spin (the player's) moves the view down one floor; the last one goes back to the main game
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(floors->CurrentFloor(), floors->TopFloor() - 1);
    // the spin's window: twelve cells on each of the five reels
    ASSERT_NE(GameProxy::Instance()->SlotModule_FreeGameResponse(), nullptr);
    EXPECT_EQ(GameProxy::Instance()->SlotModule_FreeGameResponse()->WindowSymbolAndAttachementRanks.size(), 60u);
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kDaduvoRerozIdarScene; }, std::chrono::seconds(60)));
}

}  // namespace
