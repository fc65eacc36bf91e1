// The pay steps of the older layer on a machine of classic reels: lines, scatters, all-ways and the
// whole-window wins, each step's announcements and what it adds to the spin's score.
#include <gtest/gtest.h>

#include "classic_slot/ClassicSlotTestSupport.h"
#include "classic_slot/results/AllWaysPlayers.h"
#include "classic_slot/results/KindResultPlayers.h"
#include "classic_slot/results/LinePayResultsPlayer.h"
#include "classic_slot/results/ScatterPayResultsPlayer.h"
#include "foundation/effects/Effect.h"

namespace {

using classic_test::ClassicMachineFixture;
using PayTestResponse = std::shared_ptr<SlotsResponse>;

// One letter for each cell of a window of five reels and three rows, counted down each reel in
// turn, so the same row one reel on is three cells further. Cells 0, 3, 6, 9 and 12 all hold 'b',
// which makes the top row a full line.
constexpr const char* kPayTestWindow = "bbbbcdbefbghbij";

// The rank is One whatever the window holds. The step takes only the length of the cell list from
// here; the symbols it lights come from the line object that BuildLines filled, so the two lists
// should agree.
LinePayResult PayTestLine(int32_t index, std::vector<int32_t> cells, int32_t count, double prize, bool left = true) {
    LinePayResult line;
    line.IsLeftStart = left;
    line.LineIndex = index;
    line.PayLine.Indices = std::move(cells);
    line.PayPrize = {SymbolRank::One, count, prize};
    return line;
}

// Puts the line, all-ways, scatter and whole-window steps on one machine and gathers their events
// in shared lists. A test plays one kind of step, so an entry in announced, skipped or stopped can
// only come from that step.
class ClassicPaySteps : public ClassicMachineFixture {
  protected:
    // The line step with its line objects over the given window cells (one line per list).
    void BuildLines(const std::vector<std::vector<int32_t>>& lines) {
        BuildMachine(5, 3, {}, [this, lines](platform::Scene& s) {
            auto* object = s.CreateObject("Lines");
            for (size_t k = 0; k < lines.size(); ++k) {
                auto* line = object->CreateChild("Line" + std::to_string(k));
                // Lines start hidden, as the step expects: it ends only when no line object is
                // active, so one left on with no effect to hide it would hold the step open.
                line->SetActive(false);
                line->AddComponent<Linelegacy>();
            }
            // Added after its line children, so they are there to be collected by Awake in the
            // order of the lists, and list k becomes LineIndex k.
            linePay = object->AddComponent<LinePayResultsPlayer>();
            auto* ways = s.CreateObject("Ways");
            auto* frame = ways->CreateChild("Frame");
            frame->SetActive(false);
            frame->AddComponent<Linelegacy>();
            allWays = ways->AddComponent<AllWaysPayResultsPlayer>();
            scatter = s.CreateObject("Scatter")->AddComponent<ScatterPayResultsPlayer>();
            allKind = s.CreateObject("AllKind")->AddComponent<AllOfAKindPayResultPlayer>();
        });
        // The window's symbols can be fetched only once the machine is built, so the line objects
        // get theirs in this second pass.
        const auto window = machine->GetWindowSymbols();
        for (size_t k = 0; k < lines.size(); ++k) {
            std::vector<platform::Ref<Symbol>> symbols;
            for (int32_t cell : lines[k]) symbols.emplace_back(window[static_cast<size_t>(cell)]);
            linePay->_Lines[k]->SetSymbols(std::move(symbols));
        }
        // The all-ways frame holds the whole window in cell order, so a place on it is the same
        // number as a window cell.
        std::vector<platform::Ref<Symbol>> all(window.begin(), window.end());
        allWays->_Lines[0]->SetSymbols(std::move(all));
        for (DoubleEvent* e : {&linePay->_OnLineWinPrize, &allWays->_OnLineWinPrize, &scatter->_OnScatterWinPrize,
                               &allKind->_OnWinPrize})
            e->AddListener([this](double p) { announced.push_back(p); });
        for (DoubleEvent* e : {&linePay->_OnSkip, &allWays->_OnSkip})
            e->AddListener([this](double p) { skipped.push_back(p); });
        for (SlotsResponseEvent* e : {&linePay->_OnStop, &allWays->_OnStop, &scatter->_OnStop, &allKind->_OnStop})
            e->AddListener([this](const PayTestResponse&) { ++stopped; });
    }
    // The number of cell effects out of the pool (on the machine's symbols).
    int32_t LiveEffects() const {
        return static_cast<int32_t>(machine->sceneObject()->GetComponentsInChildren<AnimationEffect>().size());
    }
    platform::Ref<LinePayResultsPlayer> linePay;
    platform::Ref<AllWaysPayResultsPlayer> allWays;
    platform::Ref<ScatterPayResultsPlayer> scatter;
    platform::Ref<AllOfAKindPayResultPlayer> allKind;
    std::vector<double> announced, skipped;
    int stopped = 0;
};

// The two cases share the same results and differ only in the machine's skip, which decides
// whether prizes come singly through _OnLineWinPrize or as one total through _OnSkip.
TEST_F(ClassicPaySteps, LinesShowOneByOneOrAllAtOnceAfterASkip) {
    struct Case {
        const char* name;
        bool skip;
        std::vector<double> announced;
        std::vector<double> skipped;
    } cases[] = {
        {"one by one, a prize below 1 passed over, a line without its object skipped", false, {30, 10}, {}},
        {"a skip shows them all at once with one total", true, {}, {42.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // BuildLines makes new steps for each case, but these lists belong to the fixture and
        // would carry the last case's entries over.
        announced.clear();
        skipped.clear();
        stopped = 0;
        BuildLines({{0, 3, 6, 9, 12}, {0, 4, 8, 10, 12}});
        machine->Skip(c.skip);
        auto response = Response(kPayTestWindow, ProcessState::LinePayResults);
        response->LinePayResults = std::vector<LinePayResult>{
            PayTestLine(0, {0, 3, 6, 9, 12}, 5, 30), PayTestLine(1, {0, 4, 8, 10, 12}, 3, 10, false),
            PayTestLine(1, {0, 4, 8, 10, 12}, 3, 0.5), PayTestLine(7, {0, 3, 6}, 3, 2)};
        response->CurrentScore = 0;
        linePay->Play(response);
        // the prizes count at the step's start
        EXPECT_DOUBLE_EQ(response->CurrentScore, 42.5);
        ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }));
        EXPECT_EQ(announced, c.announced);
        EXPECT_EQ(skipped, c.skipped);
        // The flag must be gone and the lines hidden in both cases, since the skip show turns
        // lines on as well.
        EXPECT_FALSE(response->HasState(ProcessState::LinePayResults));
        for (const auto& line : linePay->_Lines) EXPECT_FALSE(line->sceneObject()->activeSelf());
    }
}

// Asks LineSymbols directly, without playing the step, so only the choice and order of symbols is
// tested.
TEST_F(ClassicPaySteps, ALineResultTakesItsSymbolsFromTheLeftOrTheRightAndStopsAtTheLinesEnd) {
    BuildLines({{0, 3, 6, 9, 12}});
    const auto window = machine->GetWindowSymbols();
    struct Case {
        bool left;
        int32_t count;
        // A right start lists its symbols from the line's end inwards, hence 12, 9, 6, and a count
        // of 9 on a line of five cells gives just the five.
        std::vector<int32_t> cells;
    } cases[] = {{true, 3, {0, 3, 6}}, {false, 3, {12, 9, 6}}, {true, 9, {0, 3, 6, 9, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<Symbol*> expected;
        for (int32_t cell : c.cells) expected.push_back(window[static_cast<size_t>(cell)]);
        EXPECT_EQ(linePay->LineSymbols(PayTestLine(0, {0, 3, 6, 9, 12}, c.count, 5, c.left)), expected);
    }
    EXPECT_TRUE(linePay->LineSymbols(PayTestLine(4, {0, 3, 6}, 3, 5)).empty());
}

// The score must reach 200 in every case, whether or not the prize is announced. Only a skip
// together with line wins silences the announcement, because the line step then plays the scatter
// hits itself.
TEST_F(ClassicPaySteps, ScatterPrizesAddUpAndASkipWithLineWinsCountsThemUnshown) {
    struct Case {
        const char* name;
        bool skip;
        bool lines;  // line results present (with one win), else none
        bool ways;   // all-ways results with one win
        std::vector<double> announced;
    } cases[] = {
        {"a paying result and one of 0", false, false, false, {200}},
        {"a skip with line wins", true, true, false, {}},
        {"a skip with an empty line list and all-ways wins", true, false, true, {200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        announced.clear();
        stopped = 0;
        BuildLines({});
        machine->Skip(c.skip);
        auto response = Response(kPayTestWindow, ProcessState::ScatterPayResults);
        ScatterPayResult paying{{SymbolRank::ScatterA, 3, 200}, {0, 7, 99, 14}};  // a cell outside the window
        ScatterPayResult nothing{{SymbolRank::ScatterA, 2, 0}, {1, 2}};
        response->ScatterPayResults = std::vector<ScatterPayResult>{paying, nothing};
        // The list is present but empty unless a case fills it, so the third case shows that an
        // empty list does not count as line wins and that all-ways wins do not silence the scatter
        // prize.
        response->LinePayResults = std::vector<LinePayResult>{};
        if (c.lines) response->LinePayResults->push_back(PayTestLine(0, {0, 3, 6}, 3, 5));
        if (c.ways) response->AllWaysPayResults = std::vector<AllWaysPayResult>{{{SymbolRank::One, 3, 1}, 2, {0}}};
        scatter->Play(response);
        ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }));
        EXPECT_EQ(announced, c.announced);
        EXPECT_DOUBLE_EQ(response->CurrentScore, 200);
        EXPECT_FALSE(response->HasState(ProcessState::ScatterPayResults));
    }
}

// Each prize is multiplied by its ways: 10 times 3 is 30 and 5 times 2 is 10, announced one by one
// and adding up to 40.
TEST_F(ClassicPaySteps, AllWaysPrizesMultiplyByTheirWaysAndCountBeforeTheFirstEffect) {
    BuildLines({});
    // The all-ways step is played under the LinePayResults flag here, not under one of its own.
    auto response = Response(kPayTestWindow, ProcessState::LinePayResults);
    // Cell 77 lies outside the fifteen cells; the second win is still paid in full.
    response->AllWaysPayResults = std::vector<AllWaysPayResult>{{{SymbolRank::One, 3, 10}, 3, {0, 3, 6}},
                                                                {{SymbolRank::One, 3, 5}, 2, {0, 4, 77}}};
    allWays->Play(response);
    // Read before any frame has passed, so the whole sum must be added during Play itself.
    EXPECT_DOUBLE_EQ(response->CurrentScore, 40);
    EXPECT_TRUE(allWays->_Lines[0]->sceneObject()->activeSelf());
    ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }));
    EXPECT_EQ(announced, (std::vector<double>{30, 10}));
    EXPECT_FALSE(allWays->_Lines[0]->sceneObject()->activeSelf());
}

// Three wins in a row on the same step, with stopped never reset, so the expected counts run 1, 2,
// 3.
TEST_F(ClassicPaySteps, AWholeWindowWinEndsWithItsEffectsWhenNoCardIsAskedForAndWaitsForTheCardOtherwise) {
    BuildLines({});
    auto response = Response(kPayTestWindow, ProcessState::AllOfAKindResult);
    response->AllOfAKindPayResult = AllOfAKindPayResult{{SymbolRank::One, 500, "key"}};
    allKind->Play(response);
    // Five reels of three rows give one effect on each of the 15 cells.
    EXPECT_EQ(LiveEffects(), 15);
    ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }, 2));
    EXPECT_DOUBLE_EQ(response->CurrentScore, 500);
    EXPECT_EQ(announced, (std::vector<double>{500}));

    // with a card: the step holds until the card's end calls Stop
    int cards = 0;
    // From here on something listens for the card, so the effects' end alone no longer finishes
    // the step.
    allKind->_OnAllOfKindEffect.AddListener([&](const PayTestResponse&) { ++cards; });
    auto second = Response(kPayTestWindow, ProcessState::AllOfAKindResult);
    // The same win again, so the listener is the only difference from the first run.
    second->AllOfAKindPayResult = response->AllOfAKindPayResult;
    allKind->Play(second);
    EXPECT_EQ(cards, 1);
    Advance(2);
    // The first run ended within the same span of 2, so a count still at 1 shows that the step is
    // waiting for Stop and not for its effects.
    EXPECT_EQ(stopped, 1);
    allKind->Stop();
    ASSERT_TRUE(AdvanceUntil([&] { return stopped == 2; }, 1));

    // no win (rank 0): it ends at once
    auto none = Response(kPayTestWindow, ProcessState::AllOfAKindResult);
    // A default result has rank 0, which is no win: one step of the machine is enough to end it,
    // without a call to Stop although the card listener is still there.
    none->AllOfAKindPayResult = AllOfAKindPayResult{};
    allKind->Play(none);
    Step();
    EXPECT_EQ(stopped, 3);
}

}  // namespace
