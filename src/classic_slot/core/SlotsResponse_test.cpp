/*
 * Pins down the rules the response types promise to the presentation steps: flag sets are tested
 * and cleared as bit masks, in both passes alike, and a response keeps its values through a trip
 * to JSON and back. It also checks which symbols the wild masks match, what a lucky-time reset
 * leaves behind, and how the machine parameters turn raw flags and server keys into usable values.
 * Each test builds its own objects, so the tests share no state and can run in any order.
 */
#include "classic_slot/core/SlotsResponse.h"

#include <gtest/gtest.h>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "platform/data/Record.h"

namespace {

using PS = ProcessState;

// Having a set means having all of it, while removing a set also clears a part of it. State 1|4
// with set 4|32 shows both: 5 & 36 is 4, not 36, so the set is absent, yet the removal still
// clears the 4 and leaves 1.
TEST(ClassicSlotsResponse, HasStateNeedsEveryFlagOfTheSetAndRemoveStateClearsOnlyThose) {
    struct Case {
        const char* name;
        int32_t state;
        int32_t set;
        bool has;
        int32_t afterRemove;
    } cases[] = {
        {"empty set on empty state", 0, 0, true, 0},
        {"empty set on full state", 2047, 0, true, 2047},
        {"one flag present", 4 | 32, 4, true, 32},
        {"one flag absent", 32, 4, false, 32},
        {"two flags, both present", 1 | 4 | 32, 4 | 32, true, 1},
        {"two flags, one absent", 1 | 4, 4 | 32, false, 1},
        {"the highest flag", 1024 | 512, 1024, true, 512},
    };
    // The same numbers go through both flag sets, because the two enums must keep equal values and
    // equal rules.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotsResponse r;
        r.State(static_cast<PS>(c.state));
        r.SecondState(static_cast<SecondProcessState>(c.state));
        EXPECT_EQ(r.HasState(static_cast<PS>(c.set)), c.has);
        EXPECT_EQ(r.HasSecondState(static_cast<SecondProcessState>(c.set)), c.has);
        r.RemoveState(static_cast<PS>(c.set));
        r.RemoveSecondState(static_cast<SecondProcessState>(c.set));
        EXPECT_EQ(static_cast<int32_t>(r.State()), c.afterRemove);
        EXPECT_EQ(static_cast<int32_t>(r.SecondState()), c.afterRemove);
    }
}

// Optional results start without a value, which differs from an empty list; the feature lists are
// plain vectors and start empty.
TEST(ClassicSlotsResponse, ANewResponseHasItsDefaultsAndSurvivesTheStoredForm) {
    SlotsResponse fresh;
    EXPECT_EQ(static_cast<int32_t>(fresh.State()), 0);
    EXPECT_EQ(fresh.WildPosInRow.size(), 3u);
    EXPECT_TRUE(fresh.LineFeatureGameResults.empty());
    EXPECT_TRUE(fresh.ScatterFeatureGameResults.empty());
    EXPECT_TRUE(fresh.NotificationInfos.empty());
    EXPECT_FALSE(fresh.LinePayResults.has_value());
    EXPECT_FALSE(fresh.WindowSymbolAndAttachementRanks.has_value());
    EXPECT_FALSE(fresh.AllOfAKindPayResult.has_value());

    SlotsResponse r;
    r.State(PS::Spin | PS::Win);
    r.Bet = 250;
    r.ServerTotalScore = 5e12;  // beyond 32 bits
    r.WindowSymbolAndAttachementRanks = {{SymbolRank::Seven, SymbolRank{}}, {SymbolRank::WildAll, SymbolRank::Lucky}};
    // Cells count reel by reel, so in a window of three rows 0, 4 and 8 are the diagonal: top of
    // reel 0, middle of reel 1, bottom of reel 2.
    r.LinePayResults = std::vector<LinePayResult>{{true, 3, {{0, 4, 8}}, {SymbolRank::King, 3, 75}, {}}};
    platform::Json stored = platform::ToJson(r);
    SlotsResponse back;
    platform::FromJsonOverwrite(stored, back);
    EXPECT_TRUE(back.HasState(PS::Spin | PS::Win));
    EXPECT_EQ(back.ServerTotalScore, 5e12);
    EXPECT_EQ(*back.WindowSymbolAndAttachementRanks, *r.WindowSymbolAndAttachementRanks);
    ASSERT_TRUE(back.LinePayResults && back.LinePayResults->size() == 1);
    EXPECT_EQ((*back.LinePayResults)[0].PayPrize.Prize, 75);
    EXPECT_EQ((*back.LinePayResults)[0].PayLine.Indices, (std::vector<int32_t>{0, 4, 8}));
    // A result that was never set must come back unset, not as an empty list.
    EXPECT_FALSE(back.ScatterPayResults.has_value());
}

TEST(ClassicSlotsResponse, WildMasksMatchTheSymbolsTheyHold) {
    EXPECT_TRUE(RankMatches(SymbolRank::WildAll, SymbolRank::One));
    EXPECT_TRUE(RankMatches(SymbolRank::WildAll, SymbolRank::King));
    EXPECT_FALSE(RankMatches(SymbolRank::WildAll, SymbolRank::Zero));
    EXPECT_FALSE(RankMatches(SymbolRank::WildAll, SymbolRank::ScatterA));
    EXPECT_TRUE(RankMatches(SymbolRank::WildAll2, SymbolRank::Nothing));
    EXPECT_FALSE(RankMatches(SymbolRank::WildAll2, SymbolRank::Nothing2));
    EXPECT_TRUE(RankMatches(SymbolRank::WildAll3, SymbolRank::Nothing2));
    // The zero rank does not match even itself, so matching is not plain equality.
    EXPECT_FALSE(RankMatches(SymbolRank{}, SymbolRank{}));
}

TEST(ClassicSlotsResponse, LuckyTimeResetKeepsTheTicketsAndClearsTheGame) {
    LuckyTimeResponse t;
    t.Type = LuckyTimeType::GoalTime;
    t.WinScore = 9;
    t.GetPrizeTicketInThisTimeShow = 2;
    t.TicketList = {1, 2};
    t.gameId = 1001;
    t.Reset();
    EXPECT_EQ(t.Type, LuckyTimeType::None);
    EXPECT_EQ(t.WinScore, 0);
    EXPECT_EQ(t.GetPrizeTicketInThisTimeShow, 0);
    // Reset writes -1 here, not the 0 of a newly built object.
    EXPECT_EQ(t.gameId, -1);
    EXPECT_EQ(t.TicketList, (std::vector<float>{1, 2}));
}

// A raw -1 has all bits set, but only the eleven members count: 1 + 2 + 4 up to 1024 gives 2047.
TEST(ClassicSlotsMachineParameter, AllFlagsReadAsEveryMemberAndServerKeysMapToRanks) {
    SlotsMachineParameter p;
    p._ProcessState = static_cast<PS>(-1);
    p._SecondProcessState = static_cast<SecondProcessState>(-1);
    EXPECT_EQ(static_cast<int32_t>(p.GetProcessState()), 2047);
    // This holds only after the getter above has run, since it is the getter that replaces the raw
    // -1.
    EXPECT_EQ(static_cast<int32_t>(p._ProcessState), 2047);  // stored back
    EXPECT_EQ(static_cast<int32_t>(p.GetSecondProcessState()), 2047);
    p._ProcessState = PS::Spin | PS::Win;
    EXPECT_EQ(static_cast<int32_t>(p.GetProcessState()), 33);

    SymbolRankParameter keys;
    keys._ServerSymbolRank = {{"7", SymbolRank::Seven}, {"W", SymbolRank::WildAll}, {"7", SymbolRank::One}};
    EXPECT_EQ(keys.RankOf("7"), SymbolRank::Seven);  // the first entry of a key
    EXPECT_EQ(keys.RankOf("W"), SymbolRank::WildAll);
    // Unknown and empty keys give the zero rank rather than an error.
    EXPECT_EQ(keys.RankOf("X"), SymbolRank{});
    EXPECT_EQ(keys.RankOf(""), SymbolRank{});
}

}  // namespace
