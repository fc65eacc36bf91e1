/*
 * Checks the cell readings against tables of inputs, then drives a FireFrame in a small scene and
 * compares the letters of its active frames after each call. The fire-frame tests share a fixture
 * with three child objects and count thresholds of 1, 3 and 5. Within a test the steps build on
 * the frames that earlier steps left shown, so their order matters.
 */
#include "titles/choice_rows/dragon_jackpot/DragonJackpotCells.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "titles/choice_rows/dragon_jackpot/FireFrame.h"

using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;

namespace {

// Lets a case combine bits into a value that has no enumerator of its own.
Scheme CellsOf(int32_t bits) {
    return static_cast<Scheme>(bits);
}

}  // namespace

TEST(DragonJackpotCells, ExactAndAllBitsReadings) {
    const Scheme change = Scheme::Symbol_Change;
    const Scheme logo = CellsOf(static_cast<int32_t>(Scheme::Score) | static_cast<int32_t>(Scheme::Wild_Rand));
    struct Case {
        const char* name;
        std::vector<Scheme> scheme;
        std::vector<int32_t> changeCells;
        bool logoCell;
    };
    // In the second row the cell 32 | 1 differs from the flag and is left out, so only cells 0 and
    // 3 remain. In the third the two logo bits sit in different cells and must not be joined into
    // a match.
    const std::vector<Case> cases = {
        {"none", {Scheme::None, Scheme::Score}, {}, false},
        {"exact change only",
         {Scheme::Symbol_Change, CellsOf(32 | 1), Scheme::None, Scheme::Symbol_Change},
         {0, 3},
         false},
        {"logo needs both bits", {Scheme::Score, Scheme::Wild_Rand}, {}, false},
        {"logo with more bits", {CellsOf(1 | 4 | 64)}, {}, true},
        {"empty scheme", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DragonJackpotCells::Equal(c.scheme, change), c.changeCells);
        EXPECT_EQ(DragonJackpotCells::AnyHasAll(c.scheme, logo), c.logoCell);
    }
    // a logo scheme of None matches any cell
    EXPECT_TRUE(DragonJackpotCells::AnyHasAll({Scheme::None}, Scheme::None));
}

TEST(DragonJackpotCells, FishDragonsAndSecondEntryCodes) {
    EXPECT_EQ(DragonJackpotCells::FishBool(SlotModule_SymbolRank::Eight), "FishC");
    EXPECT_EQ(DragonJackpotCells::FishBool(SlotModule_SymbolRank::Nine), "FishB");
    EXPECT_EQ(DragonJackpotCells::FishBool(SlotModule_SymbolRank::Ten), "FishA");
    EXPECT_EQ(DragonJackpotCells::FishBool(SlotModule_SymbolRank::King), "");
    struct Case {
        int32_t code;
        const char* boolName;
        SlotModule_SymbolRank rank;
        int32_t color;
    };
    for (const Case& c :
         {Case{3, "DragonA", SlotModule_SymbolRank::King, 0}, Case{4, "DragonB", SlotModule_SymbolRank::Queen, 1},
          Case{5, "DragonC", SlotModule_SymbolRank::Jack, 2}}) {
        auto d = DragonJackpotCells::Dragon(c.code);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->BoolName, c.boolName);
        EXPECT_EQ(d->Rank, c.rank);
        EXPECT_EQ(d->Color, c.color);
    }
    // Codes outside 3 to 5 have no dragon.
    EXPECT_FALSE(DragonJackpotCells::Dragon(7));
    EXPECT_FALSE(DragonJackpotCells::Dragon(0));

    // The list grows step by step so that each check meets a different guard: a single entry, an
    // entry without symbols, then a cell past the three symbols or below zero.
    std::vector<SlotModule::SCRIPT_DATA_ST> entries(1);
    EXPECT_FALSE(DragonJackpotCells::SecondEntryCode(entries, 0));  // one entry only
    entries.emplace_back();
    EXPECT_FALSE(DragonJackpotCells::SecondEntryCode(entries, 0));  // no symbol list
    entries[1].symbol = std::vector<int32_t>{1, 5, 3};
    EXPECT_EQ(DragonJackpotCells::SecondEntryCode(entries, 1), 5);
    EXPECT_FALSE(DragonJackpotCells::SecondEntryCode(entries, 3));  // past the list
    EXPECT_FALSE(DragonJackpotCells::SecondEntryCode(entries, -1));
}

TEST(DragonJackpotCells, ScatterPauseFactorByCell) {
    struct Case {
        int32_t cell;
        bool skip;
        int32_t factor;
    };
    // The cells sit on both sides of the steps, such as 2 and 3 or 11 and 12. The last two cases
    // show that a skip gives 10 even for low cells.
    for (const Case& c :
         {Case{0, false, 2}, Case{2, false, 2}, Case{3, false, 4}, Case{7, false, 6}, Case{9, false, 8},
          Case{11, false, 8}, Case{12, false, 10}, Case{14, false, 10}, Case{0, true, 10}, Case{7, true, 10}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(DragonJackpotCells::ScatterFactor(c.cell, c.skip), c.factor);
    }
}

// ---- the fire frame ----

class FireFrameTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            auto* o = s.CreateObject("FireFrame");
            frame = o->AddComponent<FireFrame>();
            frame->FrameA = platform::SceneObject::Create("A", o->transform());
            frame->FrameB = platform::SceneObject::Create("B", o->transform());
            frame->FrameC = platform::SceneObject::Create("C", o->transform());
            // The counts at which frames A, B and C come on when counting locally.
            frame->_FireCount = {1, 3, 5};
        });
        Step();
    }
    // Letters come in the fixed order A, B, C whatever the order of activation, so "BC" also says
    // that A is hidden.
    std::string Shown() const {
        std::string out;
        if (frame->FrameA->activeSelf()) out += "A";
        if (frame->FrameB->activeSelf()) out += "B";
        if (frame->FrameC->activeSelf()) out += "C";
        return out;
    }
    FireFrame* frame = nullptr;
};

TEST_F(FireFrameTest, LocalValueBuildsTheFramesUpAndZeroHidesThem) {
    EXPECT_EQ(Shown(), "");  // value 0 at start
    // Counting up adds a frame at each threshold and keeps the earlier ones. The sixth call
    // repeats 5 and "ABC" because the value stops at the last threshold.
    const std::vector<std::pair<int32_t, std::string>> steps = {{1, "A"},  {2, "A"},   {3, "AB"},
                                                                {4, "AB"}, {5, "ABC"}, {5, "ABC"}};
    for (const auto& [value, shown] : steps) {
        frame->FrameLevelUp();
        EXPECT_EQ(frame->FireValue, value);
        EXPECT_EQ(Shown(), shown);
    }
    frame->FrameLevelZero();
    EXPECT_EQ(Shown(), "");
    // Going straight to the maximum from hidden frames shows C alone, unlike counting up to the
    // same value of 5.
    frame->FrameLevelMax();
    EXPECT_EQ(frame->FireValue, 5);
    EXPECT_EQ(Shown(), "C");
}

TEST_F(FireFrameTest, ServerLevelsAndAnswers) {
    // A level shows its own frame and leaves the others as they are: 2 gives B, the unknown level
    // 7 changes nothing, and 3 adds C beside B.
    frame->SetFrameLevel(2);
    EXPECT_EQ(Shown(), "B");
    frame->SetFrameLevel(7);
    EXPECT_EQ(Shown(), "B");
    frame->SetFrameLevel(3);
    EXPECT_EQ(Shown(), "BC");
    struct Case {
        const char* name;
        platform::Json answer;
        std::string shown;
    };
    // A missing or null gameSpecial and a missing spinData all hide the frames, whereas a value of
    // the wrong type leaves them alone.
    const std::vector<Case> cases = {
        {"level 1", {{"spinData", {{"gameSpecial", 1}}}}, "A"},
        {"no gameSpecial", {{"spinData", platform::Json::object()}}, ""},
        {"null gameSpecial", {{"spinData", {{"gameSpecial", nullptr}}}}, ""},
        {"no spinData", platform::Json::object(), ""},
        {"not a number keeps the frames", {{"spinData", {{"gameSpecial", "x"}}}}, "ABC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 0 clears what the last case left and levels 1 to 3 light all the frames, so an
        // expected "" proves hiding and "ABC" proves that nothing was touched.
        frame->SetFrameLevel(0);
        frame->SetFrameLevel(1);
        frame->SetFrameLevel(2);
        frame->SetFrameLevel(3);
        // Level 1 only adds A, so with all three frames lit the result would read "ABC" instead of
        // "A".
        if (c.shown == "A") frame->SetFrameLevel(0);  // the others start from all three shown
        frame->SpinDataSetFireFrame(c.answer);
        EXPECT_EQ(Shown(), c.shown);
    }
    frame->SetFrameLevel(0);
    // On reconnect the object holding gameSpecial is passed directly, without the spinData level
    // around it. A null one hides the B shown just before.
    frame->ReconnectSetFireFrame({{"gameSpecial", 2}});
    EXPECT_EQ(Shown(), "B");
    frame->ReconnectSetFireFrame(nullptr);
    EXPECT_EQ(Shown(), "");
}

TEST_F(FireFrameTest, ServerModeIgnoresLocalCounting) {
    // Set before the counting calls, which must then leave both the value and the frames alone.
    // The closing SetFrameLevel shows that levels given directly still work in this mode.
    frame->IsGetServerValue = true;
    frame->FrameLevelUp();
    frame->FrameLevelMax();
    frame->SettingFrameLevelUp();
    EXPECT_EQ(frame->FireValue, 0);
    EXPECT_EQ(Shown(), "");
    frame->SetFrameLevel(1);
    EXPECT_EQ(Shown(), "A");
}
