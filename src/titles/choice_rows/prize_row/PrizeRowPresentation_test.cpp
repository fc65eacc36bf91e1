/*
 * Checks how a result's cell flags steer the prize row feature's presentation: whether it plays or
 * passes, and which cells of the frame layer take a new rank or go dark. The routing tests need no
 * scene; they feed one result to two players and count the events raised. The frame tests build a
 * scene of 5 columns by 3 rows, and Build() has to run first in each of them because it sets the
 * frame and game pointers. Windows are flat lists of 15 entries, indexed as column * 3 + row.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Symbol.h"
#include "titles/choice_rows/prize_row/PrizeRowArcher.h"
#include "titles/choice_rows/prize_row/PrizeRowRouting.h"
#include "titles/choice_rows/prize_row/ZazIvurez_OutFrame.h"

namespace {

using SlotModule::SlotModule_SymbolRank;

// Makes a result with two entries, where the given scheme sits in the second. A dllIndex of 0 is
// turned into 1, so a caller cannot ask for the first entry.
std::shared_ptr<SlotModule::SlotModule_SlotsResponse> PrizeRowTestEntry(std::optional<std::vector<int32_t>> scheme,
                                                                         int32_t dllIndex = 0) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SCRIPT_DATA_ST plain;
    // Each cell of the first entry holds 1, so reading that entry instead would play in every
    // case, and the case that expects a pass would fail.
    plain.scheme = std::vector<int32_t>(15, 1);
    r->SCRIPT_DATA_ST.push_back(plain);
    SlotModule::SCRIPT_DATA_ST entry;
    entry.scheme = scheme;
    r->SCRIPT_DATA_ST.push_back(entry);
    r->DllIndex = dllIndex == 0 ? 1 : dllIndex;
    return r;
}

TEST(PrizeRowRoutingTest, RoutesByTheCurrentEntrysCells) {
    struct Case {
        const char* name;
        std::optional<std::vector<int32_t>> scheme;
        bool play;
    };
    // 65 is 64 + 1. Cell 7 drops to 64 and so loses the lowest bit, and that single cell is enough
    // to turn the expected play into a pass.
    std::vector<int32_t> oneOff(15, 65);
    oneOff[7] = 64;
    const Case cases[] = {{"no flags: all plain", std::nullopt, true},
                          {"an empty list: all plain", std::vector<int32_t>{}, true},
                          {"every cell scores", std::vector<int32_t>(15, 65), true},
                          {"one cell without Score", oneOff, false}};
    for (const auto& c : cases) {
        // Both players are made anew for each case, so listeners and counts do not carry over.
        SlotModule::ZazIvurez_ResultPlayer routing;
        SlotModule::RIraVedaz_ResetRank reset;
        int play = 0, pass = 0, started = 0, resets = 0;
        routing.OnPlay.AddListener([&](const auto&) { ++play; });
        routing.OnPass.AddListener([&](const auto&) { ++pass; });
        reset.OnStart.AddListener([&](const auto&) { ++started; });
        reset.OnOutFrameReset.AddListener([&](const auto&) { ++resets; });
        auto r = PrizeRowTestEntry(c.scheme);
        routing.Play(r);
        reset.Play(r);
        EXPECT_EQ(play, c.play ? 1 : 0) << c.name;
        EXPECT_EQ(pass, c.play ? 0 : 1) << c.name;
        // The start is expected once in every case; the out-frame reset only in the cases that
        // play.
        EXPECT_EQ(started, 1) << c.name;
        EXPECT_EQ(resets, c.play ? 1 : 0) << c.name;
    }
}

TEST(PrizeRowArcherTest, HintSizeTriggers) {
    using Hint = SlotModule::ZazIvurez_ScatterEffectPlayer;
    EXPECT_STREQ(Hint::SizeTrigger(0), "Small");
    EXPECT_STREQ(Hint::SizeTrigger(1), "Middle");
    EXPECT_STREQ(Hint::SizeTrigger(2), "Long");
    // Three sizes exist, 0 to 2; an index past them gives a null pointer, which a caller has to
    // test before using it as a string.
    EXPECT_EQ(Hint::SizeTrigger(3), nullptr);
}

// The layer of five columns of three symbols; shown ranks: the engine's numbers 3 and 5.
class ZazIvurezOutFrameTest : public slot_test::SlotCoreFixture {
  protected:
    void Build() {
        SlotModule::SlotModule_SymbolIdentity wild;
        wild._Rank = SlotModule_SymbolRank::WildAll;
        parameter->_SymbolIdentities.push_back(wild);
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* layer = s.CreateObject("OutFrame");
            for (int k = 0; k < 5; ++k) {
                auto* column = platform::SceneObject::Create("Column" + std::to_string(k), layer->transform());
                for (int j = 0; j < 3; ++j) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(j), column->transform());
                    view->AddComponent<platform::Image>();
                    view->AddComponent<SlotModule_Symbol>();
                }
                // Nothing here fills the frame's reel list by hand. The columns, their symbols and
                // their order indices are in place before the frame is added, and a test asserts
                // that the list then holds 5 reels.
                column->AddComponent<SlotModule::ZazIvurez_OutFrame_Reel>()->_OrderIndex = k;
            }
            frame = layer->AddComponent<SlotModule::ZazIvurez_OutFrame>();
            frame->_SymbolRank = {Shown3, Shown5, SlotModule_SymbolRank::WildAll};
            frame->_Scheme = SlotModule::Scheme::Wild_Rand;
        });
        Step();
    }
    // Valid after Build() only, with k from 0 to 4; the column index is not range-checked.
    SlotModule_Symbol* At(int k, int j) { return frame->_OutFrameReel[static_cast<size_t>(k)]->SymbolAt(j); }
    // Looks at the red channel alone, so any shade below full brightness counts as dark.
    bool Dark(int k, int j) { return At(k, j)->GetComponent<platform::Image>()->color().r < 1.0f; }

    // Number n is bit n - 1: 3 gives 1 << 2 = 4 and 5 gives 1 << 4 = 16.
    static constexpr auto Shown3 = static_cast<SlotModule_SymbolRank>(1 << 2);
    static constexpr auto Shown5 = static_cast<SlotModule_SymbolRank>(1 << 4);
    GameProxy* game = nullptr;
    SlotModule::ZazIvurez_OutFrame* frame = nullptr;
};

TEST_F(ZazIvurezOutFrameTest, InitialKeepsWhatIsNotShown) {
    Build();
    ASSERT_EQ(frame->_OutFrameReel.size(), 5u);
    // The window holds King at this cell, and King is not among the frame's ranks, so Jack has to
    // survive the call.
    At(0, 1)->Rank(SlotModule_SymbolRank::Jack);
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> window(15, {SlotModule_SymbolRank::King, {}});
    window[0].Rank = Shown3;   // column 0, row 0
    window[14].Rank = Shown5;  // column 4, row 2
    frame->InitialOutFrame(window);
    EXPECT_EQ(At(0, 0)->Rank(), Shown3);
    EXPECT_EQ(At(4, 2)->Rank(), Shown5);
    EXPECT_EQ(At(0, 1)->Rank(), SlotModule_SymbolRank::Jack);
}

TEST_F(ZazIvurezOutFrameTest, ResetCopiesOnlyWildAll) {
    Build();
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->WindowSymbolAndAttachementRanks.assign(15, {SlotModule_SymbolRank::King, {}});
    // Index 4 is 1 * 3 + 1, column 1 row 1; index 5 is the cell below it. WildAll2 next to WildAll
    // shows that the two wild ranks are told apart.
    r->WindowSymbolAndAttachementRanks[4].Rank = SlotModule_SymbolRank::WildAll;
    r->WindowSymbolAndAttachementRanks[5].Rank = SlotModule_SymbolRank::WildAll2;
    frame->ResetRank(r);
    EXPECT_EQ(At(1, 1)->Rank(), SlotModule_SymbolRank::WildAll);
    EXPECT_NE(At(1, 2)->Rank(), SlotModule_SymbolRank::WildAll2);
}

TEST_F(ZazIvurezOutFrameTest, ChangeRankDarkness) {
    Build();
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        std::vector<int32_t> flagged;
        bool anyDark;
        std::vector<std::pair<int, int>> lit;
    };
    std::vector<int32_t> plain(15, 1);
    std::vector<int32_t> two = plain;
    // Index 1 is column 0 row 1, and index 8 is 2 * 3 + 2, column 2 row 2; the lit lists below
    // name the same cells.
    two[1] = 3;
    two[8] = 5;
    std::vector<int32_t> oneFlagged = two;
    const Case cases[] = {{"no shown rank: no darkness", plain, {}, false, {}},
                          {"both shown and flagged: both lit", two, {1, 8}, true, {{0, 1}, {2, 2}}},
                          {"one flagged: the other dark", oneFlagged, {1}, true, {{0, 1}}}};
    for (const auto& c : cases) {
        // The cases share one frame, so darkness left by the case before must not be counted in
        // this one.
        frame->BlackOutFrame(false);
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->WindowSymbolAndAttachementRanks.assign(15, {});
        SlotModule::SCRIPT_DATA_ST entry;
        std::vector<int32_t> scheme(15, 64);
        // A flagged cell holds 64 | 4 = 68, the others 64.
        for (int32_t cell : c.flagged) scheme[static_cast<size_t>(cell)] |= 4;
        entry.scheme = scheme;
        r->SCRIPT_DATA_ST.push_back(entry);
        // ChangeRank is given ids only, so the flags can reach it just through the current
        // response, which must be set first.
        game->SlotModule_Response(r);
        frame->ChangeRank(c.ids);
        int dark = 0;
        for (int k = 0; k < 5; ++k)
            for (int j = 0; j < 3; ++j) dark += Dark(k, j) ? 1 : 0;
        // With two lit cells 13 of 15 are dark, with one lit cell 14. The count catches cells that
        // are wrongly lit, the loop below those that are wrongly dark.
        EXPECT_EQ(dark, c.anyDark ? 15 - static_cast<int>(c.lit.size()) : 0) << c.name;
        for (auto [k, j] : c.lit) EXPECT_FALSE(Dark(k, j)) << c.name;
    }
    // After the last case cell (2, 2) is dark, yet it still holds its shown rank: darkness does
    // not stop the rank change.
    EXPECT_EQ(At(0, 1)->Rank(), Shown3);
    EXPECT_EQ(At(2, 2)->Rank(), Shown5);
}

}  // namespace
