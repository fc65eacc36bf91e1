/*
 * Checks the conversions at two levels: plain calls with explicit sizes or JSON values, and calls
 * that need a scene. The scene tests use a fixture that builds a machine and exposes its engine,
 * whose symbol table and game type they change directly. Most groups are tables of cases run in a
 * loop, with SCOPED_TRACE naming the failing one. The last test exercises the engine's own walk
 * along a reel strip rather than ReelTool.
 */
#include "slot/core/ReelTool.h"

#include <gtest/gtest.h>

#include <limits>

#include "slot/core/SlotCoreTestSupport.h"

namespace {

using platform::Json;
using SlotModule::SlotModule_SymbolRank;

// Every pair is checked in both directions, so the two functions are also shown to undo each
// other.
TEST(ReelToolOrders, WindowPositionsMoveBetweenRowAndReelMajorOnFiveByThree) {
    struct Case {
        int32_t rowMajor, reelMajor;
    };
    // Position 13 is row 2, column 3, so its reel-major index is 3 × 3 + 2 = 11; position 4 is row
    // 0, column 4, giving 4 × 3 + 0 = 12. Cells 0, 7 and 14 keep their index.
    const Case cases[] = {{0, 0}, {1, 3}, {5, 1}, {7, 7}, {13, 11}, {14, 14}, {4, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowMajor);
        EXPECT_EQ(ReelTool::Transportation(c.rowMajor, 5, 3), c.reelMajor);
        EXPECT_EQ(ReelTool::AntiTransportation(c.reelMajor, 5, 3), c.rowMajor);
    }
    EXPECT_EQ(ReelTool::Transportation(-1, 5, 3), -1);
    EXPECT_EQ(ReelTool::Transportation(3, 0, 3), -1);  // no window: no division by zero
    EXPECT_EQ(ReelTool::AntiTransportation(3, 5, 0), -1);
}

TEST(ReelToolOrders, APlaceWhoseTurnedIndexPassesThirtyTwoBitsIsNoCell) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        int32_t place, columns, rows;
    };
    // In the first case the product alone is too large: 65535 × 65536 = 4,294,901,760. In the
    // second both parts fit, an offset of 2,147,483,547 and a quotient of 1,073,741,823, but their
    // sum does not. Together they reach the checks on both the multiplication and the addition.
    const Case cases[] = {
        {"the line's offset passes 32 bits", 65535, 65536, 65536},
        {"the offset and the line sum past 32 bits", kMax, 2, kMax - 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReelTool::Transportation(c.place, c.columns, c.rows), -1);
        // The sizes are passed in reverse because AntiTransportation swaps them again, so this
        // reaches the same overflowing arithmetic as the line above.
        EXPECT_EQ(ReelTool::AntiTransportation(c.place, c.rows, c.columns), -1);
        EXPECT_EQ(ReelTool::Turned(c.place, c.columns, c.rows), std::nullopt);
    }
    // the same sizes still turn the places that fit
    EXPECT_EQ(ReelTool::Transportation(1, 65536, 65536), 65536);
    // An even place in a window of two columns has remainder 0, so there is no offset and the
    // result is just the quotient, however large the place is.
    EXPECT_EQ(ReelTool::Transportation(kMax - 1, 2, 3), kMax / 2);
}

TEST(ReelToolOrders, TransportationValGroupsEachReelsColumnAndRefusesOtherLengths) {
    std::vector<int32_t> window;
    // Each value equals its own row-major index, so the expected list shows directly which cell
    // every slot was taken from: reel 0 gets 0, 5, 10.
    for (int i = 0; i < 15; ++i) window.push_back(i);
    auto reels = ReelTool::TransportationVal(window, 5, 3);
    ASSERT_TRUE(reels);
    EXPECT_EQ(*reels, (std::vector<int32_t>{0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13, 4, 9, 14}));
    // Covers an empty list and lengths one below and one above the 15 cells required.
    for (size_t n : {size_t{0}, size_t{14}, size_t{16}}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(ReelTool::TransportationVal(std::vector<int32_t>(n, 1), 5, 3));
    }
}

TEST(DimensionalArrayToolRead, ListsReadByTheFillerRuleAndNestedListsKeepEverything) {
    struct Case {
        const char* name;
        Json list;
        bool all;
        bool ok;
        std::vector<int32_t> result;
    };
    // Rows expected to fail list {7} as their result, which is the content placed in the vector
    // before the call. The rounding row tells halves-to-even from halves-up: 2.5 gives 2 while 3.5
    // gives 4.
    const Case cases[] = {
        {"fillers dropped", Json{1, 255, 2}, false, true, {1, 2}},
        {"fillers kept", Json{1, 255, 2}, true, true, {1, 255, 2}},
        {"halves to even, null 0", Json{2.5, 3.5, -0.5, nullptr}, false, true, {2, 4, 0, 0}},
        {"int32 limits", Json{2147483647, -2147483648LL}, false, true, {2147483647, -2147483647 - 1}},
        {"beyond 32 bits", Json{2147483648LL}, false, false, {7}},
        {"unsigned beyond", Json{uint64_t{18446744073709551615ULL}}, false, false, {7}},
        {"text", Json{"3"}, false, false, {7}},
        {"flag", Json{true}, false, false, {7}},
        {"nested list", Json::array({Json::array({1})}), false, false, {7}},
        {"not a list", Json{{"a", 1}}, false, false, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting 7 proves two things: a failed read leaves it alone, and a successful read
        // removes it instead of appending to it.
        std::vector<int32_t> out{7};
        EXPECT_EQ(DimensionalArrayTool::DimensionalArrayData(c.list, out, c.all), c.ok);
        EXPECT_EQ(out, c.result);
    }
    std::vector<std::vector<std::vector<int32_t>>> three;
    ASSERT_TRUE(DimensionalArrayTool::DimensionalArrayData(
        Json::array({Json::array({Json::array({1, 255})}), Json::array()}), three));
    EXPECT_EQ(three[0][0], (std::vector<int32_t>{1, 255}));
    EXPECT_TRUE(three[1].empty());
    // This list is only two levels deep, so the number 1 stands where a row is expected and the
    // read fails.
    EXPECT_FALSE(DimensionalArrayTool::DimensionalArrayData(Json::array({Json::array({1})}), three));
}

// Gives each test a freshly built machine, since SetUp runs before every test body; changes to the
// engine's table or game type are made on that test's own setup.
class ReelToolScene : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override { BuildMachine(); }
};

TEST_F(ReelToolScene, ConversionsReadTheMachinesWindowAndTheEnginesSymbolTable) {
    // No sizes are passed, so 13 and 11 match only if the window is read from the machine as 5
    // columns by 3 rows.
    EXPECT_EQ(ReelTool::Transportation(13), 11);
    EXPECT_EQ(ReelTool::AntiTransportation(11), 13);
    EXPECT_EQ(*ReelTool::Transportation(SlotModule::SlotIntArray{{0, 1, 2}}), (std::vector<int32_t>{0, 3, 6}));
    EXPECT_FALSE(ReelTool::Transportation(SlotModule::SlotIntArray{}));
    // One value short of the 15 cells, so it is refused as in the overload with explicit sizes.
    EXPECT_FALSE(ReelTool::TransportationVal(SlotModule::SlotIntArray{std::vector<int32_t>(14, 0)}));

    // the first row with the key wins; a key written "07" is not 7
    auto table = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
    table->_ServerSymbolRank = {{"07", SlotModule_SymbolRank::Jackpot},
                                {"7", SlotModule_SymbolRank::Seven},
                                {"12", SlotModule_SymbolRank::Jackpot},
                                {"x", SlotModule_SymbolRank::Lucky}};
    // ReelTool fetches the table from the engine on each call, so the replacement takes effect at
    // once.
    engine->_SymbolRankParameter = table;
    EXPECT_EQ(ReelTool::TransFormToSymbolRank(7), SlotModule_SymbolRank::Seven);
    EXPECT_EQ(ReelTool::TransFormToSymbolRank(12), SlotModule_SymbolRank::Jackpot);
    EXPECT_EQ(ReelTool::TransFormToSymbolRank(13), SlotModule_SymbolRank{});
    EXPECT_EQ(ReelTool::TransFormToSymbol(SlotModule_SymbolRank::Seven), 7);
    // King has no row in the table and gives 0, whereas Lucky below has a row whose key cannot be
    // read and gives nullopt.
    EXPECT_EQ(ReelTool::TransFormToSymbol(SlotModule_SymbolRank::King), 0);
    EXPECT_FALSE(ReelTool::TransFormToSymbol(SlotModule_SymbolRank::Lucky));  // its key is no number
    EXPECT_FALSE(ReelTool::TransFormToSymbolRankAttachmentRank(std::vector<int32_t>{}));
    auto pairs = ReelTool::TransFormToSymbolRankAttachmentRank(std::vector<int32_t>{7, 13});
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->at(0).Rank, SlotModule_SymbolRank::Seven);
    // The number 13 has no row but still occupies its place with the default rank.
    EXPECT_EQ(pairs->at(1).Rank, SlotModule_SymbolRank{});

    // Reel 0 takes 2 numbers from {7, 12, 7}; its second strip {12} and second count 1 play no
    // part. Reel 1 takes 1 number from {12, 7}, which is 12 and so Jackpot.
    auto reels = ReelTool::ConvertJsonToSymbolRank({{{7, 12, 7}, {12}}, {{12, 7}}}, {{2, 1}, {1}});
    ASSERT_TRUE(reels);
    ASSERT_EQ(reels->size(), 2u);
    EXPECT_EQ(reels->at(0).SymbolAndAttachementRanks.size(), 2u);  // first mode, first count only
    EXPECT_EQ(reels->at(1).SymbolAndAttachementRanks.at(0).Rank, SlotModule_SymbolRank::Jackpot);
    EXPECT_FALSE(ReelTool::ConvertJsonToSymbolRank({{{7}}}, {{2}}));  // a count longer than its strip
}

TEST_F(ReelToolScene, StripWalkStepsBackAndWrapsAtTheRangeOrTheStripsEnd) {
    struct Case {
        const char* name;
        int32_t start, maxRange, next;
        SlotModule_SymbolRank rank;
    };
    // The rank belongs to the start position, while next is the position after the step: from 13
    // the rank is Three and the walk moves to 12. From 0 it wraps to the range minus one, so 30
    // gives 29; a range of 0, or one beyond the 40 positions, gives 39.
    const Case cases[] = {
        {"wrap to the strip's end", 0, 0, 39, SlotModule_SymbolRank::Zero},
        {"wrap to the range", 0, 30, 29, SlotModule_SymbolRank::Zero},
        {"a range past the strip wraps at its end", 0, 45, 39, SlotModule_SymbolRank::Zero},
        {"plain step", 13, 0, 12, SlotModule_SymbolRank::Three},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto step = engine->CallGetNextRoll(1, 0, c.start, c.maxRange);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->ReelStartPos, c.next);
        EXPECT_EQ(step->ReelRank, c.rank);
    }
    engine->_GameSlotType = SlotModule::SlotType::BonusGame;  // every other kind walks the free-game strips
    // Wrapping from 0 to 19 shows that these strips have 20 positions, against 40 for the main
    // game.
    EXPECT_EQ(engine->CallGetNextRoll(0, 0, 0, 0)->ReelStartPos, 19);
    // Restored because the checks below count on the 40-position strips.
    engine->_GameSlotType = SlotModule::SlotType::MainGame;

    struct Bad {
        const char* name;
        int32_t index, mode, start;
    };
    // Each row spoils one argument and leaves the others valid. Position 40 is the first one past
    // a strip that runs from 0 to 39.
    const Bad bad[] = {{"index", 5, 0, 0},
                       {"negative index", -1, 0, 0},
                       {"mode", 0, 1, 0},
                       {"position", 0, 0, 40},
                       {"negative position", 0, 0, -1}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_FALSE(engine->CallGetNextRoll(b.index, b.mode, b.start, 0));
        EXPECT_FALSE(engine->GetNowAndNextRollScope(b.index, b.mode, b.start, 0, 3));
    }

    // positions 1, 0, 39, 38, 37 of a strip whose position p holds bit p mod 10
    auto scope = engine->GetNowAndNextRollScope(0, 0, 39, 0, 3);
    ASSERT_TRUE(scope);
    // The start, 39, sits in the middle with two positions on either side. Walking back from 1
    // passes 0 and wraps to 39, so the ranks run One, Zero, Nine, Eight, Seven.
    EXPECT_EQ(*scope, (std::vector<SlotModule_SymbolRank>{SlotModule_SymbolRank::One, SlotModule_SymbolRank::Zero,
                                                          SlotModule_SymbolRank::Nine, SlotModule_SymbolRank::Eight,
                                                          SlotModule_SymbolRank::Seven}));
}

}  // namespace
