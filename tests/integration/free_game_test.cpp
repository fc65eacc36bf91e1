// The sample machine's free games against the stand-in: a guest enters 9001 by its lobby tile; the sixth
// spin lands three ScatterA, whose reels hint in order (hint numbers 0, 1, 2) while the last two reels
// are listened, and opens "SampleFreeGame"; the pick keeps the server's symbol, the free games are asked
// one by one ("clientGameType" "fg") while the server counts "fgRemainder" down, and the card closes the
// series back in "SampleMainGame" with the series' total credited once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "boot/CheckCountryCode.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReserveDataProxy.h"
#include "slot/flow/features/FreeGameController.h"
#include "slot/flow/spin/ReelListenPlayer.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace {

using glix::integration::Control;
using platform::Json;
using SlotModule::SlotModule_SymbolRank;

class FreeGameTest : public glix::integration::LobbyClientTest {
  protected:
    // The hints and listened reels of each spin, and the free-game counts, as the scenes raise them.
    void EveryFrame() override {
        auto* hints = engine_->FindComponent<ReelStopEventManager>("SlotFlow/SpinPlayer");
        if (hints && hints != watchedHints_.get()) {
            watchedHints_ = hints;
            hints->_OnHint.AddListener(hints, [this](int32_t n, SlotModule_SymbolRank rank) {
                if (rank == SlotModule_SymbolRank::ScatterA) hints_.push_back(n);
            });
            auto* spin = engine_->FindComponent<SpinPlayer>("SlotFlow/SpinPlayer");
            spin->_OnStart.AddListener(spin, [this](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
                hints_.clear();
                listened_.clear();
            });
            auto* listen = engine_->FindComponent<ReelListenPlayer>("SlotFlow/SpinPlayer");
            listen->_ReelListenPlay.AddListener(listen, [this](int32_t reel) { listened_.push_back(reel); });
        }
        if (GameProxy::IsExist()) mostGames_ = std::max(mostGames_, GameProxy::Instance()->FreeGameTotalCount());
    }
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    std::vector<Json> SpinBodies(bool free) const {
        std::vector<Json> out;
        const Json game = Control("GET", "/__control/game?uid=" + uid_, Json());
        for (const auto& s : game["spins"])
            if (s["body"].value("gameId", "") == "9001" && (s["body"].value("clientGameType", "") == "fg") == free)
                out.push_back(s["body"]);
        return out;
    }
    Json FreeState() const { return Control("GET", "/__control/game/sample_free?uid=" + uid_, Json()); }
    static double ServerCredit(const Json& balance) {
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }

    // From the free-game scene's pick (item `item` tapped) to the main game again.
    void PlaySeries(int item) {
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleFreeGame"; })) << ActiveScene();
        const std::string at = "Canvas/Choice/Item" + std::to_string(item);
        ASSERT_TRUE(StepUntil([&] { return Shown(at); }));
        ASSERT_TRUE(Tap(at));
        ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/Choice"); }));
        ASSERT_TRUE(StepUntil(
            [&] { return Shown("Canvas/FeatureGameFinish(Clone)/Card") || ActiveScene() == "SampleMainGame"; },
            std::chrono::seconds(100)))
            << ActiveScene();
        cardText_.clear();
        cardExit_ = false;
        cardSeconds_ = 0;
        if (auto* total = engine_->FindComponent<platform::Text>("Canvas/FeatureGameFinish(Clone)/Card/TotalWin"))
            cardText_ = total->text();
        // the card leaves at its exit animation's end
        if (auto* animator = engine_->FindComponent<platform::Animator>("Canvas/FeatureGameFinish(Clone)")) {
            const double shownAt = platform::Time::time();
            cardExit_ = animator->GetTrigger("Exit") || animator->GetCurrentAnimatorStateInfo(0).IsName("Exit");
            ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/FeatureGameFinish(Clone)"); }));
            cardSeconds_ = platform::Time::time() - shownAt;
        }
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleMainGame" && ReelsStill() && SpinButtonShown(); }));
    }

    platform::Ref<ReelStopEventManager> watchedHints_;
    std::vector<int32_t> hints_;
    std::vector<int32_t> listened_;
    int32_t mostGames_ = 0;
    std::string cardText_;
    bool cardExit_ = false;   // the card played its exit
    double cardSeconds_ = 0;  // how long it stood
};

TEST_F(FreeGameTest, TheSixthSpinOpensThreeFreeGamesAndComesBackToTheMainGame) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    for (int k = 0; k < 5; ++k) ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_EQ(ActiveScene(), "SampleMainGame");
    const double before = ServerCredit(Control("GET", "/__control/game?uid=" + uid_, Json())["balance"]);

    // the sixth: ScatterA on reels 0, 2 and 4 hint in stop order, the reels after two of them are listened
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleFreeGame"; })) << ActiveScene();
    EXPECT_EQ(hints_, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(listened_, (std::vector<int32_t>{3, 4}));
    const auto& main = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->FeatureGameResult.size(), 1u);
    EXPECT_EQ(main->FeatureGameResult[0].FeatureID, 1);
    EXPECT_EQ(main->FeatureGameResult[0].PlayTimes, 3);
    const double mainWin = main->TotalScore;

    ASSERT_NO_FATAL_FAILURE(PlaySeries(1));
    EXPECT_EQ(mostGames_, 3);
    // the card cleared the series' counts
    EXPECT_EQ(GameProxy::Instance()->FreeGameTotalCount(), 0);
    EXPECT_EQ(GameProxy::Instance()->FreeGameCurrentCount(), 0);
    // the pick kept one of the three symbols the server may name
    const auto stored = PlayerPrefsUtility::LoadData<SlotModule_SymbolRank>("ChoiceSymbol");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(*stored == SlotModule_SymbolRank::Jack || *stored == SlotModule_SymbolRank::Queen ||
                *stored == SlotModule_SymbolRank::King);

    // six paid spins, then three free ones asked one by one at the paid bet
    EXPECT_EQ(SpinBodies(false).size(), 6u);
    const auto free = SpinBodies(true);
    ASSERT_EQ(free.size(), 3u);
    for (const auto& body : free) EXPECT_EQ(body["bet"], SpinBodies(false).back()["bet"]);
    // the series' last free spin is the free-game result kept for the machine's next visit
    ASSERT_TRUE(ReserveDataProxy::IsExist());
    const auto keptFree = ReserveDataProxy::Instance()->ReserveData_FreeGameResponse();
    ASSERT_TRUE(keptFree);
    EXPECT_DOUBLE_EQ(keptFree->Bet, free.back()["bet"].get<double>());
    EXPECT_FALSE(keptFree->WindowSymbolAndAttachementRanks.empty());
    const Json state = FreeState();
    EXPECT_TRUE(state["series"].is_null());
    EXPECT_EQ(state["lastSeries"]["total"], 3);
    EXPECT_EQ(state["lastSeries"]["left"], 0);

    // the client's credit is the server's: the main spin's and the series' wins each counted once
    const Json after = Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
    const double seriesWin = state["lastSeries"]["win"].get<double>();
    EXPECT_DOUBLE_EQ(ServerCredit(after), before - free.front()["bet"].get<double>() + mainWin + seriesWin);
    ASSERT_TRUE(PlayerProxy::IsExist());
    EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), ServerCredit(after));
}

// A feature queued through the control path: its pick symbol (or none), games re-triggered inside the
// series, and a free win above 32 bits on every free game.
struct FreeGameCase {
    const char* name;
    Json obj;  // the pick's "sp"."obj"; null: none
    int retrigger;
    SlotModule_SymbolRank stored;
    int games;
};

TEST_F(FreeGameTest, QueuedFeaturesCountTheirGamesAndKeepTheServersSymbol) {
    const FreeGameCase cases[] = {
        {"symbol 8, one re-trigger", "8", 1, SlotModule_SymbolRank::Queen, 6},
        {"no symbol", nullptr, 0, SlotModule_SymbolRank{}, 3},
        {"a symbol of no row", "99", 0, SlotModule_SymbolRank{}, 3},
    };
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mostGames_ = 0;
        const Json set = Control("POST", "/__control/game/sample_free",
                                 Json{{"uid", uid_},
                                      {"feature", 1},
                                      {"times", 3},
                                      {"obj", c.obj},
                                      {"retrigger", c.retrigger},
                                      {"freeWin", 3000000000LL}});
        ASSERT_TRUE(set.value("ok", false)) << set.dump();
        ASSERT_TRUE(Tap("Canvas/SpinButton"));
        ASSERT_NO_FATAL_FAILURE(PlaySeries(0));
        EXPECT_EQ(
            PlayerPrefsUtility::LoadData<SlotModule_SymbolRank>("ChoiceSymbol").value_or(SlotModule_SymbolRank::One),
            c.stored);
        EXPECT_EQ(mostGames_, c.games);
        const Json state = FreeState();
        EXPECT_EQ(state["lastSeries"]["total"], c.games);
        EXPECT_GE(state["lastSeries"]["win"].get<double>(), 3000000000.0 * c.games);
        // the card shows the series' whole total
        EXPECT_NE(cardText_.find(","), std::string::npos) << cardText_;
        EXPECT_TRUE(cardExit_);
        EXPECT_GE(cardSeconds_, 2.35);
        EXPECT_LT(cardSeconds_, 3.0);
        const Json balance = Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), ServerCredit(balance));
    }
}

// The client stops after the first free game of a series; the next start on the same data folder goes
// from "Boot" back into "SampleFreeGame", which shows the kept symbol without a pick and plays the two
// games left.
class FreeGameReconnectTest : public FreeGameTest {
  protected:
    void SetUp() override {
        FreeGameTest::SetUp();
        UseOwnDataFolder("free-game");
    }
    void StartOnTheFolder() override {
        FreeGameTest::StartOnTheFolder();
        watchedHints_ = platform::Ref<ReelStopEventManager>();
        mostGames_ = 0;
    }
};

TEST_F(FreeGameReconnectTest, ASeriesLeftHalfWayIsTakenUpAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    ASSERT_TRUE(
        Control("POST", "/__control/game/sample_free", Json{{"uid", uid_}, {"feature", 1}, {"times", 3}, {"obj", "9"}})
            .value("ok", false));
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleFreeGame"; })) << ActiveScene();
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/Choice/Item0"); }));
    ASSERT_TRUE(Tap("Canvas/Choice/Item0"));
    // the first free game's answer is in: the client stops
    ASSERT_TRUE(StepUntil([&] { return SpinBodies(true).size() == 1u && ReelsStill(); }));
    ASSERT_EQ(FreeState()["series"]["left"], 2);

    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleFreeGame" || ActiveScene() == "ExitRoom"; }))
        << ActiveScene();
    ASSERT_EQ(ActiveScene(), "SampleFreeGame") << RpcRequester::_SaveData.errorMsg;
    // no pick: the kept symbol
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/SpecialSymbol") || Shown("Canvas/Choice"); }))
        << engine_->DumpTree();
    EXPECT_FALSE(Shown("Canvas/Choice")) << engine_->DumpTree();
    EXPECT_EQ(PlayerPrefsUtility::LoadData<SlotModule_SymbolRank>("ChoiceSymbol"), SlotModule_SymbolRank::King);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleMainGame"; }, std::chrono::seconds(100)))
        << ActiveScene();
    EXPECT_EQ(SpinBodies(true).size(), 3u);
    EXPECT_TRUE(FreeState()["series"].is_null());
    EXPECT_EQ(mostGames_, 3);  // the game played before the restart and the two after it
}

}  // namespace
