/*
 * Checks the row lists of Vorar_GiveWildHorizontal on hand-made windows, calling
 * CheckHorizontalEffect directly so that no scene, symbols or effects are needed. The second test
 * covers the early way out of Play.
 */
#include <gtest/gtest.h>

#include "titles/pick_wheel/Vorar/Vorar_GiveWildHorizontal.h"

namespace {

using SlotModule::Scheme;

// A 5 × 3 window (cells reel-major) whose cells `marked` carry `flag` and whose first entry shows `symbols`
// (cell → engine symbol; others 1).
SlotModule::SlotModule_SlotsResponse VorarTestResult(const std::vector<int>& marked, Scheme flag,
                                                     const std::vector<std::pair<int, int>>& symbols) {
    SlotModule::SlotModule_SlotsResponse r;
    SlotModule::SCRIPT_DATA_ST entry;
    // Cells start at 64, not 0, and the flag is added with OR, so the code has to test for the bit
    // and not compare the whole value.
    std::vector<int32_t> scheme(15, 64), symbol(15, 1);
    for (int c : marked) scheme[static_cast<size_t>(c)] |= static_cast<int32_t>(flag);
    for (auto [c, s] : symbols) symbol[static_cast<size_t>(c)] = s;
    entry.scheme = scheme;
    entry.symbol = symbol;
    r.SCRIPT_DATA_ST.push_back(entry);
    return r;
}

// Column 3, row 1 is cell 3 * 3 + 1 = 10.
int VorarCell(int column, int row) { return column * 3 + row; }

TEST(VorarRowsTest, RowListsTable) {
    struct Case {
        const char* name;
        std::vector<int> marked;
        std::vector<std::pair<int, int>> symbols;
        std::vector<int32_t> rows, starts, counts;
        std::vector<std::string> names;
    };
    // In the second case row 0 starts at column 0 and is decided by column 1, symbol 3; row 2
    // starts at column 1 and is decided by column 2, symbol 4. Row 1 has no marks and leaves no
    // entry.
    const Case cases[] = {
        {"middle row from column 2, symbol 4",
         {VorarCell(2, 1), VorarCell(3, 1), VorarCell(4, 1)},
         {{VorarCell(3, 1), 4}},
         {1}, {2}, {3}, {"Woman"}},
        {"two rows, the man and the woman",
         {VorarCell(0, 0), VorarCell(1, 0), VorarCell(1, 2), VorarCell(2, 2)},
         {{VorarCell(1, 0), 3}, {VorarCell(2, 2), 4}},
         {0, 2}, {0, 1}, {2, 2}, {"Man", "Woman"}},
        {"a deciding symbol of neither look", {VorarCell(0, 1)}, {{VorarCell(1, 1), 5}}, {}, {}, {}, {}},
        {"a first marked cell in the last column", {VorarCell(4, 0)}, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SlotModule::Vorar_GiveWildHorizontal step;
        step.ManEffectName = "Man";
        step.WomanEffectName = "Woman";
        step.CheckHorizontalEffect(VorarTestResult(c.marked, Scheme::Wild_Row, c.symbols), 3, 5);
        EXPECT_EQ(step.RowEffectList, c.rows) << c.name;
        EXPECT_EQ(step.RowEffectStartSymbolList, c.starts) << c.name;
        EXPECT_EQ(step.RowEffectWildNumList, c.counts) << c.name;
        EXPECT_EQ(step.RowEffectNameList, c.names) << c.name;
    }
}

// The deciding cell shows 3, which would give the man's effect, so only the different flag makes
// Play pass.
TEST(VorarRowsTest, OtherFlagsPassAtOnce) {
    SlotModule::Vorar_GiveWildHorizontal step;
    int passed = 0;
    step._OnPass.AddListener([&](const auto&) { ++passed; });
    step.Play(std::make_shared<SlotModule::SlotModule_SlotsResponse>(
        VorarTestResult({VorarCell(1, 1)}, Scheme::Wild_Rand, {{VorarCell(2, 1), 3}})));
    EXPECT_EQ(passed, 1);
}

}  // namespace
