/*
 * Parses small JSON assets and looks their rows up, so reading and searching are checked together.
 * Repeated keys with different texts show which row wins, left-out fields show the defaults, and
 * keys in no row show what a miss returns.
 */
#include "slot/present/SlotScreenTables.h"

#include <gtest/gtest.h>

#include "platform/ui/Sprite.h"

namespace {

TEST(SlotScreenTables, ChoiceRowsAreFoundByTheirFirstRankAndAMissingRankGivesAnEmptyRow) {
    // Rank 2 stands in the first and last rows with different texts, so a search that took the
    // last match would fail. The middle row leaves out Image, which must read as null.
    const auto table = ChoiceManagerParameter::FromJson(platform::Json::parse(R"({"_choiceSymbolData": [
        {"Rank": 2, "Choice": "Pick_One", "NoChoice": "Dim_One", "Image": "one"},
        {"Rank": 4, "Choice": "Pick_Two", "NoChoice": "Dim_Two"},
        {"Rank": 2, "Choice": "Second_One", "NoChoice": "Second_Dim"}]})"));
    // Reading keeps the repeated rank as a row of its own; picking the first is left to the
    // lookup.
    ASSERT_EQ(table.ChoiceSymboData().size(), 3u);
    struct Case {
        SymbolRank rank;
        const char* choice;
        const char* noChoice;
        const char* image;  // null: no picture
    };
    // One is the asset's 2 and Two its 4, while Nine is in no row.
    for (const Case& c : {Case{SymbolRank::One, "Pick_One", "Dim_One", "one"},
                          Case{SymbolRank::Two, "Pick_Two", "Dim_Two", nullptr},
                          Case{SymbolRank::Nine, "", "", nullptr}}) {
        const auto row = table.GetChoice(c.rank);
        EXPECT_EQ(row.Choice, c.choice);
        EXPECT_EQ(row.NoChoice, c.noChoice);
        if (c.image) {
            // ASSERT ends the test on a null picture, because the next line reads through the
            // pointer.
            ASSERT_NE(row.Image, nullptr);
            EXPECT_EQ(row.Image->name(), c.image);
        } else {
            EXPECT_EQ(row.Image, nullptr);
        }
    }
    EXPECT_EQ(table.GetChoice(SymbolRank::Nine).Rank, SymbolRank{});
}

TEST(SlotScreenTables, PerformanceItemsAreFoundByTheirFirstIdAndAnAbsentIdGivesNone) {
    const auto table = PerformanceGameParameter::FromJson(platform::Json::parse(R"({
        "_effectItemObject": [{"ObjId": 3, "_ItemName": "Coin", "_EffectName": "CoinBurst"},
                              {"ObjId": 3, "_ItemName": "Later", "_EffectName": "LaterBurst"},
                              {"ObjId": 5, "_ItemName": "Bag"}],
        "_additionItemObject": [{"ObjId": 7, "_AdditionSprite": "plus", "_AdditionSpriteHighlight": "plus_lit"},
                                {"ObjId": 7, "_AdditionSprite": "other"}]})"));
    const auto* coin = table.GetEffectItemObject(3);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Id(), 3);
    EXPECT_EQ(coin->_ItemName, "Coin");
    EXPECT_EQ(coin->_EffectName, "CoinBurst");
    ASSERT_NE(table.GetEffectItemObject(5), nullptr);
    // Row 5 has no _EffectName: it is still found, with an empty text.
    EXPECT_EQ(table.GetEffectItemObject(5)->_EffectName, "");
    EXPECT_EQ(table.GetEffectItemObject(4), nullptr);
    const auto* plus = table.GetAdditionItemObject(7);
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(plus->_AdditionSprite, nullptr);
    EXPECT_EQ(plus->_AdditionSprite->name(), "plus");
    ASSERT_NE(plus->_AdditionSpriteHighlight, nullptr);
    EXPECT_EQ(plus->_AdditionSpriteHighlight->name(), "plus_lit");
    // Id 3 exists among the effect items only, so this shows that the two lists are searched
    // apart.
    EXPECT_EQ(table.GetAdditionItemObject(3), nullptr);
    // an asset without its lists holds no rows
    EXPECT_EQ(PerformanceGameParameter::FromJson(platform::Json::object()).GetEffectItemObject(3), nullptr);
}

}  // namespace
