/*
 * Checks how the two companion win players divide a caller's list of winning positions into the
 * cells they play and the cells they leave. Columns or Window first fills a window of five columns
 * and three rows, Play then runs with a shared list, and the tests read that list, the playing
 * effects and isInState straight afterwards. EndAll finishes the effects before the idle state is
 * checked. SetUp gives both players the same effect root, so one showing has to end before the
 * effects of the next are counted.
 */
#include "slot/present/win/BigSymbolWinPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "slot/present/PresentTestSupport.h"
#include "slot/present/win/ArrangementWinPlayer.h"

using namespace present_test;
using SlotModule::ArrangementWinPlayer;
using SlotModule::BigSymbolWinPlayer;

namespace {

class BigSymbolWinPlayerTest : public PresentFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            big = s.CreateObject("Big")->AddComponent<BigSymbolWinPlayer>();
            big->_EffectRoot = root;
            arrangement = s.CreateObject("Arrangement")->AddComponent<ArrangementWinPlayer>();
            arrangement->_effectRoot = root;
        });
        big->_OnStop.AddListener([this](auto) { ++stops; });
        big->_OnPass.AddListener([this](auto) { ++passes; });
    }
    // A = Bit(7) fills the columns listed, Bit(0) fills the rest.
    void Columns(std::vector<int> filled) {
        // Positions run column by column, three cells each, so column 2 owns 6, 7 and 8. With
        // filled = {1, 2, 3} the cells 3 to 11 become Bit(7), while 0 and 12 become Bit(1) on top
        // of two cells of Bit(0).
        std::vector<Rank> cells(15, Bit(0));
        for (int c : filled)
            for (int w = 0; w < 3; ++w) cells[c * 3 + w] = Bit(7);
        // the columns of Bit(0) hold two kinds, so they never count as big symbols
        for (int c = 0; c < 5; ++c)
            if (std::find(filled.begin(), filled.end(), c) == filled.end()) cells[c * 3] = Bit(1);
        Window(cells);
    }
    // (effect name, position of its placement) of the effects now playing
    std::vector<std::string> Shown() { return PlayingNames(); }

    BigSymbolWinPlayer* big = nullptr;
    ArrangementWinPlayer* arrangement = nullptr;
    int stops = 0, passes = 0;
};

std::vector<int32_t> BigCellsOf(std::vector<int> columns) {
    std::vector<int32_t> out;
    for (int c : columns)
        for (int w = 0; w < 3; ++w) out.push_back(c * 3 + w);
    return out;
}

// A run needs neighbouring columns that are uniform and hold a winning cell. With 7 as the only
// winning cell of columns 1 to 3, only column 2 counts, so the run has length 1 and plays big1,
// not big3.
TEST_F(BigSymbolWinPlayerTest, RunsOfBigSymbolColumnsPlayOneEffectEachAndLeaveTheList) {
    using Group = BigSymbolWinPlayer::BigSymbolGroup;
    const Group allNames{Bit(7), {{1, "big1"}, {2, "big2"}, {3, "big3"}, {4, "big4"}, {5, "big5"}}};
    struct Case {
        const char* name;
        std::vector<int> filled;       // columns showing the big symbol
        std::vector<int32_t> winning;  // the caller's list
        Group group;
        // A full-width run plays the five-column effect first and then the pieces of the split. An
        // entry of 0 skips one column, and an entry larger than what remains is cut: after 3
        // columns, 4 becomes 2 and the final 2 finds no column.
        std::vector<int32_t> split;        // _SetAllOfKind
        std::vector<int32_t> mask;         // _IsBigSymbolEffect
        std::vector<std::string> effects;  // in launch order
        std::vector<int32_t> left;         // the caller's list after Play
    };
    const std::vector<Case> cases = {
        {"three columns, each with a winning cell", {1, 2, 3}, {3, 7, 11, 0}, allNames, {}, {}, {"big3"}, {0}},
        {"a winning cell in the middle column only", {1, 2, 3}, {7, 0}, allNames, {}, {}, {"big1"}, {0}},
        {"no name for a one-column run", {1, 2, 3}, {7, 0}, {Bit(7), {{3, "big3"}}}, {}, {}, {}, {7, 0}},
        {"no winning cell in those columns", {1, 2, 3}, {0, 1}, allNames, {}, {}, {}, {0, 1}},
        {"every column, split 3 + 2",
         {0, 1, 2, 3, 4},
         {0, 3, 6, 9, 12},
         allNames,
         {3, 2},
         {},
         {"big5", "big3", "big2"},
         {}},
        {"every column, the first skipped and 4 after",
         {0, 1, 2, 3, 4},
         {0, 3, 6, 9, 12},
         allNames,
         {0, 4},
         {},
         {"big5", "big4"},
         {}},
        {"a split past the last column stops there",
         {0, 1, 2, 3, 4},
         {0, 3, 6, 9, 12},
         allNames,
         {3, 4, 2},
         {},
         {"big5", "big3", "big2"},
         {}},
        {"the column mask lets only column 1 count",
         {0, 1, 2, 3, 4},
         {0, 3, 6, 9, 12},
         allNames,
         {},
         {0, 1, 0, 0, 0},
         {"big1"},
         {0, 6, 9, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the whole loop, so the effects and the stop count of one case
        // would otherwise reach into the next.
        EndAll();
        stops = 0;
        Columns(c.filled);
        big->_BigSymbolGroups = {c.group};
        big->_SetAllOfKind = c.split;
        big->_IsBigSymbolEffect = c.mask;
        auto list = std::make_shared<std::vector<int32_t>>(c.winning);
        big->Play(nullptr, list);
        // The list must already be shrunk when Play returns, before the effects have ended, since
        // the caller launches its own effects from it.
        EXPECT_EQ(*list, c.left);
        EXPECT_EQ(Shown(), c.effects);
        EXPECT_EQ(big->isInState(), !c.effects.empty());
        EndAll();
        EXPECT_FALSE(big->isInState());
        // One stop is expected even from the cases that launch nothing, where isInState was
        // already false when Play returned.
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(BigSymbolWinPlayerTest, TheEffectStandsAtTheParentOfTheFirstColumnsReel) {
    // Only the reel of column 1 gets a moved parent, so the match below shows that the first
    // column of the run sets the place.
    machine->SlotModule_Reels[1]->transform()->parent()->setPosition({40, 50, 0});
    Columns({1, 2, 3});
    big->_BigSymbolGroups = {{Bit(7), {{3, "big3"}}}};
    big->Play(nullptr, std::make_shared<std::vector<int32_t>>(BigCellsOf({1, 2, 3})));
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->transform()->position(), (platform::Vector3{40, 50, 0}));
    EXPECT_EQ(Playing()[0]->transform()->parent(), root.get());
}

TEST_F(BigSymbolWinPlayerTest, PlayersWithNothingConfiguredPass) {
    big->Play(nullptr, std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0}));
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(big->isInState());
    int arrangementPasses = 0;
    arrangement->_OnPass.AddListener([&](auto) { ++arrangementPasses; });
    arrangement->Play(nullptr, std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0}), true);
    EXPECT_EQ(arrangementPasses, 1);
    EXPECT_FALSE(arrangement->isInState());
}

TEST_F(BigSymbolWinPlayerTest, ArrangementOrdersItsCellsColumnByColumn) {
    // A = Bit(7) at positions 1, 3 and 4; 1 and 4 won, 3 did not
    std::vector<Rank> cells(15, Bit(0));
    cells[1] = cells[3] = cells[4] = Bit(7);
    Window(cells);
    auto window = machine->SlotModule_GetWindowSymbols();
    // Each cell gets its own position as x, so an effect can be traced back to its cell from where
    // it stands.
    for (size_t i = 0; i < window.size(); ++i) window[i]->transform()->setPosition({static_cast<float>(i), 0, 0});
    arrangement->Ranks = {Bit(7)};
    for (bool laterAbove : {true, false}) {
        SCOPED_TRACE(laterAbove ? "later above" : "reversed");
        EndAll();
        arrangement->_IsSetSiblingEffect = laterAbove;
        // The list names 4 before 1, yet the orders below follow the window, and 0 stays in the
        // list because its rank Bit(0) is not among Ranks.
        auto list = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{4, 0, 1});
        arrangement->Play(nullptr, list, true);
        EXPECT_EQ(*list, (std::vector<int32_t>{0}));
        std::map<int, int32_t> orderOfCell;
        for (auto* e : Playing()) orderOfCell[static_cast<int>(e->transform()->position().x)] = e->Zorder();
        // position 1 takes order 0, the unwon 3 takes 1, position 4 takes 2 (reversed: 2, 1, 0)
        EXPECT_EQ(orderOfCell,
                  laterAbove ? (std::map<int, int32_t>{{1, 0}, {4, 2}}) : (std::map<int, int32_t>{{1, 2}, {4, 0}}));
        // the effects are drawn in their order
        auto playing = Playing();
        ASSERT_EQ(playing.size(), 2u);
        EXPECT_LT(playing[0]->Zorder(), playing[1]->Zorder());

        // a second Play while this one runs leaves the caller's list as it was
        auto second = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 4});
        arrangement->Play(nullptr, second, true);
        EXPECT_EQ(*second, (std::vector<int32_t>{1, 4}));
        EXPECT_EQ(Playing().size(), 2u);
        EndAll();
        EXPECT_FALSE(arrangement->isInState());
    }
}

}  // namespace
