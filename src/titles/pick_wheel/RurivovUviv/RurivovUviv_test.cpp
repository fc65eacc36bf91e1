// RurivovUviv's decisions: the win in bets that makes a big prize, the catches per cell over entries, and
// the grouping of line wins by rank.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testing/EngineFixture.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/PresentTestSupport.h"

#include "titles/pick_wheel/RurivovUviv/RurivovUviv_PayResultPlayer.h"
#include "titles/pick_wheel/RurivovUviv/RurivovUviv_PressStages.h"

namespace {

using R = SlotModule::SlotModule_SymbolRank;

TEST(RurivovUvivStages, ScoreTimesByLinesOrByTheKindResult) {
    struct Case {
        std::vector<double> lines;
        int32_t kind;
        double kindPrize;
        double times;
    };
    for (const auto& c : std::vector<Case>{{{300, 200}, 0, 0, 50}, {{490}, 0, 0, 49}, {{490}, 2, 600, 60}, {{}, 0, 0, 0}}) {
        SlotModule::SlotModule_SlotsResponse r;
        r.Bet = 10;
        for (double p : c.lines) r.LinePayResults.push_back({R::Two, 0, {}, 0, {}, p});
        r.KindOfKindResult.KindID = c.kind;
        r.KindOfKindResult.Prize = c.kindPrize;
        EXPECT_EQ(RurivovUviv_BonusGameTypeCheck::ScoreTimes(r), c.times);
    }
}

TEST(RurivovUvivCatches, ACellCountsTheEntriesInWhichItHoldsAFish) {
    std::vector<int32_t> state(2, 0);
    RurivovUviv_GetPlayer::CountCatches(state, {255, 7});
    EXPECT_EQ(state, (std::vector<int32_t>{0, 1}));
    RurivovUviv_GetPlayer::CountCatches(state, {7, 7});
    RurivovUviv_GetPlayer::CountCatches(state, {7, 7, 7});  // a longer list is cut at the window
    EXPECT_EQ(state, (std::vector<int32_t>{2, 3}));
}

// A cell shows its fish on the entry that first caught it; one caught by an earlier entry keeps its symbol
// when a later entry has no fish there (id 255), so a line won on a later press finds its symbols.
TEST(RurivovUvivCatches, OnlyTheEntryThatCatchesTheFirstFishChangesTheCell) {
    using Show = RurivovUviv_GetPlayer::CellShow;
    struct Case {
        int32_t count, id;
        Show show;
    };
    for (const auto& c : std::vector<Case>{{1, 7, Show::FirstFish},
                                           {1, 255, Show::Kept},
                                           {0, 255, Show::NoFish},
                                           {2, 7, Show::Kept},
                                           {3, 255, Show::Kept}}) {
        SCOPED_TRACE(::testing::Message() << c.count << " " << c.id);
        EXPECT_EQ(RurivovUviv_GetPlayer::ShowOf(c.count, c.id), c.show);
    }
}

TEST(RurivovUvivPayResult, LinesOfOneRankFormOneGroupInFirstSeenOrder) {
    std::vector<SlotModule::SlotModule_LinePayResult> lines = {
        {R::Two, 0, {0, 3, 6}, 3, {R::Two, R::WildAll}, 10},
        {R::Three, 1, {1, 4}, 2, {R::Three}, 7},
        {R::Two, 2, {0, 4, 8}, 3, {R::Two}, 20},
        {R::Two, 3, {3, 6}, 2, {R::WildAll}, 5},
    };
    const auto groups = RurivovUviv_PayResultPlayer::Groups(lines);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Rank, R::Two);
    EXPECT_EQ(groups[0].Prize, 35);
    EXPECT_EQ(groups[0].LineIndexes, (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(groups[0].Positions, (std::vector<int32_t>{0, 3, 6, 4, 8}));
    EXPECT_EQ(groups[0].LineSymbolRanks, (std::vector<R>{R::Two, R::WildAll}));
    EXPECT_EQ(groups[1].Rank, R::Three);
}

// The player's skip before the show: no group plays, the wins are shown at once (the lines' sum, the
// jackpot apart) and the show ends in a few frames, not after a wait's bound.
class RurivovUvivSkipTest : public platform::testing::EngineFixture {};

TEST_F(RurivovUvivSkipTest, ASkippedShowGivesTheLinesSumAtOnceAndEnds) {
    RurivovUviv_PayResultPlayer* pays = nullptr;
    LoadScene([&](platform::Scene& s) {
        s.CreateObject("Machine")->AddComponent<SlotsMachine>()->Skip(true);
        pays = s.CreateObject("Pays")->AddComponent<RurivovUviv_PayResultPlayer>();
    });
    Step();
    std::vector<double> skipped;
    int32_t stops = 0, lineWins = 0;
    pays->_OnSkip.AddListener([&](double v) { skipped.push_back(v); });
    pays->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { ++stops; });
    pays->_OnLineWinPrize.AddListener([&](double) { ++lineWins; });
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->LinePayResults = {{R::Two, 0, {0, 3, 6}, 3, {R::Two}, 10}, {R::Three, 1, {1, 4}, 2, {R::Three}, 7}};
    r->JackpotPayResult.Score = 4;
    r->CurrentScore = 4;
    pays->Play(r);
    Step(10);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(lineWins, 0);
    EXPECT_EQ(r->CurrentScore, 21);
    EXPECT_EQ(skipped, (std::vector<double>{17}));
}

// The machine's skip during a group's hits ends that group alone: its hits, still running, are no longer
// heard, and the next group still plays its hits (and ends at once, the machine being skipped), as the show
// itself was not skipped.
class RurivovUvivGroupSkipTest : public present_test::PresentFixture {};

TEST_F(RurivovUvivGroupSkipTest, TheMachinesSkipEndsTheGroupAndTheNextStillPlays) {
    RurivovUviv_PayResultPlayer* pays = nullptr;
    Build([&](platform::Scene& s) { pays = s.CreateObject("Pays")->AddComponent<RurivovUviv_PayResultPlayer>(); });
    for (auto& identity : parameter->_SymbolIdentities) identity._HitEffectName = identity._WinEffectName;
    std::vector<present_test::Rank> window(15, present_test::Bit(0));
    for (int32_t cell : {0, 3, 6}) window[static_cast<size_t>(cell)] = present_test::Bit(1);
    for (int32_t cell : {1, 4, 7}) window[static_cast<size_t>(cell)] = present_test::Bit(2);
    Window(window);
    int32_t payLines = 0, lineWins = 0, despawnPoints = 0, stops = 0;
    pays->_OnPayLine.AddListener([&] { ++payLines; });
    pays->_OnLineWinPrize.AddListener([&](double) { ++lineWins; });
    pays->_OnEndDespawnPointEvent.AddListener([&] { ++despawnPoints; });
    pays->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { ++stops; });
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->LinePayResults = {present_test::Line(present_test::Bit(1), {0, 3, 6}),
                         present_test::Line(present_test::Bit(2), {1, 4, 7})};
    pays->Play(r);
    Step();
    // the first group's three hits run; the machine is skipped while they do
    const std::vector<AnimationEffect*> first = Playing(machine->transform());
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(payLines, 1);
    EXPECT_EQ(lineWins, 1);
    machine->Skip(true);
    Step(2);
    EXPECT_EQ(payLines, 2);  // the second group ran
    EXPECT_EQ(lineWins, 1);  // and ended at once
    EXPECT_EQ(Playing(machine->transform()).size(), 6u);
    for (auto* e : first) e->End();
    Step(2);
    EXPECT_EQ(despawnPoints, 0);  // the first group's hits were no longer heard
    EndAll(machine->transform());
    Step(2);
    EXPECT_EQ(despawnPoints, 3);  // the second group's were
    EXPECT_EQ(stops, 1);
}

}  // namespace
