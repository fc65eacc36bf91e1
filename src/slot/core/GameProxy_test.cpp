/*
 * Checks the persistent state of one game: its counters, the results of the main, free and bonus
 * games, the resume at scene start and the spin history. The fixture builds a scene, turns the
 * state's events into lines of text and compares them as one string, so both the events and their
 * order are under test. Calling Build again stands for entering the next scene, where a new state
 * has to find what the last one stored. The resume cases run through a table with a single scene
 * shared by all of them.
 */
#include "slot/core/GameProxy.h"

#include <gtest/gtest.h>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "scenes/StateServices.h"
#include "slot/core/SlotCoreTestSupport.h"

namespace {

using SlotModule::SlotModule_SlotsResponse;
using SlotModule::SlotModule_SymbolRank;
using SlotModule::SlotType;

// The two window ranks are there to be counted: an idle event logged as "idle 2" came with this
// result, while "idle 0" means the state passed an empty list because it had no result.
std::shared_ptr<SlotModule_SlotsResponse> GameProxyTestResult(bool feature, bool sloting, int32_t index = 0,
                                                              double total = 0) {
    auto r = std::make_shared<SlotModule_SlotsResponse>();
    r->IsInFeatureGamePlayerState = feature;
    r->IsInSloting = sloting;
    r->FeatureGameResultIndex = index;
    r->TotalScore = total;
    r->WindowSymbolAndAttachementRanks = {{SlotModule_SymbolRank::Two, {}}, {SlotModule_SymbolRank::Three, {}}};
    return r;
}

// The 5 × 3 machine with its engine service and a game state on "9001", every event of the state
// recorded in order.
class GameProxyTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override { Build(); }

    // Also called in mid-test to change scenes. It replaces `game`, so a pointer or listener taken
    // from the earlier state doesn't carry over to the new one.
    void Build() {
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            scenes::BuildStateServices(*s.CreateObject("StateServices"));
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
        });
        // Listeners can only be added once the component exists, so events raised while the scene
        // is being built are not in the log.
        Record();
    }

    void Record() {
        log.clear();
        // The generic lambda takes whatever arguments an event has, which lets one helper serve
        // events of different signatures. It keeps only the pointer `n`, so it must be given
        // string literals, which outlive the listeners.
        auto name = [this](const char* n) { return [this, n](auto&&...) { log.push_back(n); }; };
        game->GameProxyInitial.AddListener(name("initial"));
        // The cast cuts off decimals to give short text such as "total 70"; a test that depends on
        // fractions can't use this log.
        game->_OnTotalScore.AddListener([this](double v) { log.push_back("total " + std::to_string(int(v))); });
        game->_OnMainGameIdle.AddListener(
            [this](const auto& ranks) { log.push_back("idle " + std::to_string(ranks.size())); });
        game->_OnMainGameResponse.AddListener(name("replay"));
        game->GameProxyGameEntry.AddListener(name("entry"));
        game->_MainGameCheckOtherFeatureGame.AddListener(name("feature"));
        game->SlotModule_OnFreeGameIdle.AddListener(
            [this](const auto& ranks) { log.push_back("free idle " + std::to_string(ranks.size())); });
        game->SlotModule_OnFreeGameResponse.AddListener(name("free replay"));
        game->_FreeGameCheckOtherFeatureGame.AddListener(name("free feature"));
        // The bonus idle event passes the result itself rather than its ranks, so a missing result
        // arrives as null and gets a text of its own.
        game->SlotModule_OnBonusGameIdle.AddListener([this](const std::shared_ptr<SlotModule_SlotsResponse>& r) {
            log.push_back(r ? "bonus idle" : "bonus idle none");
        });
        game->SlotModule_OnBonusGameResponse.AddListener(name("bonus replay"));
        game->_BonusGameCheckOtherFeatureGame.AddListener(name("bonus feature"));
        game->_OnFreeGameCurrentCount.AddListener([this](int v) { log.push_back("free " + std::to_string(v)); });
        game->_OnFreeGameTotalCount.AddListener([this](int v) { log.push_back("free total " + std::to_string(v)); });
        game->_OnBonusGameCurrentCount.AddListener([this](int v) { log.push_back("bonus " + std::to_string(v)); });
        game->_OnBonusGameTotalCount.AddListener([this](int v) { log.push_back("bonus total " + std::to_string(v)); });
    }

    std::string Log() const {
        std::string all;
        for (const auto& l : log) all += (all.empty() ? "" : ", ") + l;
        return all;
    }

    // Not owned: the component belongs to the scene object, and the pointer is valid until the
    // next Build.
    GameProxy* game = nullptr;
    std::vector<std::string> log;
};

// A new state starts at 0, so setting 0 is no change and stays silent; of the two calls with 3,
// only the first raises the event. The clear then takes the count from 3 to 0 while `raised`
// remains 1.
TEST_F(GameProxyTest, TakesTheMachinesGameIdAndCountersRaiseOnlyOnChange) {
    EXPECT_EQ(game->GameId(), "9001");
    int raised = 0;
    game->_OnFreeGameCurrentCount.AddListener([&](int) { ++raised; });
    game->FreeGameCurrentCount(0);
    EXPECT_EQ(raised, 0);
    game->FreeGameCurrentCount(3);
    game->FreeGameCurrentCount(3);
    EXPECT_EQ(raised, 1);
    // the clears zero the feature counts without events
    game->SlotModule_CleanFreeGameResponse();
    EXPECT_EQ(game->FreeGameCurrentCount(), 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(GameProxyTest, ResumeTakesTheBranchOfTheSlotTypeAndTreatsAbsentResultsAsNone) {
    // One resume: the slot type picks the branch, R, F and B are stored as the main, free and
    // bonus results, and `free` and `bonus` are the current counts. A null pointer means the game
    // has no such result.
    struct Case {
        const char* name;
        SlotType type;
        std::shared_ptr<SlotModule_SlotsResponse> R, F;
        std::shared_ptr<SlotModule::SlotModule_BonusResponse> B;
        int32_t free, bonus;
        std::string events;
        int32_t rIndex, fIndex;  // -1: no such result
    };
    auto bonus = [](bool feature, double total) {
        auto b = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        b->IsInFeatureGamePlayerState = feature;
        b->TotalScore = total;
        return b;
    };
    // Each row has its own result objects, because a resume may change them. With both flags set,
    // the feature branch wins over the replay. A main feature moves index 1 to 2 when no counts
    // are left, but 2 remaining free games hold it at 1. The total depends on the branch too: a
    // main idle shows 0 despite the stored 70, and a free replay adds the main 10 to the free 30
    // and shows 40.
    const std::vector<Case> cases = {
        {"main idle", SlotType::MainGame, GameProxyTestResult(false, false, 0, 70), nullptr, nullptr, 0, 0,
         "initial, total 0, idle 2", 0, -1},
        {"main with nothing stored", SlotType::MainGame, nullptr, nullptr, nullptr, 0, 0, "initial, total 0, idle 0",
         -1, -1},
        {"main replays an unfinished spin", SlotType::MainGame, GameProxyTestResult(false, true, 0, 70), nullptr,
         nullptr, 0, 0, "initial, total 70, replay", 0, -1},
        {"main feature with no counts goes to the next feature", SlotType::MainGame,
         GameProxyTestResult(true, true, 1, 70), nullptr, nullptr, 0, 0, "initial, total 70, entry, feature", 2, -1},
        {"main feature with free games left keeps its index", SlotType::MainGame,
         GameProxyTestResult(true, true, 1, 70), nullptr, nullptr, 2, 0,
         "initial, free total 0, free 2, total 70, entry, feature", 1, -1},
        {"free idle without a free result", SlotType::FreeGame, GameProxyTestResult(false, false), nullptr, nullptr, 0,
         0, "initial, total 0, free idle 0", 0, -1},
        {"free feature", SlotType::FreeGame, nullptr, GameProxyTestResult(true, true, 4, 30), nullptr, 0, 0,
         "initial, total 30, free feature", -1, 5},
        {"free replay", SlotType::FreeGame, GameProxyTestResult(false, false, 0, 10),
         GameProxyTestResult(false, true, 0, 30), nullptr, 0, 0, "initial, total 40, free replay", 0, 0},
        {"bonus feature without a free result", SlotType::BonusGame, GameProxyTestResult(false, false), nullptr,
         bonus(true, 0), 0, 1, "initial, bonus 1, bonus total 0, total 0, bonus feature", 0, -1},
        {"bonus feature after a free game", SlotType::BonusGame, GameProxyTestResult(false, false),
         GameProxyTestResult(true, true, 2), bonus(true, 0), 0, 0, "initial, total 0, bonus feature", 0, 3},
        {"bonus with a win replays it", SlotType::BonusGame, nullptr, nullptr, bonus(false, 5), 0, 0,
         "initial, total 0, bonus replay", -1, -1},
        {"bonus idle without results", SlotType::BonusGame, nullptr, nullptr, nullptr, 0, 0,
         "initial, total 0, bonus idle none", -1, -1},
        {"no game kind", SlotType::None, GameProxyTestResult(true, true), nullptr, nullptr, 0, 0, "initial, total 0", 0,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->GameSlotType(c.type);
        game->SlotModule_Response(c.R);
        game->SlotModule_FreeGameResponse(c.F);
        game->SlotModule_BonusGameResponse(c.B);
        // Written straight into the data, past the setters and their change events, so that the
        // counts look loaded rather than newly set.
        game->_GameData.FreeGameCurrentCount = c.free;
        game->_GameData.BonusGameCurrentCount = c.bonus;
        // Drops what the previous row and the setup above have logged; the expected text covers
        // the resume alone.
        log.clear();
        game->SlotModule_Initialize();
        Step();
        // the auto counts come first in every branch
        ASSERT_GE(log.size(), 1u);
        EXPECT_EQ(Log(), c.events);
        // The index is read from the object handed in, so this also checks that the state works on
        // that shared result and not on a copy. The -1 guard keeps a null result from being
        // dereferenced.
        if (c.rIndex >= 0) EXPECT_EQ(c.R->FeatureGameResultIndex, c.rIndex);
        if (c.fIndex >= 0) EXPECT_EQ(c.F->FeatureGameResultIndex, c.fIndex);
    }
}

TEST_F(GameProxyTest, AFeatureResumeWaitsForTheServersAnswerWhenAsked) {
    engine->GameSlotType(SlotType::MainGame);
    game->SlotModule_Response(GameProxyTestResult(true, true));
    game->isWaitRpc = true;
    game->SlotModule_Initialize();
    Step(5);
    // Five steps without the event show that the resume is really held back, not just one step
    // late. After WaitRpcEnd a single step must raise it, and exactly once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "feature"), 0);
    game->WaitRpcEnd();
    Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "feature"), 1);
}

// Covers the round trip through the store: plain counters, a flag, a result with nested JSON under
// `sp`, and a result explicitly set to null, which must come back as null and not as an empty
// object.
TEST_F(GameProxyTest, TheNextSceneOfTheGameRestoresCountersAndResultsAndAbsentStaysAbsent) {
    game->FreeGameCurrentCount(2);
    game->FreeGameTotalCount(8);
    game->BetLevel(3);
    game->GoToChooseScene(true);
    auto r = GameProxyTestResult(false, true, 1, 250);
    r->sp["key"] = platform::Json{{"n", 1}};
    game->SlotModule_Response(r);
    game->SlotModule_FreeGameResponse(nullptr);
    auto b = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    b->TotalScore = 9;
    game->SlotModule_BonusGameResponse(b);
    Pause(true);
    Step();
    Pause(false);
    // a store written at the pause alone: the next state reads it
    platform::testing::TestEngine::Step();
    Build();  // the next scene: a new state loads what the last one stored
    EXPECT_EQ(game->FreeGameCurrentCount(), 2);
    EXPECT_EQ(game->FreeGameTotalCount(), 8);
    EXPECT_EQ(game->BetLevel(), 3);
    EXPECT_TRUE(game->GoToChooseScene());
    ASSERT_TRUE(game->SlotModule_Response());
    EXPECT_TRUE(game->SlotModule_Response()->IsInSloting);
    EXPECT_EQ(game->SlotModule_Response()->TotalScore, 250);
    EXPECT_EQ(game->SlotModule_Response()->WindowSymbolAndAttachementRanks.size(), 2u);
    EXPECT_EQ(game->SlotModule_Response()->sp.at("key")["n"], 1);
    EXPECT_FALSE(game->SlotModule_FreeGameResponse());
    ASSERT_TRUE(game->SlotModule_BonusGameResponse());
    EXPECT_EQ(game->SlotModule_BonusGameResponse()->TotalScore, 9);

    // a cleared game stores empty results: the next scene starts without any
    game->ClearAll();
    Build();
    EXPECT_FALSE(game->SlotModule_Response());
    EXPECT_FALSE(game->SlotModule_BonusGameResponse());
    EXPECT_EQ(game->FreeGameCurrentCount(), 0);
}

// Four wins of 10.5, 21, 31.5 and 42 meet a limit of 3: the first is dropped, leaving 42 in front
// and 21 at the back. Whole amounts are kept as text without decimals.
TEST_F(GameProxyTest, SpinRecordsAreNewestFirstAndTheOldestGoesPastTheLimit) {
    PlayerProxy::Instance()->GetPlayerMachineInfo().Room = 3;
    PlayerProxy::Instance()->GetPlayerMachineInfo().Number = 12;
    game->_recordDateLimitCount = 3;
    for (int i = 1; i <= 4; ++i) game->AddGameSpinRecord("mg", 100, i * 10.5);
    ASSERT_EQ(game->GameRecordDates().size(), 3u);
    EXPECT_EQ(game->GameRecordDates().front().Win, "42");
    EXPECT_EQ(game->GameRecordDates().back().Win, "21");
    const auto& newest = game->GameRecordDates().front();
    EXPECT_EQ(newest.GameId, "9001");
    // Room 3 and number 12 are joined as text, not added.
    EXPECT_EQ(newest.RoomInfo, "312");
    EXPECT_EQ(newest.Bet, "100");
    EXPECT_GT(newest.Time, 0);
    // the next scene of the game shows the same history
    Build();
    ASSERT_EQ(game->GameRecordDates().size(), 3u);
    EXPECT_EQ(game->GameRecordDates().front().Win, "42");
}

}  // namespace
