/*
 * Checks the prize row's data rules with plain vectors and parsed JSON, so no scene, machine or
 * effect is needed. The cases cover what a cell shows, which index a bet maps to, how win lists
 * and the special row are read, and how a parameter asset is decoded. Where a table of cases runs
 * in a loop, SCOPED_TRACE puts the current case into the failure message.
 */
#include "titles/choice_rows/prize_row/PrizeRowData.h"

#include <gtest/gtest.h>

namespace {

using SlotModule::SlotType;

// BetCount is 2 here, so cells 0 to 2 are bet cells: _choose is 1 and value is the table entry.
// Later cells have _choose 0. In the main game such a cell keeps its number as value (cell 3 gives
// 7). In the free game the number goes to the title's kind function and value stays 0.
TEST(PrizeRowCellRule, BetCellsSpecialCellsAndWildKindsByGameAndTitle) {
    const std::vector<int32_t> mg = {10, 20, 30, 7};
    const std::vector<int32_t> zazFg = {10, 20, 30, 1, 2, 3, 0, 4};
    const std::vector<int32_t> riraFg = {10, 20, 30, 2, 0, 9};
    const std::vector<std::string> keys = {"fixed", "expand", "random"};
    auto zaz = [](int32_t d) { return prize_row::ZazIvurezWildKind(d); };
    // A code outside the names gives an empty kind: cell 5 holds 9 while keys has three entries.
    auto rira = [&keys](int32_t d) {
        return d >= 0 && static_cast<size_t>(d) < keys.size() ? keys[static_cast<size_t>(d)] : std::string();
    };
    struct Case {
        const char* name;
        SlotType type;
        int32_t cell;
        bool riraVedaz;
        int32_t choose;
        int32_t value;
        std::string kind;
    };
    const Case cases[] = {
        {"main bet cell", SlotType::MainGame, 1, false, 1, 20, ""},
        {"main cell equal to BetCount is a bet cell", SlotType::MainGame, 2, false, 1, 30, ""},
        {"main cell above BetCount gives free games", SlotType::MainGame, 3, false, 0, 7, prize_row::kFreeGameCaption},
        {"free bet cell", SlotType::FreeGame, 0, false, 1, 10, ""},
        {"ZazIvurez code 1 fixed wild", SlotType::FreeGame, 3, false, 0, 0, "固定百變"},
        {"ZazIvurez code 2 expanding wild", SlotType::FreeGame, 4, false, 0, 0, "延展百變"},
        {"ZazIvurez code 3 scattered wild", SlotType::FreeGame, 5, false, 0, 0, "分散百變"},
        {"ZazIvurez code 0 no wild kind", SlotType::FreeGame, 6, false, 0, 0, ""},
        {"ZazIvurez code 4 no wild kind", SlotType::FreeGame, 7, false, 0, 0, ""},
        {"RIraVedaz key 2", SlotType::FreeGame, 3, true, 0, 0, "random"},
        {"RIraVedaz key 0", SlotType::FreeGame, 4, true, 0, 0, "fixed"},
        {"RIraVedaz key outside the names", SlotType::FreeGame, 5, true, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& datas = c.type == SlotType::MainGame ? mg : (c.riraVedaz ? riraFg : zazFg);
        // The two lambdas have different closure types, so the choice is made between two whole
        // calls.
        auto data = c.riraVedaz ? prize_row::CellOf(c.type, c.cell, 2, datas, rira)
                                : prize_row::CellOf(c.type, c.cell, 2, datas, zaz);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->_choose, c.choose);
        EXPECT_EQ(data->value, c.value);
        EXPECT_EQ(data->wildKind, c.kind);
    }
}

TEST(PrizeRowCellRule, NothingForOtherGamesOrIndexesOutsideTheTable) {
    const std::vector<int32_t> datas = {1, 2, 3};
    auto kind = [](int32_t) { return std::string("x"); };
    // Index 0 is valid for this table, so these two calls fail because of the game type alone.
    EXPECT_FALSE(prize_row::CellOf(SlotType::BonusGame, 0, 1, datas, kind));
    EXPECT_FALSE(prize_row::CellOf(SlotType::None, 0, 1, datas, kind));
    // Index 3 is one past the three entries.
    EXPECT_FALSE(prize_row::CellOf(SlotType::MainGame, 3, 1, datas, kind));
    EXPECT_FALSE(prize_row::CellOf(SlotType::FreeGame, -1, 1, datas, kind));
}

TEST(PrizeRowBetIndex, ZazIvurezTakesTheFirstExactlyEqualBet) {
    // The bet 20 stands at 1 and 3, and the lower index must win. There is no tolerance, so
    // 20.0001 finds nothing.
    const std::vector<double> bets = {10, 20, 50, 20, 2.5};
    struct Case {
        double bet;
        std::optional<int32_t> index;
    };
    const Case cases[] = {{10, 0}, {20, 1}, {50, 2}, {2.5, 4}, {2, std::nullopt}, {20.0001, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        EXPECT_EQ(prize_row::ExactBetIndex(bets, c.bet), c.index);
    }
}

TEST(PrizeRowBetIndex, RIraVedazRoundsHalvesToEvenThenLooksUpTheTable) {
    // Bet 4 is listed twice, so 3.5 and 4.4, which both round to 4, must give 8 and not 11.
    const std::vector<RIraVedaz_BetIndexData> table = {{2, 7}, {4, 8}, {0, 9}, {3, 10}, {4, 11}};
    struct Case {
        double bet;
        std::optional<int32_t> index;
    };
    // Halves go to the even neighbour: 2.5 and 1.5 become 2 (index 7), 0.5 and -0.5 become zero
    // (index 9), and 5.5 becomes 6, which the table lacks.
    const Case cases[] = {{2.5, 7}, {3.5, 8}, {0.5, 9}, {2.6, 10}, {3.0, 10}, {4.4, 8}, {1.5, 7}, {5.5, std::nullopt},
                          {-0.5, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        EXPECT_EQ(prize_row::RoundedBetIndex(table, c.bet), c.index);
    }
    // Far beyond any integer type; converting such a double directly would be undefined behaviour.
    EXPECT_FALSE(prize_row::RoundedBetIndex(table, 1e300));
}

TEST(PrizeRowScatterScore, KeepsEveryReelInItsPlaceAndReadsWinsAs64Bit) {
    struct Case {
        const char* name;
        platform::Json list;
        std::vector<int64_t> wins;
    };
    // The position in the list is the reel number. Dropping the filler 255 instead of turning it
    // into 0 would move the 50 from reel 2 to reel 1.
    const Case cases[] = {
        {"a filler is no win on its own reel", platform::Json::parse("[100, 255, 50]"), {100, 0, 50}},
        {"wins above 32 bits", platform::Json::parse("[5000000000, 0]"), {5000000000LL, 0}},
        {"negative and non-number entries pay nothing", platform::Json::parse(R"([-5, "x", null, 7])"), {0, 0, 0, 7}},
        {"not a list", platform::Json::parse("{}"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prize_row::ReadScatterScore(&c.list), c.wins);
    }
    EXPECT_TRUE(prize_row::ReadScatterScore(nullptr).empty());
}

TEST(PrizeRowSpecialRow, ReadsThreeLevelsAndRefusesAnythingElse) {
    auto rows = prize_row::ReadSpecialRow(platform::Json::parse("[[[1,2],[3]],[[4]]]"));
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0][1][0], 3);
    EXPECT_EQ((*rows)[1][0][0], 4);
    // One level too shallow: the rows hold numbers where lists are expected.
    EXPECT_FALSE(prize_row::ReadSpecialRow(platform::Json::parse("[[1,2]]")));
    EXPECT_FALSE(prize_row::ReadSpecialRow(platform::Json::parse("null")));
    // The depth is right here, but the innermost value is a string.
    EXPECT_FALSE(prize_row::ReadSpecialRow(platform::Json::parse(R"([[["a"]]])")));
}

TEST(PrizeRowParameters, ReadFromTheirJsonAssets) {
    auto p = platform::FromJson<RIraVedaz_SpecialParameter>(platform::Json::parse(
        R"({"_MGData": {"_Datas": [1, 2]}, "_FGData": {"_Datas": [3], "_KeyData": ["k"]},
            "_BetIndexData": [{"bet": 50, "index": 4}]})"));
    EXPECT_EQ(p.MGData()._Datas, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(p.FGData()._KeyData, (std::vector<std::string>{"k"}));
    // Stops the test before element 0 of an empty list would be read.
    ASSERT_EQ(p.BetIndexData().size(), 1u);
    EXPECT_EQ(p.BetIndexData()[0].index, 4);
}

}  // namespace
