// The prize-row titles against the stand-in: a guest enters ZazIvurez or RIraVedaz from its lobby tile,
// spins a result whose scatter shows on reels 0, 1 and 2 with the cell wins [100, 255, 50, 255, 255]:
// the row is drawn from the result, reels 0 and 2 pay their cells (the filler pays nothing on reel 1), in
// the title's order, and the result's sp is kept as the stored record. Then the title's free game: the
// last-roll record draws the row and restores the standing ice wilds, and a free spin that wins the
// fixed wild places new ice on the cells its scheme marks, a cell already iced keeping one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "PrizeRowIce.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/LobbyGameList.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/FreeGameController.h"
#include "titles/choice_rows/prize_row/PrizeRowFeaturePayResultPlayers.h"
#include "titles/choice_rows/prize_row/PrizeRowScenes.h"
#include "titles/choice_rows/prize_row/ZazIvurez_FeatureEffectPlayer.h"

namespace {

using platform::Json;

struct PrizeRowTitle {
    const char* name;
    const char* gameId;
    bool zazIvurez;
};

class PrizeRowTitlesTest : public ::testing::TestWithParam<PrizeRowTitle> {
  protected:
    glix::integration::OwnServer serverState_;

    void SetUp() override {
        ASSERT_TRUE(glix::integration::DevServer::Get().ok()) << glix::integration::DevServer::Get().error;
        engine_ = glix::integration::StartClientEngine();
    }
    void TearDown() override {
        if (HasFailure() && engine_)
            for (const auto& e : engine_->errors()) std::cerr << "[error] " << e << "\n";
        glix::integration::StopClientEngine(engine_);
    }

    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }
    bool Tap(const std::string& path) {
        platform::testing::PointerHarness pointer(*engine_);
        return pointer.Tap(path);
    }
    static std::string Active() { return glix::integration::ActiveSceneName(); }
    static bool ReelsStill() {
        if (!SlotsMachine::IsExist()) return false;
        for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
            if (reel && reel->IsSpin()) return false;
        return true;
    }
    bool SpinButtonShown() const {
        platform::SceneObject* b = engine_->Find(std::string("Canvas/") + scenes::kSlotTitleSpinButton);
        return b && b->activeSelf();
    }
    SlotModule::PrizeRowPayResultPlayer* Pay() const {
        return engine_->FindComponent<SlotModule::PrizeRowPayResultPlayer>(std::string(GetParam().name) +
                                                                           scenes::kPrizeRowPayStep);
    }
    std::string CellText(int k) const {
        auto* t = engine_->FindComponent<platform::Text>(std::string("Canvas/") + GetParam().name +
                                                         scenes::kPrizeRowSpecialReel + "/Holder" + std::to_string(k) +
                                                         "/Cell" + std::to_string(k));
        return t ? t->text() : "(none)";
    }

    void BootToLobby() {
        engine_->LoadScene("Boot");
        auto* country = engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver);
        ASSERT_NE(country, nullptr);
        country->countrycodeUrl = glix::integration::DevServer::Get().Url("/outside/geolocation/");
        const std::string guest = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/" + scenes::kBootGuestButton;
        ASSERT_TRUE(StepUntil([&] {
            platform::SceneObject* button = engine_->Find(guest);
            return (button && button->activeInHierarchy()) || Active() == "ExitRoom";
        }));
        ASSERT_TRUE(Tap(guest));
        ASSERT_TRUE(StepUntil([] { return Active() == "Lobby" || Active() == "ExitRoom"; }));
        ASSERT_EQ(Active(), "Lobby") << RpcRequester::_SaveData.errorMsg;
        uid_ = SharedInformationProxy::Instance()->UID();
        glix::integration::Control("POST", "/__control/game/balance",
                                   Json{{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
    }

    // From the lobby into the title by its tile.
    void EnterByTile() {
        const std::string tile = std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMiddleLayout + "/" +
                                 scenes::kLobbyGameEntranceRoot + "/" + GetParam().gameId;
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(tile) != nullptr; }));
        ASSERT_TRUE(Tap(tile));
        ASSERT_TRUE(StepUntil([&] { return Active() == GetParam().name || Active() == "ExitRoom"; }));
        ASSERT_EQ(Active(), GetParam().name) << RpcRequester::_SaveData.errorMsg;
    }

    void Queue(const Json& answer) {
        glix::integration::Control("POST", "/__control/titles/choice_rows/answers",
                                   Json{{"gameId", GetParam().gameId}, {"answers", Json::array({answer})}});
    }

    // Taps the spin button and steps until the spin's chain has ended.
    void SpinAndSettle() {
        ASSERT_TRUE(StepUntil([&] { return SpinButtonShown() && ReelsStill(); }));
        int before = spins_;
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        ASSERT_TRUE(StepUntil([&] { return spins_ > before && ReelsStill() && SpinButtonShown(); }))
            << "answered " << (spins_ > before) << " still " << ReelsStill() << " button " << SpinButtonShown()
            << " paying " << (Pay() && Pay()->_IsEffect) << " light " << (Pay() && Pay()->IsStopLightEffect)
            << " collected " << (Pay() ? Pay()->specialScatterSymbolCount.size() : 99);
    }
    void CountSpins() {
        SlotsMachine::Instance()->_SlotModule_OnSpin.AddListener([this](auto) { ++spins_; });
    }

    Json ServerBalance() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
    }
    static double Credit() { return PlayerProxy::Instance()->PlayerScoreCredit(); }

    std::vector<int32_t> IceCells() const { return glix::integration::PrizeRowIceCells(*engine_); }

    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::string uid_;
    int spins_ = 0;
};

TEST_P(PrizeRowTitlesTest, TheMainGamePaysTheCellsOfTheReelsWithWinsAndTheFreeGameKeepsItsIceWilds) {
    const PrizeRowTitle& title = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile());
    ASSERT_NE(Pay(), nullptr);
    CountSpins();

    // ---- the main game: reels 0, 1, 2 hit; reel 1's filler pays nothing there ----
    std::vector<double> prizes;
    std::vector<std::string> order;
    Pay()->OnFeaturePrize.AddListener([&](double w) { prizes.push_back(w); });
    Pay()->OnStart.AddListener([&order] { order.push_back("pay"); });
    if (title.zazIvurez) {
        // ZazIvurez's archer shoots at the three won specials before the row pays
        auto* archer = engine_->FindComponent<SlotModule::ZazIvurez_FeatureEffectPlayer>("Canvas/ZazIvurezArcher");
        ASSERT_NE(archer, nullptr);
        archer->_OnStart.AddListener([&order] { order.push_back("arrows"); });
    }
    Queue(Json{{"scatterReels", {0, 1, 2}}, {"scatterScore", {100, 255, 50, 255, 255}}});
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    const std::vector<std::string> steps =
        title.zazIvurez ? std::vector<std::string>{"arrows", "pay"} : std::vector<std::string>{"pay"};
    EXPECT_EQ(order, steps);
    if (title.zazIvurez)
        EXPECT_EQ(prizes, (std::vector<double>{50, 100}));
    else
        EXPECT_EQ(prizes, (std::vector<double>{100, 50}));
    // the row of the result: cells 0..2 are bet cells of 1, 2 and 3, cell 3 gives free games
    EXPECT_EQ(CellText(0), "x1");
    EXPECT_EQ(CellText(2), "x3");
    EXPECT_EQ(CellText(3), "Free Game +5");
    // every cell's prize reads on its own, clear of the bar's jackpot and exit button
    EXPECT_EQ(glix::integration::LayoutUnread(title.name, std::string(title.name) + scenes::kPrizeRowSpecialReel), "");
    ASSERT_NE(GameProxy::Instance()->SlotModule_Response(), nullptr);
    EXPECT_GE(GameProxy::Instance()->SlotModule_Response()->TotalScore, 150);

    // ---- the free game after a reconnect: the last roll's row and standing ice wilds ----
    // free row: cell 0 the fixed wild (table index 6), cells 1 and 2 bet cells
    const Json rows = Json::array({Json::array({0, 1, 2, 6, 3, 4}), Json::array({6, 1, 2, 0, 3, 8})});
    Json sp = {{"special_prize_row", Json::array()}, {"specialFixedWildPos", Json::array()}};
    for (const auto& r : rows) {
        Json bets = Json::array();
        for (int b = 0; b < 30; ++b) bets.push_back(r);
        sp["special_prize_row"].push_back(bets);
    }
    // row-major: row 0 of columns 1 and 3 (reel-major cells 3 and 9); a 2 makes no ice
    Json fixed = Json::array({0, 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Json record = title.zazIvurez ? Json{{"fg", {{"sp", {{"specialFixedWildPos", fixed}}}}}}
                                  : Json{{"sp", {{"specialFixedWildPos", fixed}}}};
    Json lastRoll = {
        {"reel", {{"script", Json::array({Json{{"sp", {{"special_prize_row", sp["special_prize_row"]}}}}})}}},
        {"symbolRecord", record}};
    // the server keeps the free game's last roll; the scene's game entry hands it on once it runs
    glix::integration::Control("POST", "/__control/game/lastRoll", Json{{"uid", uid_}, {"lastRoll", lastRoll}});
    engine_->LoadScene(std::string(title.name) + "_FreeGame");
    ASSERT_TRUE(StepUntil([&] { return Active() == std::string(title.name) + "_FreeGame" && ReelsStill(); }));
    for (int f = 0; f < 3; ++f) engine_->Step();
    ASSERT_NE(Pay(), nullptr);
    CountSpins();
    ASSERT_TRUE(StepUntil([&] { return !IceCells().empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(IceCells(), (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(CellText(0), "固定百變");
    EXPECT_EQ(CellText(1), "x2");

    // a free spin: the scatter on reels 0 and 1, reel 1's cell pays 40, reel 0's fixed wild ices the
    // cells the scheme marks (row-major 1 and 5: reel-major 3 again and 1)
    prizes.clear();
    Pay()->OnFeaturePrize.AddListener([&](double w) { prizes.push_back(w); });
    Json scheme = Json::array();
    for (int p = 0; p < 15; ++p) scheme.push_back(p == 1 || p == 5 ? 64 | 32 : 64);
    Queue(Json{{"scatterReels", {0, 1}},
               {"scatterScore", {255, 40, 255, 255, 255}},
               {"specialRow", rows},
               {"scheme", scheme},
               {"entries", 2}});
    // a free spin costs nothing on either side: only its win is added
    const Json before = ServerBalance();
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(prizes, (std::vector<double>{40}));
    ASSERT_TRUE(StepUntil([&] { return Pay()->IceEffect.empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(IceCells(), (std::vector<int32_t>{1, 3, 9}));
    const Json after = ServerBalance();
    EXPECT_EQ(after["gold"], before["gold"].get<double>() + 40);
    EXPECT_EQ(after["chip"], before["chip"]);
    EXPECT_EQ(Credit(), after["gold"].get<double>() + after["chip"].get<double>());

    // a player with less than the bet plays the free games he won, and a spin that wins nothing leaves the
    // balances as they were
    glix::integration::Control("POST", "/__control/game/balance", Json{{"uid", uid_}, {"gold", 10}, {"chip", 0}});
    PlayerProxy::Instance()->Gold(10);
    PlayerProxy::Instance()->Chip(0);
    Queue(Json{{"scatterReels", Json::array()}, {"scatterScore", {255, 255, 255, 255, 255}}, {"specialRow", rows}});
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    const Json poor = ServerBalance();
    EXPECT_EQ(poor["gold"], 10);
    EXPECT_EQ(poor["chip"], 0);
    EXPECT_EQ(Credit(), 10);

    // a free game started for a player without any credit takes its free spins and no bet
    glix::integration::Control("POST", "/__control/game/balance", Json{{"uid", uid_}, {"gold", 0}, {"chip", 0}});
    PlayerProxy::Instance()->Gold(0);
    PlayerProxy::Instance()->Chip(0);
    glix::integration::Control("POST", "/__control/game/lastRoll", Json{{"uid", uid_}, {"lastRoll", lastRoll}});
    engine_->LoadScene(std::string(title.name) + "_FreeGame");
    ASSERT_TRUE(StepUntil([&] { return Active() == std::string(title.name) + "_FreeGame" && ReelsStill(); }));
    for (int f = 0; f < 3; ++f) engine_->Step();
    CountSpins();
    Queue(Json{{"scatterReels", Json::array()}, {"scatterScore", {255, 255, 255, 255, 255}}, {"specialRow", rows}});
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    const Json none = ServerBalance();
    EXPECT_EQ(none["gold"], 0);
    EXPECT_EQ(none["chip"], 0);
    EXPECT_EQ(Credit(), 0);
}

// The free game from its main game (scripts/plays/zazivurez-free-games.play, riravedaz-free-games.play):
// a spin whose scatter lands under the row's free-game cell wins five free games and opens
// "<title>_FreeGame", whose series plays them by itself, for a player left with no credit. The first
// two land the scatter under the free row's fixed wild: ice stands on the cells their schemes mark
// (row-major 6 and 8, then 8 and 12: reel-major 4, 10 and 8), the second ice on cell 10 giving way to
// the standing one; the last pays reel 0's cell of 100. Back in the main game, the credit is the
// server's: the free spins took nothing and the 100 was won once.
class PrizeRowFreeGameTest : public PrizeRowTitlesTest {};

TEST_P(PrizeRowFreeGameTest, AMainSpinThatWinsFreeGamesPlaysThemWithTheirIceWildsAndComesBack) {
    const PrizeRowTitle& title = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile());
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    const Json blank = Json::array({255, 255, 255, 255, 255});
    auto marked = [](std::vector<int> cells) {
        Json scheme = Json::array();
        for (int p = 0; p < 15; ++p)
            scheme.push_back(std::find(cells.begin(), cells.end(), p) != cells.end() ? 64 | 32 : 64);
        return scheme;
    };
    Queue(Json{{"scatterReels", {3}}, {"scatterScore", blank}, {"freeTimes", 5}});
    Queue(Json{{"scatterReels", {1}}, {"scatterScore", blank}, {"scheme", marked({6, 8})}, {"entries", 2}});
    Queue(Json{{"scatterReels", {1}}, {"scatterScore", blank}, {"scheme", marked({8, 12})}, {"entries", 2}});
    for (int i = 0; i < 2; ++i) Queue(Json{{"scatterReels", Json::array()}, {"scatterScore", blank}, {"entries", 2}});
    Queue(Json{{"scatterReels", {0}}, {"scatterScore", {100, 255, 255, 255, 255}}, {"entries", 2}});
    const Json before = ServerBalance();
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    const std::string free = std::string(title.name) + "_FreeGame";
    ASSERT_TRUE(StepUntil([&] { return Active() == free; }));
    const double bet = GameProxy::Instance()->SlotModule_Response()->Bet;
    ASSERT_NE(Pay(), nullptr);
    // the free spins are free: a player left with no credit plays the games he won, and the server takes
    // nothing for them either
    const Json won = ServerBalance();
    glix::integration::Control("POST", "/__control/game/balance", Json{{"uid", uid_}, {"gold", 0}, {"chip", 0}});
    PlayerProxy::Instance()->Gold(0);
    PlayerProxy::Instance()->Chip(0);
    auto* series = engine_->FindComponent<FreeGameController>("Canvas/" + std::string(title.name) + "FreeGames");
    ASSERT_NE(series, nullptr);
    int freeSpins = 0;
    series->_OnSpin.AddListener([&freeSpins](const auto&) { ++freeSpins; });
    std::vector<std::vector<int32_t>> standing;  // the standing ice after each free spin's pay step
    Pay()->OnStop.AddListener([&](const auto&) { standing.push_back(IceCells()); });
    // the fixed wild's beams leave the special cell above reel 1: ZazIvurez's cell plays "Feature" with them
    platform::Ref<platform::Animator> cell1 = engine_->FindComponent<platform::Animator>(
        std::string("Canvas/") + title.name + scenes::kPrizeRowSpecialReel + "/Holder1/Cell1");
    ASSERT_TRUE(cell1);
    EXPECT_TRUE(cell1->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    std::vector<bool> beamsLit;
    Pay()->SpecialEffects[0].OnEffectStop.AddListener(
        [&beamsLit, cell1] { beamsLit.push_back(cell1 && cell1->GetTrigger("Feature")); });
    Pay()->OnPass.AddListener([&](const auto&) { standing.push_back(IceCells()); });
    ASSERT_TRUE(StepUntil([&] { return Active() == title.name; }, std::chrono::seconds(240)));
    EXPECT_EQ(freeSpins, 5);
    ASSERT_EQ(standing.size(), 5u);
    EXPECT_EQ(standing[0], (std::vector<int32_t>{4, 10}));
    for (size_t i = 1; i < standing.size(); ++i) EXPECT_EQ(standing[i], (std::vector<int32_t>{4, 8, 10})) << i;
    EXPECT_EQ(beamsLit, std::vector<bool>(2, title.zazIvurez));
    EXPECT_EQ(won["gold"].get<double>() + won["chip"].get<double>(),
              before["gold"].get<double>() + before["chip"].get<double>() - bet);
    const Json after = ServerBalance();
    EXPECT_EQ(after["gold"].get<double>() + after["chip"].get<double>(), 100);
    EXPECT_TRUE(StepUntil([&] { return Credit() == 100; }, std::chrono::seconds(10)));
}

INSTANTIATE_TEST_SUITE_P(Titles, PrizeRowFreeGameTest,
                         ::testing::Values(PrizeRowTitle{"RIraVedaz", "9302", false},
                                           PrizeRowTitle{"ZazIvurez", "9301", true}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Titles, PrizeRowTitlesTest,
                         ::testing::Values(PrizeRowTitle{"RIraVedaz", "9302", false},
                                           PrizeRowTitle{"ZazIvurez", "9301", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
