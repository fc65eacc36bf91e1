/*
 * Checks column movement and the weighted draw on the first inner reel of a built bonus game.
 * Ranks are single bits, so a column can be written and read back as plain bit numbers. The draw
 * is tested first with fixed values, then with the reel's own generator.
 */
#include "titles/lamp_ring/LampRingInnerReel.h"

#include <gtest/gtest.h>

#include "slot/core/SlotModule_Symbol.h"
#include "titles/lamp_ring/LampRingTestSupport.h"

namespace {

using SlotModule::LampRingInnerReel;
using SlotModule::SlotModule_SymbolRank;

class LampRingInnerReelTest : public lamp_ring_test::LampRingFixture {
  protected:
    LampRingInnerReel* Reel(SlotModule::LampRingBonusGame* g) { return g->ReelInside.at(0).get(); }
    static SlotModule_SymbolRank Bit(int n) { return static_cast<SlotModule_SymbolRank>(1 << n); }
    void Fill(LampRingInnerReel* reel) {
        for (int i = 0; i < 9; ++i) reel->_Symbols[static_cast<size_t>(i)]->Rank(Bit(i));
    }
    // A rank that is not one of the 14 single bits adds no entry, so an unexpected symbol shows up
    // as a shorter vector.
    std::vector<int> Column(LampRingInnerReel* reel) {
        std::vector<int> out;
        for (auto& s : reel->_Symbols)
            for (int b = 0; b < 14; ++b)
                if (s->Rank() == Bit(b)) out.push_back(b);
        return out;
    }
};

TEST_F(LampRingInnerReelTest, ColumnShiftsRepeatTheFarEndAndTurnsBringInADrawnSymbol) {
    auto* g = BuildGame<SlotModule::DozevUvoradBonusMari>();
    auto* reel = Reel(g);
    ASSERT_EQ(reel->_Symbols.size(), 9u);
    Fill(reel);
    reel->ReelMove(1);
    EXPECT_EQ(Column(reel), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    // The first move has changed the column, so the second needs a fresh one.
    Fill(reel);
    reel->ReelMove(0);
    EXPECT_EQ(Column(reel), (std::vector<int>{7, 0, 1, 2, 3, 4, 5, 6, 7}));

    Fill(reel);
    // A start position other than 0 makes the reset in TurnSymbol visible.
    reel->ReelStartPos(9);
    reel->nextRank = 0;
    reel->TurnSymbol(42);
    EXPECT_EQ(reel->_Symbols[3]->Rank(), Bit(2));  // slot 3 took slot 2
    EXPECT_EQ(reel->ReelStartPos(), 0);
    reel->_Symbols[1]->Rank(Bit(5));
    reel->_OnSpinStopResult();
    EXPECT_EQ(reel->_Symbols[3]->Rank(), Bit(5));
}

TEST_F(LampRingInnerReelTest, TheWeightedDrawRepeatsNoNumberTwiceInARowExceptThroughItsSecondDraw) {
    struct Case {
        const char* name;
        int32_t nextRank, first, second;
        int32_t number, nextRankAfter;
    };
    // running sums of the weights: 70 100 140 190 250 335 450 580
    const Case cases[] = {
        {"the last 20 outcomes give index 0", 5, 590, 0, 0, 0},
        {"index 1 is number 3", 0, 70, 0, 3, 3},
        {"index 7 is number 9", 0, 579, 0, 9, 9},
        {"a repeat takes the second draw's bare index, 1 read as 3", 8, 400, 80, 3, 8},
        {"a repeat of 8 redrawn as index 6", 8, 400, 400, 6, 8},
        {"at creation a first 0 is a repeat", 0, 10, 200, 4, 0},
    };
    auto* reel = Reel(BuildGame<SlotModule::DozevUvoradBonusMari>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting nextRank for every case keeps the rows independent of their order.
        reel->nextRank = c.nextRank;
        EXPECT_EQ(reel->NextSymbolNumber(c.first, c.second), c.number);
        EXPECT_EQ(reel->nextRank, c.nextRankAfter);
    }
    for (int i = 0; i < 2000; ++i) {
        const int32_t n = reel->NextSymbolNumber();
        // Numbers 1 and 2 must not appear by either path, the shifted first draw or the bare
        // second one.
        EXPECT_TRUE(n == 0 || (n >= 3 && n <= 9)) << n;
    }
}

}  // namespace
