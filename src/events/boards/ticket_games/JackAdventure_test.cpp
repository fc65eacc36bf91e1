/*
 * Plays the JackAdventure components against hand-written server answers and checks the events and
 * fields that come out. Most tests share one fixture scene: an answer goes into data as JSON, a
 * component is called with a round index, and listeners record what it raises. Where a test calls
 * Step, coroutines need frames to finish; where it does not, the result has to be there when the
 * call returns. The ticket panels at the end use a request fixture instead, because they are about
 * requests being sent again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "events/boards/ticket_games/JackAdventureGamePlayer.h"
#include "events/boards/ticket_games/JackAdventureModel.h"
#include "events/boards/ticket_games/JackAdventurePayResults.h"
#include "events/boards/ticket_games/JackAdventureReels.h"
#include "events/boards/ticket_games/JackAdventureUI.h"
#include "events/boards/ticket_games/JackAdventureWheel.h"
#include "events/boards/ticket_games/SambaTicket.h"
#include "foundation/state/BalanceAnswerCases.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

using platform::Json;
using R = SlotModule::SlotModule_SymbolRank;

// Holds the scene's components by reference, so each test can drive one of them alone. The spin
// and game players sit on their own "Reels" object.
class JackAdventureTest : public platform::testing::EngineFixture {
  protected:
    // Builds the scene first and then hands in the parameters, before the first Step, so the
    // components have them when frames start to run.
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("JackAdventure");
            player = o->AddComponent<PlayerProxy>();
            proxy = o->AddComponent<JackAdventureGameProxy>();
            data = o->AddComponent<JackAdventureServerData>();
            panel = o->AddComponent<JackAdventureTicketMainPanel>();
            score = o->AddComponent<JackAdventureScorePlayer>();
            pay = o->AddComponent<JackAdventurePayResultPlayer>();
            wheel = o->AddComponent<JackAdventureWheelRunPlayer>();
            platform::SceneObject* reels = s.CreateObject("Reels");
            gamePlayer = reels->AddComponent<JackAdventureGamePlayer>();
            spin = reels->AddComponent<JackAdventure_SpinPlayer>();
        });
        auto ranks = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
        // Server symbols "1" to "4" read as Ten, Jack, Queen and King. Other numbers have no row
        // here, which the tests use for unknown symbols.
        for (auto [key, rank] :
             std::vector<std::pair<const char*, R>>{{"1", R::Ten}, {"2", R::Jack}, {"3", R::Queen}, {"4", R::King}})
            ranks->_ServerSymbolRank.push_back({key, rank});
        proxy->_SymbolRankParameter = ranks;
        auto machine = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>();
        // Three reels of one symbol each: a round needs three entries in innerObj to be spun.
        machine->_ReelCount = 3;
        machine->_ReelSymbolCount = 1;
        proxy->_SlotsMachineParameter = machine;
        // a ring of 24 grids: grid g shows Ten, Jack, Queen, King in turn
        auto ring = std::make_shared<JackAdventureWheelGameParameter>();
        for (R r : {R::Ten, R::Jack, R::Queen, R::King})
            ring->_SymbolIdentities.push_back({r, {}, "", "", {}, {}, {}, {}});
        // The remainder by 4 picks the symbol, so grid 3 shows King and grid 22 shows Queen, and
        // each symbol owns six grids.
        for (int g = 0; g < 24; ++g) ring->_SymbolIdentities[static_cast<size_t>(g % 4)]._GridIndex.push_back(g);
        ring->SetRank();
        proxy->_WheelGameParameter = ring;
        // The proxy and the wheel share one ring object, so a test that needs another ring works
        // on a copy.
        wheel->_WheelGameParameter = ring;
        Step();
    }
    platform::Ref<PlayerProxy> player;
    platform::Ref<JackAdventureGameProxy> proxy;
    platform::Ref<JackAdventureServerData> data;
    platform::Ref<JackAdventureTicketMainPanel> panel;
    platform::Ref<JackAdventureScorePlayer> score;
    platform::Ref<JackAdventurePayResultPlayer> pay;
    platform::Ref<JackAdventureWheelRunPlayer> wheel;
    platform::Ref<JackAdventureGamePlayer> gamePlayer;
    platform::Ref<JackAdventure_SpinPlayer> spin;
};

// A spin ends in one of two events: _OnCallAPI with the stake after it was taken, or
// _OnOutOfTicket with the balance untouched. A stake of 0 is refused even though the balance
// covers it.
TEST_F(JackAdventureTest, OnSpinTakesTheStakeOnlyWhenTheDiamondsReachItAndARefusalGivesItBack) {
    struct Case {
        const char* name;
        double balance;
        int32_t stake;
        double after;
        int32_t called;  // the stake raised, or -1 for out of diamonds
    } cases[] = {
        {"10 and 10", 10, 10, 0, 10},
        {"9 and 10", 9, 10, 9, -1},
        {"no stake chosen", 10, 0, 10, -1},
        {"a stake beyond 32-bit balances", 5e9, 2000000000, 3e9, 2000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->Ticket(c.balance);
        proxy->PlayerDiamond(c.stake);
        // Stays -1 unless the spin goes through, so one field tells the stake raised from no call
        // at all.
        int32_t called = -1;
        bool out = false;
        int a = proxy->_OnCallAPI.AddListener([&](int32_t v) { called = v; });
        int b = proxy->_OnOutOfTicket.AddListener([&] { out = true; });
        proxy->OnSpin();
        EXPECT_EQ(player->Ticket(), c.after);
        EXPECT_EQ(called, c.called);
        EXPECT_EQ(out, c.called < 0);
        // the play's refusal gives the stake back, once
        proxy->RefundStake();
        // The second call must find nothing left to return. For a refused spin both calls must
        // leave the balance alone, as no stake was taken: 9 stays 9.
        proxy->RefundStake();
        EXPECT_EQ(player->Ticket(), c.balance);
        // The listeners hold references to this pass's locals, so they have to go before the next
        // case spins.
        proxy->_OnCallAPI.RemoveListener(a);
        proxy->_OnOutOfTicket.RemoveListener(b);
    }
}

// isCommon needs all symbols equal, while isListen looks at the first two: A, B, A is not a listen
// although two symbols match. An unknown symbol reads as the empty rank and does not spoil the
// answer.
TEST_F(JackAdventureTest, APlayAnswerReadsItsRoundsFlagsAndBalances) {
    struct Case {
        const char* name;
        Json inner;
        std::vector<R> symbols;
        bool common, listen;
    } cases[] = {
        {"A, A, A", Json::array({1, 1, 1}), {R::Ten, R::Ten, R::Ten}, true, true},
        {"A, A, B", Json::array({1, 1, 2}), {R::Ten, R::Ten, R::Jack}, false, true},
        {"A, B, A", Json::array({1, 2, 1}), {R::Ten, R::Jack, R::Ten}, false, false},
        {"a server symbol without a row", Json::array({9, 1, 1}), {R{}, R::Ten, R::Ten}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(data->SetData(Json{{"code", "200"},
                                       {"playerInfo", {{"gold", 5e10}, {"diamond", 12}}},
                                       {"data", Json::array({Json{{"innerObj", c.inner}, {"totalGold", 30}}})}}));
        // Stops the test here if the count is wrong, because the next line takes the first round
        // by reference.
        ASSERT_EQ(data->Datas().size(), 1u);
        const auto& round = data->Datas()[0];
        EXPECT_EQ(round.innerObj, c.symbols);
        EXPECT_EQ(round.isCommon, c.common);
        EXPECT_EQ(round.isListen, c.listen);
        EXPECT_EQ(round.spIndex, -1);  // a missing special grid: a normal round
        EXPECT_EQ(round.totalGold, 30);
        EXPECT_EQ(data->PlayerInfo().gold, 5e10);
        EXPECT_EQ(data->PlayerInfo().diamond, 12);
        EXPECT_FALSE(data->PlayerInfo().isPremium.has_value());  // no "isPremium": the player keeps its flag
    }
    // amounts beyond 32 bits
    ASSERT_TRUE(data->SetData(Json{
        {"playerInfo", {{"diamond", 6000000000LL}}},
        {"data", Json::array({Json{{"innerObj", {1, 1, 1}}, {"totalGold", 7000000000LL}, {"gold", 2147483648LL}}})}}));
    EXPECT_EQ(data->Datas()[0].totalGold, 7000000000LL);
    EXPECT_EQ(data->Datas()[0].gold, 2147483648LL);  // a round's gold past 32 bits as it came
    EXPECT_EQ(data->PlayerInfo().diamond, 6000000000LL);
    // an answer of the wrong shape leaves the record as it was
    EXPECT_FALSE(data->SetData(Json{{"data", Json::array({Json{{"innerObj", "three"}}})}}));
    // Three symbols are still there, so the refused answer replaced nothing.
    EXPECT_EQ(data->Datas()[0].innerObj.size(), 3u);
}

// Each reward row becomes a rank, a type and an amount. A row with both gold and diamonds counts
// as diamonds, an empty reward gives an empty type with 0, and a row without a type is kept under
// the empty rank.
TEST_F(JackAdventureTest, TheInfoAnswerGivesEachStakeItsRewardTable) {
    // Starts with a value no answer contains, so an event that was not raised cannot pass for a
    // result.
    std::vector<int32_t> stakes{-2};
    bool success = false;
    panel->_UseDiamond.AddListener([&](const std::vector<int32_t>& v) { stakes = v; });
    panel->_OnAPISuccess.AddListener([&] { success = true; });
    panel->SetInfo(
        Json{{"data", Json::array({Json{{"useDiamond", 10},
                                        {"rewardList", Json::array({
                                                           Json{{"type", 1}, {"reward", {{"gold", 20}}}},
                                                           Json{{"type", 2}, {"reward", {{"gold", 5}, {"diamond", 2}}}},
                                                           Json{{"type", 3}, {"reward", Json::object()}},
                                                           Json{{"reward", {{"gold", 1}}}},
                                                       })}}})}});
    EXPECT_EQ(stakes, std::vector<int32_t>{10});
    EXPECT_TRUE(success);
    const auto* rewards = proxy->GetCurrentDiamondReward(10);
    ASSERT_NE(rewards, nullptr);
    // The loop below indexes four rows, so a shorter table has to end the test here.
    ASSERT_EQ(rewards->size(), 4u);
    struct Case {
        R rank;
        const char* type;
        double point;
    } want[] = {{R::Ten, "gold", 20}, {R::Jack, "diamond", 2}, {R::Queen, "", 0}, {R{}, "gold", 1}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ((*rewards)[k]._Rank, want[k].rank);
        EXPECT_EQ((*rewards)[k].type, want[k].type);
        EXPECT_EQ((*rewards)[k].point, want[k].point);
    }
    // A stake the answer did not list has no table, which callers see as null.
    EXPECT_EQ(proxy->GetCurrentDiamondReward(50), nullptr);
    // an empty stake list still reports, with no stakes
    proxy->Initial();
    panel->SetInfo(Json{{"data", Json::array()}});
    // The list held 10 before, so being empty shows that the event was raised again with no
    // stakes.
    EXPECT_TRUE(stakes.empty());
}

// A play answer with a round number that does not read is refused whole; an info answer's stake that does
// not read or is of no diamonds is not offered, and a reward row whose symbol or amount does not read is not shown.
TEST_F(JackAdventureTest, NumbersThatDoNotReadAreNotPlayedNorOffered) {
    // The good answer whose total of 30 must survive each refusal below.
    ASSERT_TRUE(data->SetData(Json{{"data", Json::array({Json{{"innerObj", {1, 1, 1}}, {"totalGold", 30}}})}}));
    EXPECT_EQ(data->Datas()[0].outerIndex, -1);  // a missing stop of the lamps: none
    EXPECT_EQ(data->Datas()[0].gold, 0);         // a missing amount: none, never -1
    // One bad value per row: text, an array, or a number too large for its field. The outerIndex
    // of 3000000000 fails because grid positions are 32-bit, though an amount of that size would
    // be accepted.
    const std::pair<const char*, Json> rounds[] = {
        {"totalGold", "lots"}, {"gold", 1e300}, {"outerIndex", 3000000000}, {"spIndex", "two"},
        {"fgTotal", Json::array({1})}, {"innerWinDiamond", 9223372036854775808.0},
    };
    for (const auto& [key, value] : rounds) {
        SCOPED_TRACE(key);
        // The rest of the round is valid and has a total of 40, so a partly accepted answer would
        // be noticed.
        Json round{{"innerObj", {2, 2, 2}}, {"totalGold", 40}};
        round[key] = value;
        EXPECT_FALSE(data->SetData(Json{{"data", Json::array({round})}}));
        ASSERT_EQ(data->Datas().size(), 1u);
        EXPECT_EQ(data->Datas()[0].totalGold, 30);
    }

    std::vector<int32_t> stakes;
    panel->_UseDiamond.AddListener([&](const std::vector<int32_t>& v) { stakes = v; });
    // Only the third row reads. A type that is present but unreadable drops its row, unlike a
    // missing type, which keeps the row under the empty rank.
    const Json rows = Json::array({Json{{"type", "one"}, {"reward", {{"gold", 20}}}},
                                   Json{{"type", 2}, {"reward", {{"gold", "lots"}}}},
                                   Json{{"type", 3}, {"reward", {{"diamond", 7}}}},
                                   Json{{"type", 4000000000LL}, {"reward", {{"gold", 1}}}}});
    // The rows are the same for each stake, so what decides is the stake alone: text, 0, -5 and a
    // number past 32 bits are turned down, and 20 remains.
    panel->SetInfo(Json{{"data", Json::array({Json{{"useDiamond", "ten"}, {"rewardList", rows}},
                                              Json{{"useDiamond", 0}, {"rewardList", rows}},
                                              Json{{"useDiamond", -5}, {"rewardList", rows}},
                                              Json{{"useDiamond", 5000000000LL}, {"rewardList", rows}},
                                              Json{{"useDiamond", 20}, {"rewardList", rows}}})}});
    EXPECT_EQ(stakes, std::vector<int32_t>{20});
    const auto* rewards = proxy->GetCurrentDiamondReward(20);
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ((*rewards)[0].type, "diamond");
    EXPECT_EQ((*rewards)[0].point, 7);
}

// The score's share of the stake: a win too large to count in whole units, or no stake, reaches no tier.
TEST_F(JackAdventureTest, TheScoresShareOfTheStakeIsComputedChecked) {
    struct Case {
        double gold, diamond;
        int64_t stake, ticketRatio;
        double ratio;
    } cases[] = {
        {100, 2, 10, 5, 2.2},   {3000000000.0, 0, 1, 1, 3000000000.0},
        {1e300, 0, 1, 1, 0},    {0, 1e300, 1, 2, 0},
        {0, 1e16, 1, 1000, 0},  {100, 0, 0, 1, 0},
        {100, 0, 4000000000LL, 4000000000LL, 0},  // a stake's worth past 2^53
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " + " + std::to_string(c.diamond));
        EXPECT_DOUBLE_EQ(JackAdventureScorePlayer::Ratio(c.gold, c.diamond, c.stake, c.ticketRatio), c.ratio);
    }
}

// From grid 20 to 3 with two laps: 48 for the laps, 24 because the target lies behind, then 3 -
// 20, which makes 55. From 2 to 7 with one lap no extra lap is needed: 24 + 5 = 29.
TEST_F(JackAdventureTest, TheLampRunsDistanceAndItsSlowDown) {
    struct Case {
        const char* name;
        int32_t start, target, laps, count;
    } cases[] = {
        {"start 20, target 3, two laps", 20, 3, 2, 55},
        {"start and target equal, no laps", 5, 5, 0, 24},
        {"a target ahead", 2, 7, 1, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wheel->_startIndex = c.start;
        wheel->SetGrid(c.target, c.laps);
        EXPECT_EQ(wheel->_gridCount, c.count);
    }
    struct Spread {
        int32_t random, draw, length;
    } spreads[] = {{5, 0, 6}, {5, 1, 6}, {5, 2, 8}, {5, 3, 10}, {5, 4, 10}, {0, 0, 8}};
    // A spread of 5 moves the length of 8 by 2 either way; a spread of 0 leaves it alone.
    for (const auto& s : spreads) EXPECT_EQ(JackAdventureWheelRunPlayer::SlowDownLength(8, s.random, s.draw), s.length);
}

// Laps of the game's parameters whose distance around the ring does not fit run no lamp: the wheel
// reports its stop at once, as for a round with no grid.
TEST_F(JackAdventureTest, ALampRunWhoseLapsMakeNoDistanceStopsAtOnce) {
    data->SetData(Json{{"data", Json::array({Json{{"innerObj", {1, 2, 3}}, {"outerIndex", 3}}})}});
    // Without the start and stop waits, nothing but the distance decides how soon a run could end.
    wheel->_startWaitTime = wheel->_stopWaitTime = 0;
    const struct {
        int32_t laps;
        bool fits;
    } cases[] = {{2, true}, {89478485, true}, {89478486, false}, {2000000000, false}, {-2000000000, false}};
    // The two middle cases sit on the edge: 89478485 laps of 24 grids plus 3 make 2147483643,
    // which still fits in 32 bits, and one more lap does not. The negative count covers the lower
    // end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laps);
        wheel->_startIndex = 0;
        EXPECT_EQ(wheel->SetGrid(3, c.laps), c.fits);
        if (c.fits) {
            EXPECT_EQ(wheel->_gridCount, c.laps * 24 + 3);
            // The distances that fit are not run, because two billion grids would keep the
            // coroutine busy far too long.
            continue;
        }
        // All three entries get the same laps, so the kind of round makes no difference.
        wheel->_roundTimesType = {c.laps, c.laps, c.laps};
        int stops = 0;
        wheel->_OnWheelStop.AddListener([&] { ++stops; });
        wheel->SetResult(0);
        EXPECT_FALSE(wheel->Running());
        // Counted without a Step in between: the stop has to come from SetResult itself, and once.
        EXPECT_EQ(stops, 1);
        wheel->_OnWheelStop.RemoveAllListeners();
    }
}

TEST_F(JackAdventureTest, ALampRunThatNoLapsCanFitRunsInSingleGrids) {
    // 24 grids in steps of 2, from grid 0 to grid 3: every lap keeps the distance odd
    data->SetData(Json{{"data", Json::array({Json{{"innerObj", {1, 2, 3}}, {"outerIndex", 3}}})}});
    // One skipped grid means steps of two.
    wheel->_skipGridCount = 1;
    wheel->_startIndex = 0;
    wheel->_startWaitTime = wheel->_stopWaitTime = 0;
    // With both modes off the coroutine does not wait between steps, so a run needs few frames.
    wheel->_mode1 = wheel->_mode2 = false;
    bool stopped = false;
    wheel->_OnWheelStop.AddListener([&] { stopped = true; });
    wheel->SetResult(0);
    // The round is neither common nor listen, so it runs one lap: 24 + 3 = 27, which is odd, and
    // 24 more grids keep it odd.
    EXPECT_EQ(wheel->StepWidth(), 1);
    // The bound on frames turns a run that does not end into a failed check instead of a hang.
    for (int i = 0; i < 10 && !stopped; ++i) Step();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(wheel->_startIndex, 3);
    EXPECT_EQ(wheel->_lastGrid, 3);
    // with an even distance the steps stay two grids wide
    data->SetData(Json{{"data", Json::array({Json{{"innerObj", {1, 2, 3}}, {"outerIndex", 7}}})}});
    stopped = false;
    wheel->SetResult(0);
    // SetResult goes on from grid 3, where the first run stopped: 24 + 7 - 3 = 28 grids, or 14
    // steps of two.
    EXPECT_EQ(wheel->StepWidth(), 2);
    for (int i = 0; i < 10 && !stopped; ++i) Step();
    EXPECT_EQ(wheel->_startIndex, 7);
}

// Car positions wrap around the 24 grids in both directions: two before grid 0 is 22, and 24 is 0
// again. MatchedCars answers with places in the list of cars, not with grids. GreatestSymbol
// passes over the scatters, and gives nothing when no other symbol is present.
TEST_F(JackAdventureTest, TheTrainsCarsAndItsWinningSymbol) {
    EXPECT_EQ(pay->CheckSpPos(1 - 3), 22);
    EXPECT_EQ(pay->CheckSpPos(1 - 2), 23);
    EXPECT_EQ(pay->CheckSpPos(1), 1);
    EXPECT_EQ(pay->CheckSpPos(24), 0);
    EXPECT_EQ(JackAdventurePayResultPlayer::MatchedCars({R::Queen, R::King, R::Ten, R::King}, {R::King}),
              (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(JackAdventurePayResultPlayer::GreatestSymbol({R::Ten, R::ScatterB, R::Queen}), R::Queen);
    EXPECT_EQ(JackAdventurePayResultPlayer::GreatestSymbol({R::ScatterA}), std::nullopt);
    // a result with no reel in it passes at once
    data->SetData(
        Json{{"data", Json::array({Json{{"innerObj", {1, 2, 3}}, {"outerPos", {0, 0, 0}}, {"spPos", {0, 0, 0}}}})}});
    int passes = 0;
    pay->_OnPass.AddListener([&] { ++passes; });
    pay->Play(0);
    pay->TrainPlay(0);
    // Passing on is required here too; otherwise whoever waits for the payout of a missing round
    // would wait forever.
    pay->Play(5);  // a round beyond the answer
    EXPECT_EQ(passes, 3);
}

// Three equal symbols pay in as many shares as there are reels, while a win of the outer ring is
// raised once and whole.
TEST_F(JackAdventureTest, AnAllSameWinIsPaidInSharesPerReelAndAWheelWinOnce) {
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject* o = platform::SceneObject::Create("Reel" + std::to_string(i));
        for (int k = 0; k < 7; ++k) o->CreateChild("Symbol" + std::to_string(k))->AddComponent<platform::Image>();
        auto* reel = o->AddComponent<JackAdventure_Reel>();
        reel->_OrderIndex = i;
        // The payout takes its reels from the game player's list, so they have to be registered
        // there with their order.
        gamePlayer->_JackAdventure_Reel.emplace_back(reel);
    }
    // No delay between the reels' effects, so the few frames stepped below are enough.
    pay->_frameWinEffectDelayTime = 0;
    data->SetData(
        Json{{"data", Json::array({Json{{"innerObj", {1, 1, 1}}, {"innerWinGold", 300}, {"innerWinDiamond", 0}},
                                   Json{{"innerObj", {1, 2, 3}},
                                        {"outerIndex", 1},
                                        {"outerPos", {0, 1, 0}},
                                        {"outerWinGold", 40},
                                        {"outerWinDiamond", 2}}})}});
    std::vector<double> gold, diamonds;
    pay->_OnGold.AddListener([&](double v) { gold.push_back(v); });
    pay->_OnTicket.AddListener([&](double v) { diamonds.push_back(v); });
    int commonStops = 0, stops = 0;
    pay->_OnCommonStop.AddListener([&] { ++commonStops; });
    pay->_OnStop.AddListener([&] { ++stops; });
    pay->CommonPlay(0);
    Step(10);
    // 300 gold over three reels is 100 each. The diamonds are raised three times as well, though
    // their share is 0.
    EXPECT_EQ(gold, (std::vector<double>{100, 100, 100}));
    EXPECT_EQ(diamonds, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(commonStops, 1);
    // The listeners stay attached, so the first win has to be cleared before the second is
    // recorded.
    gold.clear();
    diamonds.clear();
    pay->Play(1);
    Step(5);
    EXPECT_EQ(gold, std::vector<double>{40});
    EXPECT_EQ(diamonds, std::vector<double>{2});
    EXPECT_EQ(stops, 1);
}

// One tier is raised, the highest whose gate the ratio reaches. With 5 gold to a diamond, 400 gold
// and 10 diamonds on a stake of 10 are 450 / 50 = 9, which passes gate 5 but not 10. Below the
// first gate the step just passes. The recorded order is part of the check: play, diamonds, gold,
// tier.
TEST_F(JackAdventureTest, TheBigWinTierOfTheSeriesWinAgainstTheStake) {
    score->_TicketRatio = 5;
    std::vector<std::string> raised;
    for (double gate : {5.0, 10.0, 20.0}) {
        score->_BigWinEventList.emplace_back();
        score->_BigWinEventList.back().Gate = gate;
        // The gate is copied, because the loop variable is gone by the time the event is raised.
        score->_BigWinEventList.back().Event.AddListener(
            [&raised, gate] { raised.push_back("tier " + std::to_string(int(gate))); });
    }
    score->_PlayEvent.AddListener([&] { raised.push_back("play"); });
    score->_OnPass.AddListener([&] { raised.push_back("pass"); });
    score->_diamondEvent.AddListener([&](double v) { raised.push_back("diamond " + std::to_string(int(v))); });
    score->_goldEvent.AddListener([&](double v) { raised.push_back("gold " + std::to_string(int(v))); });
    struct Case {
        const char* name;
        int32_t stake, gold, diamond;
        std::vector<std::string> want;
    } cases[] = {
        {"ratio 9", 10, 400, 10, {"play", "diamond 10", "gold 400", "tier 5"}},
        {"ratio 2, below the entry", 10, 100, 0, {"pass"}},
        {"a stake of 0 reaches no tier", 0, 400, 10, {"pass"}},
        // 32-bit products would overflow: 2e9 gold on a stake of 2 is far above every tier
        {"large amounts", 2, 2000000000, 0, {"play", "gold 2000000000", "tier 20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        proxy->PlayerDiamond(c.stake);
        data->SetData(
            Json{{"data",
                  Json::array({Json{{"innerObj", {1, 2, 3}}, {"totalGold", c.gold}, {"totalDiamond", c.diamond}}})}});
        // The list is compared right after the call, so the events have to be raised without
        // waiting for a frame.
        score->StartEffectPlay(0);
        EXPECT_EQ(raised, c.want);
    }
}

// The values sit on both sides of each unit: 999 has none and 1000 is the first K. A zero decimal
// is left out, and 999999 stays below 1M because it is cut and not rounded.
TEST_F(JackAdventureTest, StakeTextsInUnits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{999, "999"},       {1000, "1K"},    {1500, "1.5K"},     {1999, "1.9K"},
                 {999999, "999.9K"}, {1000000, "1M"}, {2000000000, "2B"}, {5e12, "5000B"}};
    for (const auto& c : cases) EXPECT_EQ(JackAdventureBetGroup::UnitConversion(c.value), c.text) << c.value;
}

// Four buttons get three stakes: the spare one is hidden, and the first stake is chosen at once
// and reaches the proxy as the stake to spend.
TEST_F(JackAdventureTest, TheStakeButtonsShowTheStakesAndChooseTheFirst) {
    platform::SceneObject* root = platform::SceneObject::Create("Stakes");
    std::vector<JackAdventureBetItem*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(root->CreateChild("Stake" + std::to_string(i))->AddComponent<JackAdventureBetItem>());
    std::vector<std::string> looks;
    for (auto* item : items) {
        item->_ButtonEvents.resize(2);
        // The looks are listed in the opposite order to the enum, so picking them by position
        // would swap "on" and "off".
        item->_ButtonEvents[0].Status = ButtonStatus::NotSelected;
        item->_ButtonEvents[0]._DoEvent.AddListener(
            [&looks, item] { looks.push_back(item->sceneObject()->name() + " off"); });
        item->_ButtonEvents[1].Status = ButtonStatus::Selected;
        item->_ButtonEvents[1]._DoEvent.AddListener(
            [&looks, item] { looks.push_back(item->sceneObject()->name() + " on"); });
    }
    // Added after its children, because the group collects the buttons while it is being added.
    auto* group = root->AddComponent<JackAdventureBetGroup>();
    ASSERT_EQ(group->JackAdventureBetItemLists().size(), 4u);
    group->SetBetCoinGroup(std::vector<int32_t>{1, 5, 10});
    EXPECT_EQ(items[0]->ShowString(), "1");
    EXPECT_EQ(items[2]->ShowString(), "10");
    EXPECT_FALSE(items[3]->sceneObject()->activeSelf());
    EXPECT_EQ(proxy->PlayerDiamond(), 1);
    // Each button gets exactly one look, the hidden one included, so no old highlight can remain.
    EXPECT_EQ(looks, (std::vector<std::string>{"Stake0 on", "Stake1 off", "Stake2 off", "Stake3 off"}));
    group->_ValueConvertToKMB = false;
    // The double overload, with the units switched off: the whole number appears as it is.
    group->SetBetCoinGroup(std::vector<double>{1500});
    EXPECT_EQ(items[0]->ShowString(), "1500");
}

// A step reads the rank at the position and the one after it, then moves the position back by one.
// From 0 that leads to 127, the end of the strip.
TEST_F(JackAdventureTest, AReelReadsItsStripBackwardsOneStepPerTurn) {
    // A copy, so that the strip set here does not change the ring the wheel still holds.
    auto ring = std::make_shared<JackAdventureWheelGameParameter>(*proxy->_WheelGameParameter);
    ring->_RollInfo.resize(1);
    ring->SetRoll();
    ASSERT_EQ(ring->_RollInfo[0]._Ranks.size(), 128u);
    // The filled strip is searched whole for the one rank it must not contain.
    for (R r : ring->_RollInfo[0]._Ranks) EXPECT_NE(r, R::ScatterA);
    // Known ranks at both ends make the wrap visible in each direction.
    ring->_RollInfo[0]._Ranks[0] = R::Ten;
    ring->_RollInfo[0]._Ranks[1] = R::Jack;
    ring->_RollInfo[0]._Ranks[127] = R::King;
    proxy->_WheelGameParameter = ring;
    platform::SceneObject* o = platform::SceneObject::Create("Reel");
    for (int k = 0; k < 7; ++k) o->CreateChild("Symbol" + std::to_string(k))->AddComponent<platform::Image>();
    auto* reel = o->AddComponent<JackAdventure_Reel>();
    ASSERT_EQ(reel->_Symbols.size(), 7u);
    const auto step = reel->CallGetNextRoll(0, 0);
    EXPECT_EQ(step.rank, R::Ten);
    EXPECT_EQ(step.nextRank, R::Jack);
    EXPECT_EQ(step.reelStartPos, 127);
    const auto last = reel->CallGetNextRoll(127, 0);
    EXPECT_EQ(last.nextRank, R::Ten);  // the strip wraps at its end
    EXPECT_EQ(last.reelStartPos, 126);
    // The two turns go from 0 to 127 to 126, the same way as the two steps asked for above. Asking
    // did not move the reel, or it would end further back.
    reel->TurnSymbol(1);
    reel->TurnSymbol(2);
    EXPECT_EQ(reel->ReelStartPos(), 126);
    EXPECT_EQ(reel->_CurrentReelRank[2], R::Ten);   // the next rank of the second step
    EXPECT_EQ(reel->_CurrentReelRank[3], R::King);  // the rank read second
}

// Ten appears twice, with 10 and with 5, and both amounts are shown in their own entries: the
// table goes by position and not by rank.
TEST_F(JackAdventureTest, TheRewardTableShowsTheStakesRewardsEntryByEntry) {
    platform::SceneObject* root = platform::SceneObject::Create("RewardTable");
    // Starts at -1, so an entry that gets no score can be told from one that got 0.
    std::vector<double> scores(6, -1);
    std::vector<JackAdventureRedeemItem*> items;
    for (size_t k = 0; k < 6; ++k) {
        auto* item = root->CreateChild("Redeem" + std::to_string(k))->AddComponent<JackAdventureRedeemItem>();
        item->_OnScore.AddListener([&scores, k](double v) { scores[k] = v; });
        items.push_back(item);
    }
    bool gold = false, ticket = false;
    // Remembers whether gold was ever switched on, so a signal of false does not count against the
    // diamond entry.
    items[1]->_OnGold.AddListener([&](bool on) { gold = gold || on; });
    items[1]->_OnTicket.AddListener([&](bool on) { ticket = ticket || on; });
    auto* ui = root->AddComponent<JackAdventureUIController>();
    ui->_RedeemRoot = root->transform();
    // The root was set after the component had been added, so the entries have to be looked up
    // explicitly.
    ui->FindRedeemItems();
    ui->SetCurrentDiamondReward(
        {{R::Ten, "gold", 10}, {R::Jack, "diamond", 2}, {R::Queen, "", 3}, {R::King, "gold", 4}, {R::Ten, "gold", 5}});
    EXPECT_EQ(scores, (std::vector<double>{10, 2, 3, 4, 5, -1}));  // the sixth entry keeps its content
    EXPECT_TRUE(ticket);
    EXPECT_FALSE(gold);
    EXPECT_EQ(items[3]->Rank(), R::King);
}

#ifdef GLIX_TESTER_TOOLS
// The answer text takes the place of the request, and the end is raised before StartCallApi
// returns, as no frame is stepped. The symbol 4 reads as King.
TEST_F(JackAdventureTest, ATestAnswerPlaysWithoutARequestInTheSameFrame) {
    auto* server = platform::SceneObject::Create("Server")->AddComponent<JackAdventureServerPlayer>();
    server->isTestResult = true;
    server->_TestResultStr =
        R"({"data": [{"innerObj": [4, 4, 4], "totalGold": 9}], "playerInfo": {"gold": 1, "diamond": 2}})";
    int ended = 0;
    server->_EndCallApi.AddListener([&] { ++ended; });
    server->StartCallApi(10);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(data->Datas()[0].innerObj, (std::vector<R>{R::King, R::King, R::King}));
    // a series received: the next play waits until the scene releases it
    server->StartCallApi(10);
    // Still 1: the second call was dropped and not queued, since releasing the server below does
    // not replay it.
    EXPECT_EQ(ended, 1);
    server->IsPlay(false);
    server->StartCallApi(10);
    EXPECT_EQ(ended, 2);
}
#endif

// Two symbols for three reels cannot be spun. The spin logs this and stops within the call, so the
// series does not hang on reels that never turn.
TEST_F(JackAdventureTest, ARoundWithFewerSymbolsThanReelsEndsItsSpinAtOnce) {
    data->SetData(Json{{"data", Json::array({Json{{"innerObj", {1, 2}}}})}});
    bool stopped = false;
    spin->_OnStop.AddListener([&] { stopped = true; });
    spin->Play(0);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(LoggedError("has no symbol for every reel"));
    // a round past the answer too
    stopped = false;
    spin->Play(3);
    EXPECT_TRUE(stopped);
}

// No round means nothing to score, but the series must still report its normal stop once and leave
// the player free for the next one.
TEST_F(JackAdventureTest, ASeriesWithoutRoundsEndsWithoutTheScoreStep) {
    data->SetData(Json{{"data", Json::array()}});
    int scored = 0, stops = 0;
    gamePlayer->_OnScorePlayer.AddListener([&](int32_t) { ++scored; });
    gamePlayer->_OnNormalStop.AddListener([&] { ++stops; });
    gamePlayer->Play();
    Step(3);
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(gamePlayer->Running());
}

// Each balance is sent alone. When it is present it has to come out unchanged, and when it is
// missing nothing may be raised, because a 0 passed on would wipe the player's balance on screen.
TEST_F(JackAdventureTest, TheSeriesEndPassesOnOnlyTheBalancesTheAnswerCarriedAndPassesThemWhole) {
    std::vector<double> golds, diamonds;
    gamePlayer->_OnPlayerGoldEvent.AddListener([&](double v) { golds.push_back(v); });
    gamePlayer->_OnPlayerTicketEvent.AddListener([&](double v) { diamonds.push_back(v); });
    for (const char* key : {"gold", "diamond"}) {
        for (const auto& c : balance_test::kBalanceAnswerCases) {
            SCOPED_TRACE(std::string(key) + ": " + c.name);
            golds.clear();
            diamonds.clear();
            ASSERT_TRUE(data->SetData(
                Json{{"playerInfo", balance_test::WithBalance(Json::object(), key, c)}, {"data", Json::array()}}));
            gamePlayer->SetPlayerCredit(0);
            EXPECT_EQ(std::string(key) == "gold" ? golds : diamonds,
                      c.written ? std::vector<double>{*c.written} : std::vector<double>{});
            // The balance that was not sent has to stay silent in all cases.
            EXPECT_TRUE((std::string(key) == "gold" ? diamonds : golds).empty());
        }
    }
}

class TicketGameInfoTest : public rpc_test::RpcFixture {};

// A ticket game's panel asks for its info once at a time: an info that the request layer settles without
// an answer lets the panel's next opening ask again, rather than every opening being dropped.
TEST_F(TicketGameInfoTest, AnInfoThatEndsWithoutAnAnswerIsAskedAgainAtTheNextOpening) {
    SignIn();
    auto* jack = platform::SceneObject::Create("Jack")->AddComponent<JackAdventureTicketMainPanel>();
    auto* samba = platform::SceneObject::Create("Samba")->AddComponent<SambaTicketMainPanel>();
    // Both panels use the fixture's requester, so their requests land where the test can count and
    // answer them.
    jack->_RpcRequester = samba->_RpcRequester = rpc_;
    Step();
    struct Panel {
        const char* name;
        std::function<void()> open;
    } panels[] = {{"jack adventure", [jack] { jack->OpenPanel(); }}, {"samba", [samba] { samba->OpenPanel(); }}};
    // Two ways to end without usable info: an envelope with another code, and, for the empty
    // entry, a body that is no envelope at all.
    for (const Panel& p : panels)
        for (const std::string code : {"406", ""}) {
            SCOPED_TRACE(std::string(p.name) + " " + code);
            // Counted anew for each case, so the requests of earlier cases do not matter.
            const size_t sent = http_.count();
            p.open();
            Step();
            ASSERT_EQ(http_.count(), sent + 1);
            // The envelope has to carry the "d" of the request it answers, so it is read back from
            // the address last sent.
            const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
            http_.Answer(200, code.empty() ? std::string("not an envelope") : rpc_test::Envelope(code, d));
            Step(3);
            p.open();
            Step();
            EXPECT_EQ(http_.count(), sent + 2);
            // Settles the repeated request as well, so the next case starts with no info pending.
            http_.Answer(200, rpc_test::Envelope("406", std::stoi(rpc_test::Query(http_.last().url, "d"))));
            Step(3);
        }
}

}  // namespace
