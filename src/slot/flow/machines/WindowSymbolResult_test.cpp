/*
 * Runs WindowSymbolResult on a test slot of five reels with three window cells each and compares
 * what reaches the response, the reels and the window's symbol views. The tests call BuildResult
 * before they touch the machine, a reel or the component. A table test covers Play with top and
 * bottom rows, jackpot markers and hidden ranks; the other two cover results that are refused and
 * the direct writes to the symbol views.
 */
#include "slot/flow/machines/WindowSymbolResult.h"

#include <gtest/gtest.h>

#include "slot/flow/SlotFlowTestSupport.h"

namespace {

using Pair = SlotModule::SlotModule_SymbolAndAttachementRank;
using slot_flow_test::Cells;
using slot_flow_test::MakeResponse;
using slot_flow_test::Response;
using SlotModule::SlotModule_SymbolRank;

// Engine number n stands for the rank of bit n - 1 (the core's test table).
SlotModule_SymbolRank WindowTestRank(int32_t number) {
    // The number has to be at least 1, as 0 would shift by a negative count. Number 9, for
    // example, gives 1 << 8 = 256.
    return static_cast<SlotModule_SymbolRank>(1 << (number - 1));
}

// Cell c of the window shows engine number c mod 14 + 1.
std::vector<int32_t> WindowTestSymbols() {
    std::vector<int32_t> s;
    // Cells 0 to 13 show 1 to 14 and cell 14 wraps round to 1. Reel 0 therefore holds 1, 2, 3 and
    // reel 4 holds 13, 14, 1, so a mix-up of reels or rows shows as a wrong rank.
    for (int c = 0; c < 15; ++c) s.push_back(c % 14 + 1);
    return s;
}

class WindowSymbolResultTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // The jackpot identity joins the fixture's parameter before BuildResult builds the slot.
    void SetUp() override {
        SlotFlowFixture::SetUp();
        SlotModule::SlotModule_SymbolIdentity jackpot;
        jackpot._Rank = SlotModule_SymbolRank::Jackpot;
        parameter->_SymbolIdentities.push_back(jackpot);
    }
    // The table test calls this once per case, and result then points to the component of the
    // latest build.
    void BuildResult() {
        BuildSlot([this](platform::Scene& s, SlotsMachine*) {
            result = s.CreateObject("WindowSymbolResult")->AddComponent<WindowSymbolResult>();
        });
    }
    WindowSymbolResult* result = nullptr;
};

TEST_F(WindowSymbolResultTest, TheResultsWindowGoesOnTheReelsWithItsRowsAboveAndBelow) {
    struct Case {
        const char* name;
        std::vector<int32_t> machineTop, responseTop, machineBottom;
        // Indexed by window cell, with 0 for no marker. The 12 at index 7 belongs to reel 7 / 3 =
        // 2, row 7 % 3 = 1.
        std::vector<int32_t> jackpotPos;
        std::vector<SlotModule_SymbolRank> hidden;       // a same-game title's blanks
        std::vector<SlotModule_SymbolRank> expectedTop;  // per reel
        std::vector<SlotModule_SymbolRank> expectedBottom;
    };
    const auto r = WindowTestRank;
    // In the short top row case the three codes serve reels 0 to 2. Reels 3 and 4 then expect 1
    // and 2, the numbers in window cells 0 and 1, not the 10 and 13 at the top of their own
    // columns.
    const std::vector<Case> cases = {
        {"five top codes, no bottom row",
         {},
         {9, 8, 7, 6, 5},
         {},
         {},
         {},
         {r(9), r(8), r(7), r(6), r(5)},
         std::vector<SlotModule_SymbolRank>(5, SlotModule_SymbolRank{})},
        {"a short top row is completed from the window",
         {},
         {9, 8, 7},
         {3, 3, 3, 3, 3},
         {},
         {},
         {r(9), r(8), r(7), r(1), r(2)},
         std::vector<SlotModule_SymbolRank>(5, r(3))},
        {"the machine's top row wins over the result's",
         {4, 4, 4, 4, 4},
         {9, 8, 7, 6, 5},
         {},
         {},
         {},
         std::vector<SlotModule_SymbolRank>(5, r(4)),
         std::vector<SlotModule_SymbolRank>(5, SlotModule_SymbolRank{})},
        {"a jackpot marker attaches to its cell",
         {},
         {9, 8, 7, 6, 5},
         {},
         {0, 0, 0, 0, 0, 0, 0, 12},
         {},
         {r(9), r(8), r(7), r(6), r(5)},
         std::vector<SlotModule_SymbolRank>(5, SlotModule_SymbolRank{})},
        {"a same-game title blanks its hidden ranks",
         {},
         {9, 8, 7, 6, 5},
         {},
         {},
         {r(2), r(5)},
         {r(9), r(8), r(7), r(6), r(5)},
         std::vector<SlotModule_SymbolRank>(5, SlotModule_SymbolRank{})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildResult();
        auto attach = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
        // The key is the marker number written as text, so the 12 in jackpotPos finds this row and
        // yields the Jackpot rank.
        attach->_ServerSymbolRank.push_back({"12", SlotModule_SymbolRank::Jackpot});
        engine->_AttachSymbolRankParameter = attach;
        machine->OnFinalTopSymbol(c.machineTop);
        machine->OnFinalBotSymbol(c.machineBottom);
        // The flag and the parameter are set together, and only for the case that hides ranks.
        if (!c.hidden.empty()) {
            auto sameGame = std::make_shared<SlotModule::SlotModule_SameGameParameter>();
            sameGame->_NotDisplaySymbolRank = c.hidden;
            machine->_SlotModule_SameGameParameter = sameGame;
            machine->_IsSameGame = true;
        }
        auto response = MakeResponse({{Cells(64), WindowTestSymbols()}});
        response->OnFinalTopSymbol = c.responseTop;
        response->JackpotPos = c.jackpotPos;
        result->Play(response);

        // This has to be an assertion that ends the test, because the loop below indexes the list
        // up to 14.
        ASSERT_EQ(response->WindowSymbolAndAttachementRanks.size(), 15u);
        for (int cell = 0; cell < 15; ++cell) {
            SCOPED_TRACE(cell);
            const SlotModule_SymbolRank rank = r(cell % 14 + 1);
            // A hidden rank stays in the response and is blank only on the reel. With ranks 2 and
            // 5 hidden, cells 1 and 4 differ between the two.
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), rank) != c.hidden.end();
            const Pair expected{
                rank, cell == 7 && !c.jackpotPos.empty() ? SlotModule_SymbolRank::Jackpot : SlotModule_SymbolRank{}};
            EXPECT_EQ(response->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)], expected);
            const Pair onReel = ReelAt(cell / 3)->FinalSymbols().at(static_cast<size_t>(cell % 3));
            EXPECT_EQ(onReel.Rank, hidden ? SlotModule_SymbolRank{} : rank);
            EXPECT_EQ(onReel.AttachementRank, expected.AttachementRank);
        }
        for (int reel = 0; reel < 5; ++reel) {
            SCOPED_TRACE(reel);
            // The symbols outside the window are expected without an attachment, even in the
            // jackpot case.
            EXPECT_EQ(ReelAt(reel)->TopSymbol(), (Pair{c.expectedTop[static_cast<size_t>(reel)], {}}));
            EXPECT_EQ(ReelAt(reel)->RemainderBottonSymbol(), (Pair{c.expectedBottom[static_cast<size_t>(reel)], {}}));
        }
    }
}

TEST_F(WindowSymbolResultTest, AResultWithoutAWholeWindowLeavesTheReelsAlone) {
    BuildResult();
    const auto before = ReelAt(0)->FinalSymbols();
    // The first result has no script entry; the second has 14 symbols, one short of the 15 cells.
    for (auto response : {MakeResponse({}), MakeResponse({{Cells(64), std::vector<int32_t>(14, 3)}})}) {
        // Clearing the log makes each of the two results report the error itself.
        ClearLog();
        result->Play(response);
        EXPECT_TRUE(response->WindowSymbolAndAttachementRanks.empty());
        EXPECT_EQ(ReelAt(0)->FinalSymbols(), before);
        EXPECT_TRUE(LoggedError("WindowSymbolResult: the result holds no window"));
    }
}

TEST_F(WindowSymbolResultTest, ChangingTheWindowSymbolsKeepsTheAttachmentsOutsideSameGames) {
    BuildResult();
    auto window = machine->SlotModule_GetWindowSymbols();
    // The view's attachment differs from the Four in the response, so the checks can tell whether
    // a call wrote it.
    window[2]->Attachement()->Rank(SlotModule_SymbolRank::Two);
    auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    response->WindowSymbolAndAttachementRanks =
        std::vector<Pair>(15, {SlotModule_SymbolRank::Three, SlotModule_SymbolRank::Four});
    result->ChangeWindowsSymbol(response);
    EXPECT_EQ(window[2]->Rank(), SlotModule_SymbolRank::Three);
    EXPECT_EQ(window[2]->Attachement()->Rank(), SlotModule_SymbolRank::Two);

    machine->_IsSameGame = true;
    result->OnlyChangeWindowsSymbol(response);
    EXPECT_EQ(window[2]->Attachement()->Rank(), SlotModule_SymbolRank::Four);
}

}  // namespace
