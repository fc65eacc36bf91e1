// RevedoZidid, DareZuduza and Verure: scripts/plays/train-rows-thunder-titles.play from the lobby, with the
// titles' features counted as the client plays them, and their restores on a return to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/SceneObject.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/big_reels/TrainRowsScenes.h"
#include "titles/big_reels/darezuduza/DareZuduzaPlayers.h"
#include "titles/big_reels/revedozidid/RevedoZididPlayers.h"
#include "titles/big_reels/revedozidid/RevedoZididReels.h"
#include "titles/big_reels/verure/VerurePlayers.h"

namespace {

using Json = platform::Json;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

const std::string kTrainRowsTiles =
    "tap LobbyCanvas/HallButton\nwait object LobbyCanvas/LobbyHallPanel/Hall1 30\ntap "
    "LobbyCanvas/LobbyHallPanel/Hall1\n"
    "wait gone LobbyCanvas/LobbyHallPanel 30\n";
const std::string kTrainRowsSpin =
    "tap Canvas/SpinButton\nwait gone Canvas/SpinButton 10\nwait object Canvas/SpinButton 60\n";
const std::string kTrainRowsLeave =
    "tap Canvas/ExitButton\nwait object LoadingCanvas/Confirm(Clone)/ConfirmButton 10\n"
    "tap LoadingCanvas/Confirm(Clone)/ConfirmButton\nwait scene Lobby 60\n";

std::string TrainRowsEnter(const std::string& id, const std::string& scene) {
    return "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/" + id +
           " 30\ntap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/" + id + "\nwait scene " + scene + " 60\n";
}

class TrainRowsTitlesTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        WatchFreeGameCells();
        WatchDareZuduzaEffects();
        WatchListen();
        WatchQueue();
        const std::string scene = ActiveScene();
        // back from a free game: the balance the client shows beside the server's, once its win notice is up
        if (scene != hookedScene_ && hookedScene_ == scene + "_FreeGame") backFromFree_ = scene;
        if (!backFromFree_.empty() && scene == backFromFree_ && engine_->Find(kAlertOkButton) &&
            PlayerProxy::IsExist()) {
            const Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
            freeReturns_.push_back(
                {backFromFree_, static_cast<int64_t>(PlayerProxy::Instance()->Gold()), balance["gold"].get<int64_t>()});
            backFromFree_.clear();
        }
        if (scene != hookedScene_) hooked_ = false;
        hookedScene_ = scene;
        if (hooked_) return;
        if (scene == big_reels::kRevedoZidid) {
            auto* coins = engine_->FindComponent<RevedoZidid_GetCoinPlayer>("RevedoZididPlayers");
            auto* listen = engine_->FindComponent<RevedoZidid_ReelListen>("SlotFlow/SpinPlayer");
            if (!coins || !listen) return;
            hooked_ = true;
            coins->AddScore.AddListener([this](double v) { coinScores_.push_back(static_cast<int64_t>(v)); });
            // each shot flies by its animation, whose end adds the coin's value
            coins->SocreHightLight.AddListener([this, coins] {
                shotAt_ = platform::Time::time();
                int flying = 0;
                for (auto& shot : coins->CoinShot)
                    if (shot && shot->activeInHierarchy())
                        if (auto* a = shot->GetComponent<platform::Animator>();
                            a && a->GetCurrentAnimatorStateInfo(0).IsName("Shot"))
                            ++flying;
                shotsFlying_.push_back(flying);
            });
            coins->AddScore.AddListener([this](double) { shotSeconds_.push_back(platform::Time::time() - shotAt_); });
            // the last reel listens while the listen effect plays, and stops at its end
            // a window of four coins or more (the first spin's four, or coins the strips drew) listens
            if (auto* spinner = engine_->FindComponent<SpinPlayer>("SlotFlow/SpinPlayer"))
                spinner->_OnListen.AddListener([this, listen](const Response& r) {
                    if (r && listen->CoinCount(*r) >= listen->ListenCount) ++fourCoinSpins_;
                });
            listen->_ReelListenPlay.AddListener([this, listen](int32_t reel) {
                listenRef_ = listen;
                listenReels_.push_back(reel);
                listenAt_ = platform::Time::time();
                auto* a = engine_->FindComponent<platform::Animator>("Canvas/RevedoZididListen");
                listenPlayed_.push_back(a && a->GetCurrentAnimatorStateInfo(0).IsName("Listen"));
            });
        } else if (scene == std::string(big_reels::kRevedoZidid) + "_BonusGame") {
            auto* trains = engine_->FindComponent<RevedoZidid_TrainController>("Canvas/RevedoZididBonus");
            auto* queue = engine_->FindComponent<RevedoZidid_SetTrainHead>("Canvas/RevedoZididBonus");
            if (!trains || !queue) return;
            hooked_ = true;
            // each train's colour, as the skin its head wears at the train's first reveal
            trains->OnCreateTrainHead.AddListener([this] { headShown_ = false; });
            trains->OnPlayUpObject.AddListener([this] {
                if (headShown_) return;
                headShown_ = true;
                auto* skin = engine_->FindComponent<platform::spine::SkeletonRenderer>(
                    "Canvas/RevedoZididTrains/RevedoZidid_TrainHead(Clone)/Body");
                const std::string worn = skin && skin->skeleton() ? skin->skeleton()->skinName() : std::string();
                const char* const names[] = {"BlackHead", "GreenHead", "BlueHead", "RedHead", "GoldHead"};
                int colour = 0;
                for (int c = 1; c <= 5; ++c)
                    if (worn == names[c - 1]) colour = c;
                colours_.push_back(colour);
            });
            trains->OnLastGameTotalWin.AddListener(
                [this](double v) { lastTotals_.push_back(static_cast<int64_t>(v)); });
            trains->OnEnd.AddListener(
                [this](const BonusResponse& r) { endScores_.push_back(r ? static_cast<int64_t>(r->TotalScore) : -1); });
            queue->OnLight.AddListener([this](int32_t c) { lit_.push_back(c); });
        } else if (scene == std::string(big_reels::kRevedoZidid) + "_FreeGame") {
            auto* coins = engine_->FindComponent<RevedoZidid_GetCoinPlayer>("RevedoZididFreePlayers");
            if (!coins) return;
            hooked_ = true;
            coins->AddScore.AddListener([this](double v) {
                freeCoinScores_.push_back(static_cast<int64_t>(v));
                // every rank stands out of the frame in the free games: no cell of that window is blank
                int shown = 0;
                for (auto* view : SlotsMachine::Instance()->SlotModule_GetOutFrameWindowSymbols(0))
                    if (view && view->Rank() != SlotModule::SlotModule_SymbolRank{}) ++shown;
                freeOutFrameCells_.push_back(shown);
            });
        } else if (scene == big_reels::kDareZuduza && DareZuduzaRowController::IsExist()) {
            auto* levels = engine_->FindComponent<DareZuduzaScatterAni>("DareZuduzaPlayers");
            auto* give = engine_->FindComponent<DareZuduzaGiveWild>("DareZuduzaPlayers");
            auto* reconnect = engine_->FindComponent<DareZuduzaReconnect>("DareZuduzaPlayers");
            if (!levels || !give || !reconnect) return;
            hooked_ = true;
            levels->_OnStart.AddListener([this](int32_t level) {
                levels_.push_back(level);
                expendAt_ = platform::Time::time();
            });
            // the window grows by its expansion animation, and the level step goes on at its end
            levels->_OnPlayExpendUp.AddListener([this] {
                expendSeconds_.push_back(platform::Time::time() - expendAt_);
                auto* a =
                    engine_->FindComponent<platform::Animator>(std::string("Canvas/") + big_reels::kDareZuduzaWindow);
                expendStates_.push_back(a ? a->GetInteger("StateIndex") : -1);
            });
            give->_OnStart.AddListener([this](const Response&) { ++spreads_; });
            give->_OnStop.AddListener([this](const Response& r) {
                if (r) dareCells_.push_back(static_cast<int>(r->WindowSymbolAndAttachementRanks.size()));
            });
            reconnect->RowState.AddListener([this](int32_t, int32_t next) { restoredLevels_.push_back(next); });
            reconnect->TotalScore.AddListener([this](int64_t total) { restoredTotals_.push_back(total); });
        } else if (scene == big_reels::kVerure) {
            auto* thunder = engine_->FindComponent<Verure_ThunderPlayer>("VerurePlayers");
            auto* dragon = engine_->FindComponent<Verure_FireDragonPlayer>("VerurePlayers");
            auto* block = engine_->FindComponent<Verure_BlockRankPlayer>("VerurePlayers");
            if (!thunder || !dragon || !block) return;
            hooked_ = true;
            // the strike and the rise are animations; each player goes on at its animation's end
            thunder->_OnPlay.AddListener([this](const Response&) { strikeAt_ = platform::Time::time(); });
            thunder->_OnStop.AddListener(
                [this](const Response&) { strikeSeconds_.push_back(platform::Time::time() - strikeAt_); });
            block->_OnPlay.AddListener([this](const Response&) { riseAt_ = platform::Time::time(); });
            block->_OnStop.AddListener(
                [this](const Response&) { riseSeconds_.push_back(platform::Time::time() - riseAt_); });
            thunder->_OnStop.AddListener([this, thunder](const Response&) {
                for (size_t i = 0; i < thunder->_thunders.size(); ++i)
                    if (thunder->_thunders[i] && thunder->_thunders[i]->activeSelf())
                        struck_.push_back(static_cast<int>(i));
            });
            dragon->_OnEffectIndex.AddListener([this](int32_t cell) { burntWild_.push_back(cell); });
            block->_OnStop.AddListener([this, block](const Response&) { ranks_.push_back(block->_currentRank); });
        }
    }
    // DareZuduza's window is shrunk to stand between the info bar and the spin button: each lock, wild, hint
    // and win effect shown on it stays inside the window's cells (a few pixels of a cell's gap aside), off
    // the balance and the buttons around the window.
    void WatchDareZuduzaEffects() {
        const std::string scene = ActiveScene();
        if (scene.rfind(big_reels::kDareZuduza, 0) != 0 || !SlotsMachine::IsExist()) return;
        using Box = platform::CanvasRenderer::PixelBox;
        Box cells{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        for (auto* view : SlotsMachine::Instance()->SlotModule_GetWindowSymbols()) {
            const auto* rect = view ? platform::RectTransform::Of(view->sceneObject()) : nullptr;
            if (!rect) continue;
            const Box b = platform::CanvasRenderer::ScreenBoxOf(*rect);
            cells = {std::min(cells[0], b[0]), std::min(cells[1], b[1]), std::max(cells[2], b[2]),
                     std::max(cells[3], b[3])};
        }
        if (cells[0] >= cells[2]) return;
        constexpr int kGap = 4;
        for (const char* root : {"Canvas/EffectRoot", "Canvas/DareZuduzaWildEffects", "Canvas/DareZuduzaWindow"}) {
            platform::SceneObject* o = engine_->Find(root);
            if (!o) continue;
            for (auto* image : o->GetComponentsInChildren<platform::Image>()) {
                if (!image->isShown()) continue;
                const Box b = platform::CanvasRenderer::ShownBoxOf(*image->rectTransform());
                if (b[0] >= b[2] || b[1] >= b[3]) continue;
                ++dareEffects_;
                if (b[0] < cells[0] - kGap || b[1] < cells[1] - kGap || b[2] > cells[2] + kGap ||
                    b[3] > cells[3] + kGap)
                    dareEffectsOff_.insert(image->sceneObject()->name());
            }
        }
    }
    Json Stand(const std::string& gameId) {
        return glix::integration::Control("GET", "/__control/titles/train_rows?uid=" + uid_ + "&gameId=" + gameId,
                                          Json());
    }
    // the listen: its end reaches the listen player by the listen effect's animation
    void WatchListen() {
        if (!listenRef_ || !listenRef_->IsReelListenStop) return;
        listenSeconds_.push_back(platform::Time::time() - listenAt_);
        listenRef_ = nullptr;
    }
    // the queue of waiting heads: pooled heads in their slots, lit by their animation, the queue moving on
    void WatchQueue() {
        if (ActiveScene() != std::string(big_reels::kRevedoZidid) + "_BonusGame") return;
        for (int slot = 0; slot < 5; ++slot)
            for (const char* colour : {"Green", "Gold"}) {
                const std::string head =
                    "Canvas/RevedoZididQueue/Slot" + std::to_string(slot) + "/RevedoZidid_" + colour + "Head(Clone)";
                if (auto* a = engine_->FindComponent<platform::Animator>(head))
                    if (a->GetCurrentAnimatorStateInfo(0).IsName("Light")) litHeads_.insert(head);
            }
        if (auto* q = engine_->FindComponent<platform::Animator>("Canvas/RevedoZididQueue"))
            if (q->GetCurrentAnimatorStateInfo(0).IsName("Move")) queueMoved_ = true;
    }
    std::set<std::string> litHeads_;
    bool queueMoved_ = false;
    bool hooked_ = false;
    bool headShown_ = true;
    platform::Ref<RevedoZidid_ReelListen> listenRef_;
    double shotAt_ = 0, listenAt_ = 0, strikeAt_ = 0, riseAt_ = 0, expendAt_ = 0;
    std::vector<int> shotsFlying_, listenReels_, expendStates_;
    size_t fourCoinSpins_ = 0;
    std::vector<bool> listenPlayed_;
    std::vector<double> shotSeconds_, listenSeconds_, strikeSeconds_, riseSeconds_, expendSeconds_;
    std::string hookedScene_;
    std::vector<int64_t> coinScores_, lastTotals_, endScores_, restoredTotals_;
    std::vector<int> colours_, lit_, levels_, restoredLevels_, struck_, burntWild_, ranks_;
    struct FreeReturn {
        std::string title;
        int64_t clientGold, serverGold;
    };
    std::vector<FreeReturn> freeReturns_;
    std::vector<int64_t> freeCoinScores_;
    std::vector<int> freeOutFrameCells_;  // the out-of-frame window's cells that show a symbol, at each coin shot
    std::string backFromFree_;
    std::vector<int> dareCells_;
    int spreads_ = 0;
    int dareEffects_ = 0;                   // DareZuduza's effect pictures seen on its window, frame by frame
    std::set<std::string> dareEffectsOff_;  // those that reached past the window's cells
};

TEST_F(TrainRowsTitlesTest, EachTitlePlaysItsFeaturesAndTheTrainBonusIsPaidOnceAsItsTotal) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayFrom("train-rows-thunder-titles.play", "tap LobbyCanvas/HallButton"));
    ASSERT_EQ(ActiveScene(), "Lobby");
    // three main-game spins' coins: the value coins and the jackpot coin, in cell order; the first spin's
    // fourth coin (2 bets)
    ASSERT_EQ(coinScores_.size(), 10u) << ::testing::PrintToString(coinScores_);
    EXPECT_EQ(coinScores_[0] * 12, coinScores_[2] * 5);
    EXPECT_EQ(coinScores_[3] * 5, coinScores_[0] * 2);
    EXPECT_GT(coinScores_[1], coinScores_[2]);
    // each coin's shot flew by its animation (0.35 s), whose end added its value
    EXPECT_EQ(shotsFlying_, std::vector<int>(shotsFlying_.size(), 1));
    EXPECT_EQ(shotsFlying_.size(), coinScores_.size());
    for (double s : shotSeconds_) EXPECT_NEAR(s, 0.35 - 0.1, 0.06);
    // the first spin's four coins held the last reel in its listen, for the listen effect's 0.8 s; a
    // window of four the strips drew listens too, unless its spin was hurried
    ASSERT_GE(listenReels_.size(), 1u);
    EXPECT_LE(listenReels_.size(), fourCoinSpins_);
    EXPECT_EQ(listenReels_, std::vector<int>(listenReels_.size(), 4));
    EXPECT_EQ(listenPlayed_, std::vector<bool>(listenReels_.size(), true));
    ASSERT_EQ(listenSeconds_.size(), listenReels_.size());
    for (double s : listenSeconds_) EXPECT_NEAR(s, 0.8, 0.06);
    // the green train, then the gold one; one total, the stand-in's booking of both trains
    EXPECT_EQ(colours_, (std::vector<int>{2, 5}));
    const Json revedo = Stand("9705");
    EXPECT_TRUE(revedo["bonus"].is_null());
    const int64_t booked = revedo["booked"].get<int64_t>();
    EXPECT_GT(booked, 0);
    // the gold train's two cars fit on its head: the bonus ends on the total it has added up
    EXPECT_TRUE(lastTotals_.empty());
    ASSERT_EQ(endScores_.size(), 1u);
    EXPECT_EQ(endScores_[0], booked);
    EXPECT_FALSE(lit_.empty());
    // the waiting heads were pooled into their slots and lit by their animation; the queue moved on
    EXPECT_FALSE(litHeads_.empty());
    EXPECT_TRUE(queueMoved_);
    // DareZuduza: its own 5 x 6 window on its five main-game spins, the spread once, the rows opening to levels 1, 2, 3
    EXPECT_EQ(dareCells_, (std::vector<int>{30, 30, 30, 30, 30}));
    EXPECT_EQ(spreads_, 1);
    EXPECT_EQ(levels_, (std::vector<int>{1, 2, 3}));
    // each level's expansion animation (0.6 s) ended its step
    EXPECT_EQ(expendStates_, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(expendSeconds_.size(), 3u);
    for (double s : expendSeconds_) EXPECT_NEAR(s, 0.6, 0.06);
    EXPECT_GT(dareEffects_, 0);
    EXPECT_TRUE(dareEffectsOff_.empty()) << ::testing::PrintToString(dareEffectsOff_);
    // the free games of both, each played once, and each title back with the server's balance
    for (const char* id : {"9705", "9706"}) {
        const Json f = Stand(id)["free"];
        EXPECT_EQ(f["granted"], 2) << id;
        EXPECT_EQ(f["played"], 2) << id;
        EXPECT_EQ(f["left"], 0) << id;
        EXPECT_GT(f["won"].get<int64_t>(), 0) << id;
    }
    // RevedoZidid's free spins shoot their coins too: three a spin, the main game's values
    EXPECT_EQ(freeCoinScores_, (std::vector<int64_t>{coinScores_[0], coinScores_[1], coinScores_[2], coinScores_[0],
                                                     coinScores_[1], coinScores_[2]}));
    EXPECT_EQ(freeOutFrameCells_, std::vector<int>(freeCoinScores_.size(), 15));
    ASSERT_EQ(freeReturns_.size(), 2u);
    EXPECT_EQ(freeReturns_[0].title, big_reels::kRevedoZidid);
    EXPECT_EQ(freeReturns_[1].title, big_reels::kDareZuduza);
    for (const auto& r : freeReturns_) EXPECT_EQ(r.clientGold, r.serverGold) << r.title;
    // both free games drew their symbols on their cells, at their start and after their spins
    for (std::string_view title : {big_reels::kRevedoZidid, big_reels::kDareZuduza}) {
        const FreeGameCells& cells = freeGameCells_[std::string(title) + "_FreeGame"];
        EXPECT_GT(cells.frames, 0) << title;
        EXPECT_EQ(cells.blank, 0) << title;
    }
    // Verure: thunder on reels 1 and 3, the dragon's random wilds, the rank rising twice
    EXPECT_EQ(struck_, (std::vector<int>{1, 3}));
    EXPECT_EQ(burntWild_.size(), 2u);
    EXPECT_EQ(ranks_, (std::vector<int>{1, 2}));
    // the strike (0.45 s) and each rise (0.5 s) went on at their animations' ends
    ASSERT_EQ(strikeSeconds_.size(), 1u);
    EXPECT_NEAR(strikeSeconds_[0], 0.45, 0.06);
    ASSERT_EQ(riseSeconds_.size(), 2u);
    for (double s : riseSeconds_) EXPECT_NEAR(s, 0.5, 0.06);
}

// A player who left the train bonus with a train paid finds the queue of the trains left on his return,
// and the bonus runs on from there; the train left is paid once.
TEST_F(TrainRowsTitlesTest, ALeftTrainBonusComesBackWithItsWaitingTrains) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/titles/train_rows/bonus",
                               Json{{"uid", uid_}, {"bet", 10}, {"trainsRun", 1}});
    const int64_t bookedBefore = Stand("9705")["booked"].get<int64_t>();
    ASSERT_NO_FATAL_FAILURE(PlayLines(kTrainRowsTiles + TrainRowsEnter("9705", "RevedoZidid_BonusGame") +
                                      "wait object Canvas/RevedoZididQueue/Slot0/RevedoZidid_GoldHead(Clone) 30\n"
                                      "wait scene RevedoZidid 60\nwait object Canvas/SpinButton 60\n"));
    EXPECT_EQ(colours_, (std::vector<int>{5}));
    EXPECT_EQ(litHeads_, (std::set<std::string>{"Canvas/RevedoZididQueue/Slot0/RevedoZidid_GoldHead(Clone)"}));
    const Json stand = Stand("9705");
    EXPECT_TRUE(stand["bonus"].is_null());
    EXPECT_GT(stand["booked"].get<int64_t>(), bookedBefore);
    ASSERT_EQ(endScores_.size(), 1u);
    EXPECT_GE(endScores_[0], stand["booked"].get<int64_t>() - bookedBefore);
}

// What each window cell of RevedoZidid's out-of-frame reels shows over its coin, row-major: the value
// text, "jp" for a jackpot badge, "" for nothing.
std::vector<std::string> RevedoZididCoinValues(platform::testing::TestEngine& engine) {
    std::vector<std::string> cells(15);
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 5; ++reel) {
            const std::string view = "Canvas/SlotsMachineOutFrame/SlotModule_OutReel" + std::to_string(reel) +
                                     "/SlotModule_Symbol" + std::to_string(row + 1) + "/CoinValue";
            auto* text = engine.FindComponent<platform::Text>(view);
            auto* badge = engine.FindComponent<platform::Image>(view + "/CoinJp");
            std::string& cell = cells[static_cast<size_t>(row * 5 + reel)];
            if (text) cell = text->text();
            if (badge && badge->enabled() && badge->sprite()) cell += "jp";
        }
    return cells;
}

// The coin values the stand-in's scripted win shows, cell by cell (5 and 12 bets and a jackpot), at the
// bet of the last spin.
std::vector<std::string> RevedoZididCoinsOfTheScriptedWin() {
    const double unit = std::max(1.0, std::round(GameProxy::Instance()->SlotModule_Response()->Bet));
    std::vector<std::string> coins(15);
    coins[2] = RevedoZidid_GetCoinPlayer::ToK(5 * unit);
    coins[7] = "jp";
    coins[11] = RevedoZidid_GetCoinPlayer::ToK(12 * unit);
    return coins;
}

// The first spin's coins: the scripted win's and a fourth of 2 bets on cell 13.
std::vector<std::string> RevedoZididCoinsOfTheFirstSpin() {
    std::vector<std::string> coins = RevedoZididCoinsOfTheScriptedWin();
    coins[13] = RevedoZidid_GetCoinPlayer::ToK(
        2 * std::max(1.0, std::round(GameProxy::Instance()->SlotModule_Response()->Bet)));
    return coins;
}

// The coins of a main spin stand out of the frame with their values (row-major cells 2 and 11 a value of
// 5 and 12 bets, cell 7 a jackpot); the client stopped there and started again goes back into the
// title, whose last roll shows the same values on the same coins.
TEST_F(TrainRowsTitlesTest, RevedoZididCoinValuesComeBackAfterARestart) {
    UseOwnDataFolder("revedo-coins");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayLines(kTrainRowsTiles + TrainRowsEnter("9705", "RevedoZidid") +
                                      "wait object Canvas/SpinButton 30\n" + kTrainRowsSpin));
    ASSERT_TRUE(GameProxy::Instance()->SlotModule_Response());
    const std::vector<std::string> expected = RevedoZididCoinsOfTheFirstSpin();
    ASSERT_TRUE(StepUntil([&] { return RevedoZididCoinValues(*engine_) == expected; }, std::chrono::seconds(10)))
        << ::testing::PrintToString(RevedoZididCoinValues(*engine_));

    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == big_reels::kRevedoZidid || ActiveScene() == "Lobby"; }));
    ASSERT_EQ(ActiveScene(), big_reels::kRevedoZidid);
    EXPECT_TRUE(StepUntil([&] { return RevedoZididCoinValues(*engine_) == expected; }, std::chrono::seconds(30)))
        << ::testing::PrintToString(RevedoZididCoinValues(*engine_));
}

// Stopped in RevedoZidid's free games after the first of two, the client started again goes back into the
// free game, whose last roll puts the coin values of the last free window back on its coins.
TEST_F(TrainRowsTitlesTest, RevedoZididFreeGameCoinValuesComeBackAfterARestart) {
    UseOwnDataFolder("revedo-free-coins");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // the second spin's train bonus is played out, the third wins the free games
    ASSERT_NO_FATAL_FAILURE(PlayLines(kTrainRowsTiles + TrainRowsEnter("9705", "RevedoZidid") +
                                      "wait object Canvas/SpinButton 30\n" + kTrainRowsSpin +
                                      "tap Canvas/SpinButton\nwait scene RevedoZidid_BonusGame 60\n"
                                      "wait scene RevedoZidid 120\nwait object Canvas/SpinButton 60\n"
                                      "tap Canvas/SpinButton\nwait scene RevedoZidid_FreeGame 60\n"));
    const std::string freeScene = std::string(big_reels::kRevedoZidid) + "_FreeGame";
    ASSERT_TRUE(GameProxy::Instance()->SlotModule_Response());
    const std::vector<std::string> expected = RevedoZididCoinsOfTheScriptedWin();
    ASSERT_TRUE(
        StepUntil([&] { return Stand("9705")["free"]["played"] == 1 && RevedoZididCoinValues(*engine_) == expected; },
                  std::chrono::seconds(60)));
    ASSERT_EQ(Stand("9705")["free"]["left"], 1);

    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil(
        [&] {
            return ActiveScene() == freeScene || ActiveScene() == big_reels::kRevedoZidid || ActiveScene() == "Lobby";
        },
        std::chrono::seconds(90)))
        << ActiveScene() << " " << RpcRequester::_SaveData.errorMsg << " " << RpcRequester::_SaveData.url << " "
        << RpcRequester::_SaveData.errorCode;
    ASSERT_EQ(ActiveScene(), freeScene);
    // before the free game left has been played: the values are the last roll's
    EXPECT_TRUE(
        StepUntil([&] { return RevedoZididCoinValues(*engine_) == expected && Stand("9705")["free"]["played"] == 1; },
                  std::chrono::seconds(30)))
        << ::testing::PrintToString(RevedoZididCoinValues(*engine_));
    // the free game left is played, once, and the title comes back
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == big_reels::kRevedoZidid; }, std::chrono::seconds(120)));
    EXPECT_EQ(Stand("9705")["free"]["played"], 2);
    EXPECT_EQ(Stand("9705")["free"]["left"], 0);
}

// DareZuduza's opened rows and main-game win come back from the last roll when the player enters again.
TEST_F(TrainRowsTitlesTest, DareZuduzaRowsAndWinAreRestoredOnReturn) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(
        PlayLines(kTrainRowsTiles + TrainRowsEnter("9706", "DareZuduza") + "wait object Canvas/SpinButton 30\n" +
                  kTrainRowsSpin + kTrainRowsSpin + kTrainRowsLeave + TrainRowsEnter("9706", "DareZuduza") +
                  "wait object " + std::string(kAlertOkButton) + " 30\ntap " + kAlertOkButton +
                  "\n"
                  "wait gone Canvas/DareZuduzaWindow/Lock2 30\nwait object Canvas/SpinButton 30\n"));
    const Json stand = Stand("9706");
    ASSERT_FALSE(restoredLevels_.empty());
    EXPECT_EQ(restoredLevels_.back(), 1);
    // the title shows whole units of the stand-in's total (which can carry a half)
    EXPECT_NEAR(static_cast<double>(restoredTotals_.back()), stand["allTotalWin"].get<double>(), 0.5);
    ASSERT_TRUE(DareZuduzaRowController::IsExist());
    EXPECT_EQ(DareZuduzaRowController::Instance()->_NowOpenIndex(), 1);
    // level 1: row 2 (reel 0's cell 2) opened, the bottom rows always open, rows 1 and 0 still locked
    for (const auto& [cell, open] :
         std::vector<std::pair<int32_t, bool>>{{2, true}, {26, true}, {5, true}, {1, false}, {0, false}, {24, false}})
        EXPECT_EQ(DareZuduzaRowController::Instance()->IsOpenRow(cell), open) << cell;
    EXPECT_TRUE(engine_->Find("Canvas/DareZuduzaWindow/Lock0") &&
                engine_->Find("Canvas/DareZuduzaWindow/Lock0")->activeSelf());
}

}  // namespace
