/*
 * Drives the players that show a spin's wins on a window of 15 cells, and the gathering of the
 * cells they light. The player tests build a scene, attach listeners, hand a result to Play and
 * then move frames or time forward until a stop or pass event arrives. They check the win booked
 * into CurrentScore, the cells whose effects play and the event that ends the show. The result is
 * held by shared pointer, so what Play books is read back through the test's own pointer. Cells
 * are numbered reel by reel with three rows to a reel, so cell 7 is row 1 of reel 2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "slot/core/Line.h"
#include "slot/present/PresentTestSupport.h"
#include "slot/present/effects/SymbolGroupEffectPlayer.h"
#include "slot/present/pay/EntireLinePayResultPlayer.h"
#include "slot/present/pay/LineOnlyPayResultsPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayCells.h"
#include "slot/present/pay/ScatterPayResultsPlayer.h"
#include "slot/present/win/LinePayResultsAndWinPlayer.h"

namespace {

using namespace present_test;
using SlotModule::GroupPlayerType;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// Builds a line win of rank bit 0 that also carries its own line number. The number matters
// wherever a player looks up a line object, because it need not match the win's place in the
// result list.
SlotModule::SlotModule_LinePayResult PayPlayersLine(int32_t index, std::vector<int32_t> cells, double prize) {
    auto l = present_test::Line(Bit(0), std::move(cells), prize);
    l.LineIndex = index;
    return l;
}

class PayPlayersTest : public PresentFixture {
  protected:
    // A window of rank bit 0 with scatters on cells 0 and 7.
    void ScatterWindow() {
        // Fifteen cells are five reels of three rows; cell 0 lies on reel 0 and cell 7 on reel 2,
        // so the two scatters never share a reel.
        std::vector<Rank> cells(15, Bit(0));
        cells[0] = cells[7] = Rank::ScatterA;
        Window(cells);
    }
    // Line objects 0..4 under `node`, hidden.
    void AddLines(platform::SceneObject& node) {
        // The tests call this before they add the player component to the same node, and later
        // read the lines back through the player's _Lines, which no test fills itself. Five lines
        // cover every LineIndex used here, the highest being 4.
        for (int k = 0; k < 5; ++k) {
            auto* o = node.CreateChild("Line" + std::to_string(k));
            o->AddComponent<::Line>()->_Index = k;
            o->SetActive(false);
        }
    }
    // Takes the flag by reference, since a listener sets it while the frames run; a copy would
    // never change. The frame limit turns a show that never ends into a failed expectation instead
    // of a hang, and a flag that is already set returns true without running a frame.
    bool RunUntil(const bool& done, int frames = 600) {
        for (int f = 0; f < frames && !done; ++f) {
            EndAll();
        }
        return done;
    }
};

// Cells are compared in order as well as in content: a cell keeps the place where it was first
// met. Lines {0, 3, 6}, {0, 4, 8} and {1, 2} therefore give 0, 3, 6, 4, 8, 1, 2, with the second 0
// dropped. When features are gathered too, their scatter cells 0 and 7 come first.
TEST_F(PayPlayersTest, GatheringTakesDistinctCellsScattersOnlyAndSumsPrizes) {
    Build();
    ScatterWindow();
    struct Case {
        const char* name;
        GroupPlayerType types;
        bool paidOnly;
        std::vector<int32_t> cells, lines;
        double total;
        int32_t highest;
    };
    // The value 6 selects line and feature results together, as the rows using it show: the total
    // becomes 5 + 7 + 0 from the lines plus 3 from the feature, which is 15.
    const auto both = static_cast<GroupPlayerType>(6);
    const Case cases[] = {
        {"lines share a cell once", GroupPlayerType::LineResult, false, {0, 3, 6, 4, 8, 1, 2}, {0, 1, 2}, 12, 3},
        {"feature cells that are scatters", GroupPlayerType::FeatureResult, false, {0, 7}, {}, 3, 0},
        {"both: a scatter on a line once", both, false, {0, 7, 3, 6, 4, 8, 1, 2}, {0, 1, 2}, 15, 3},
        {"paid lines only", both, true, {0, 7, 3, 6, 4, 8}, {0, 1}, 15, 3},
    };
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // The line of prize 0 tells the last two rows apart. With paidOnly its cells 1 and 2 and its
    // index disappear, while the total stays at 15 because it added nothing.
    r->LinePayResults = {PayPlayersLine(0, {0, 3, 6}, 5), PayPlayersLine(1, {0, 4, 8}, 7),
                         PayPlayersLine(2, {1, 2}, 0)};
    // cell 9 is no scatter; the fourth position lies past the feature's ranks
    auto feature = Feature(Rank::ScatterA, {0, 7, 9}, 3);
    feature.Position.push_back(12);
    r->FeatureGameResult = {feature};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group =
            SlotModule::GatherPayCells(*r, c.types, Rank::ScatterA, SlotModule::PayWindowSymbols(), c.paidOnly);
        EXPECT_EQ(group.cells, c.cells);
        EXPECT_EQ(group.lines, c.lines);
        EXPECT_EQ(group.total, c.total);
        // The highest count is the length of the longest gathered line, 3 here. Feature cells do
        // not enter it, so the feature-only row expects 0 although two cells were gathered.
        EXPECT_EQ(group.highestWinCount, c.highest);
    }
}

// A line counts as full when it has at least as many cells as the window has columns. Kinds 1 and
// 254 make the player pass even on a full line, whereas 0 and 255 let it show, so both ends of the
// range are pinned down.
TEST_F(PayPlayersTest, EntireLineShowsOnlyFullWidthLinesWithoutAnAllPlateResult) {
    SlotModule::EntireLinePayResultPlayer* player = nullptr;
    Build([&](platform::Scene& s) {
        player = s.CreateObject("Entire")->AddComponent<SlotModule::EntireLinePayResultPlayer>();
        player->_EffectRoot = root.get();
    });
    FillWindow(Bit(0));
    struct Case {
        const char* name;
        std::vector<std::vector<int32_t>> lines;
        int32_t kind;
        std::vector<int32_t> cells;  // empty: passes
    };
    // In the second row the lines share cells 3 and 9, so ten positions shrink to eight cells: the
    // first line's five, then 1, 7 and 13.
    const Case cases[] = {
        {"a line of four on five columns", {{0, 3, 6, 9}}, 0, {}},
        {"two full lines share cells once", {{0, 3, 6, 9, 12}, {1, 3, 7, 9, 13}}, 0, {0, 3, 6, 9, 12, 1, 7, 13}},
        {"a count above the columns is shown", {{0, 3, 6, 9, 12, 14}}, 255, {0, 3, 6, 9, 12, 14}},
        {"an all-plate result passes", {{0, 3, 6, 9, 12}}, 1, {}},
        {"the last all-plate kind passes", {{0, 3, 6, 9, 12}}, 254, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        for (const auto& cells : c.lines) r->LinePayResults.push_back(present_test::Line(Bit(0), cells));
        r->KindOfKindResult.KindID = c.kind;
        bool stopped = false, passed = false;
        // One player serves all rows, and each row's listeners capture locals of that loop pass.
        // They are removed before the next play, or they would write to variables that no longer
        // exist.
        player->_OnStop.RemoveAllListeners();
        player->_OnPass.RemoveAllListeners();
        player->_OnStop.AddListener([&](const Response&) { stopped = true; });
        player->_OnPass.AddListener([&](const Response&) { passed = true; });
        // Emptied by hand so that the comparison below sees only the cells of this play, not those
        // of the row before.
        player->_symbolsPosList.clear();
        player->Play(r);
        Step(2);
        if (c.cells.empty()) {
            EXPECT_TRUE(passed);
            continue;
        }
        EXPECT_EQ(player->_symbolsPosList, c.cells);
        EXPECT_EQ(Playing().size(), c.cells.size());
        bool done = false;
        // Attached only after the effects were seen playing. A stop raised before this point never
        // sets done, so a show that ended too early fails the wait below.
        player->_OnStop.AddListener([&](const Response&) { done = true; });
        // no card in this scene: the show ends with its cell effects
        EXPECT_TRUE(RunUntil(done));
        EXPECT_TRUE(stopped);
    }
}

// Line wins whose sum a double no longer counts in whole units (beyond 2^53) are no result to show: each
// line player passes the result on unshown, with the round's win as it was.
TEST_F(PayPlayersTest, LineWinsThatDoNotFitTheRoundsWinPassTheResultOnUnshown) {
    SlotModule::LineOnlyPayResultsPlayer* lineOnly = nullptr;
    SlotModule::LinePayResultsPlayer* lines = nullptr;
    SlotModule::LinePayResultsAndWinPlayer* linesAndWin = nullptr;
    Build([&](platform::Scene& s) {
        auto* o = s.CreateObject("LineOnly");
        AddLines(*o);
        lineOnly = o->AddComponent<SlotModule::LineOnlyPayResultsPlayer>();
        lines = s.CreateObject("Lines")->AddComponent<SlotModule::LinePayResultsPlayer>();
        lines->_EffectRoot = root.get();
        linesAndWin = s.CreateObject("LinesAndWin")->AddComponent<SlotModule::LinePayResultsAndWinPlayer>();
        // This player chooses what it gathers by type; restricted to line results, it meets the
        // same input as the two line players.
        linesAndWin->_GroupPlayerType = GroupPlayerType::LineResult;
        linesAndWin->_NoHitLineRoot = root.get();
    });
    FillWindow(Bit(0));
    struct Case {
        const char* name;
        // The three players share no type the loop could use, so each row wraps the call in a
        // function and points at that player's own events. The rows are filled after Build,
        // because the components do not exist before it.
        std::function<void(Response)> play;
        SlotModule::SlotModule_SlotsResponseEvent* pass;
        SlotModule::SlotModule_SlotsResponseEvent* stop;
    };
    const Case cases[] = {
        {"the line-only player", [&](Response r) { lineOnly->Play(r); }, &lineOnly->_OnPass, &lineOnly->_OnStop},
        {"the line player", [&](Response r) { lines->Play(r); }, &lines->_OnPass, &lines->_OnStop},
        {"the lines-and-win player", [&](Response r) { linesAndWin->Play(r); }, &linesAndWin->_OnPass,
         &linesAndWin->_OnStop},
    };
    for (const Case& c : cases) {
        // 2^53 is about 9.007e15. With nothing held, 6e15 + 6e15 = 1.2e16 is too large although
        // either line alone would fit. With 8e15 held, a single line of 2e15 reaches 1e16, so the
        // win already booked has to be part of the check.
        for (const double held : {0.0, 8e15}) {
            SCOPED_TRACE(std::string(c.name) + (held > 0 ? ", a round's win near the end" : ", two huge lines"));
            auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
            r->CurrentScore = held;
            r->LinePayResults = held > 0 ? std::vector{PayPlayersLine(0, {0, 3, 6}, 2e15)}
                                         : std::vector{PayPlayersLine(0, {0, 3, 6}, 6e15),
                                                       PayPlayersLine(1, {1, 4, 7}, 6e15)};
            bool passed = false, stopped = false;
            c.pass->RemoveAllListeners();
            c.stop->RemoveAllListeners();
            c.pass->AddListener([&](const Response&) { passed = true; });
            c.stop->AddListener([&](const Response&) { stopped = true; });
            c.play(r);
            Step(2);
            EXPECT_TRUE(passed);
            EXPECT_FALSE(stopped);
            // The score must be exactly what was held before. A player that added the first line
            // before finding that the second does not fit would leave 6e15 here.
            EXPECT_DOUBLE_EQ(r->CurrentScore, held);
            EXPECT_TRUE(Playing().empty());
        }
    }
}

// A show of three lines is ended in two ways: by the line of prize 0 in the middle, or by
// StopAllEffect while the first line is up. Both must raise the stop event and leave every line
// object hidden.
TEST_F(PayPlayersTest, LineOnlyShowEndsWithAZeroPrizeLineAndAfterAnEarlySkip) {
    SlotModule::LineOnlyPayResultsPlayer* player = nullptr;
    Build([&](platform::Scene& s) {
        auto* o = s.CreateObject("LineOnly");
        AddLines(*o);
        player = o->AddComponent<SlotModule::LineOnlyPayResultsPlayer>();
        // The two times fix how far each run has to advance. Two showings with the gap between
        // them take 1.5 + 0.5 + 1.5 = 3.5 seconds, just inside the 3.6 below; one showing and its
        // gap take 2.0, inside 2.2.
        player->ShowLineTime = 1.5f;
        player->DelayTime = 0.5f;
    });
    FillWindow(Bit(0));
    for (bool skipEarly : {false, true}) {
        SCOPED_TRACE(skipEarly ? "StopAllEffect after the first line" : "a line of prize 0");
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->LinePayResults = {PayPlayersLine(0, {0, 3, 6}, 5), PayPlayersLine(1, {1, 4, 7}, 0),
                             PayPlayersLine(2, {2, 5, 8}, 7)};
        std::vector<int32_t> audio;
        bool stopped = false;
        player->_OnPlayLineAudio.RemoveAllListeners();
        player->_OnStop.RemoveAllListeners();
        player->_OnPlayLineAudio.AddListener([&](int32_t n) { audio.push_back(n); });
        player->_OnStop.AddListener([&](const Response&) { stopped = true; });
        player->Play(r);
        // The whole sum 5 + 0 + 7 is booked as soon as Play returns, before any time has passed.
        // Ending the show early therefore costs the round nothing.
        EXPECT_DOUBLE_EQ(r->CurrentScore, 12);
        EXPECT_TRUE(player->_Lines[0]->sceneObject()->activeSelf());
        if (skipEarly) player->StopAllEffect();
        Advance(skipEarly ? 2.2 : 3.6);
        EXPECT_TRUE(stopped);
        // Three lines were given but at most two audio calls are expected, since the show does not
        // go on past the prize-0 line. After the early skip only the first call remains.
        EXPECT_EQ(audio, skipEarly ? std::vector<int32_t>({0}) : std::vector<int32_t>({0, 1}));
        for (const auto& line : player->_Lines) EXPECT_FALSE(line->sceneObject()->activeSelf());
    }
}

// Booking and showing are separate: a row may expect no effects at all and still expect its prize
// in CurrentScore.
TEST_F(PayPlayersTest, ScatterShowBooksFeaturePrizesEvenWhenItShowsNothing) {
    SlotModule::ScatterPayResultsPlayer* player = nullptr;
    Build([&](platform::Scene& s) {
        player = s.CreateObject("Scatter")->AddComponent<SlotModule::ScatterPayResultsPlayer>();
        player->_EffectRoot = root.get();
    });
    // the hit effects are the win effects' templates here
    for (auto& identity : parameter->_SymbolIdentities) identity._HitEffectName = identity._WinEffectName;
    ScatterWindow();
    struct Case {
        const char* name;
        bool skip, lineWin, disregard;
        double prize;
        size_t effects;
    };
    // The feature names cells 0, 7 and 9, of which only 0 and 7 hold a scatter. That gives two
    // effects by default and three once _disregardRank drops the rank check.
    const Case cases[] = {
        {"scatter cells only", false, false, false, 4, 2},
        {"every cell with its own effect", false, false, true, 4, 3},
        {"a skipped spin with a line win", true, true, false, 4, 0},
        {"a prize of 0 is not shown", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine->Skip(c.skip);
        player->_disregardRank = c.disregard;
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->FeatureGameResult = {Feature(Rank::ScatterA, {0, 7, 9}, c.prize)};
        if (c.lineWin) r->LinePayResults = {present_test::Line(Bit(0), {1, 4, 7})};
        bool stopped = false;
        player->_OnStop.RemoveAllListeners();
        player->_OnStop.AddListener([&](const Response&) { stopped = true; });
        player->Play(r);
        Step();
        EXPECT_EQ(Playing().size(), c.effects);
        // In the rows without effects the stop may already have come during the single step above;
        // RunUntil then returns true at once.
        EXPECT_TRUE(RunUntil(stopped));
        EXPECT_DOUBLE_EQ(r->CurrentScore, c.prize);
    }
    machine->Skip(false);
}

// Follows one paid line through its framing: win effects start, the line and its frames appear,
// and ending the frames alone must take the line down again.
TEST_F(PayPlayersTest, LineAndWinPlayerBooksPaidLinesAndFramesThemOneByOne) {
    SlotModule::LinePayResultsAndWinPlayer* player = nullptr;
    platform::Transform* frames = nullptr;
    platform::Transform* hit = nullptr;
    Build([&](platform::Scene& s) {
        auto* o = s.CreateObject("LineAndWin");
        AddLines(*o);
        player = o->AddComponent<SlotModule::LinePayResultsAndWinPlayer>();
        // Lines and features are both gathered, so both can add to the booked win.
        player->_GroupPlayerType = static_cast<GroupPlayerType>(6);
        player->_NeedShowLine = true;
        player->_FrameEffectName = "other";
        player->_NoHitLineRoot = root.get();
        hit = s.CreateObject("Hit")->transform();
        frames = s.CreateObject("Frames")->transform();
        player->_HitLineRoot = hit;
        player->_FrameEffectRoot = frames;
    });
    FillWindow(Bit(0));
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->LinePayResults = {PayPlayersLine(0, {0, 3, 6}, 5), PayPlayersLine(1, {1, 4, 7}, 0)};
    // a feature of 3 without a scatter in the window: its prize counts, its cells do not
    r->FeatureGameResult = {Feature(Rank::ScatterA, {2, 5}, 3)};
    bool stopped = false;
    player->_OnStop.AddListener([&](const Response&) { stopped = true; });
    player->Play(r);
    EXPECT_DOUBLE_EQ(r->CurrentScore, 8);
    EXPECT_EQ(player->_symbolsPosList, (std::vector<int32_t>{0, 3, 6}));
    EXPECT_EQ(player->_ShowLines, std::vector<int32_t>{0});
    Step(3);
    // the line is framed: its three win effects lifted to the hit layer, its line shown
    EXPECT_EQ(PlayingNames(hit).size(), 3u);
    EXPECT_EQ(PlayingNames(frames).size(), 3u);
    EXPECT_TRUE(player->_Lines[0]->sceneObject()->activeSelf());
    // Ends only the effects under the frame root. The line goes dark and its win effects leave the
    // hit layer on that signal alone, before the win effects themselves have ended.
    EndAll(frames);
    EXPECT_FALSE(player->_Lines[0]->sceneObject()->activeSelf());
    EXPECT_EQ(PlayingNames(hit).size(), 0u);
    EndAll();
    for (int f = 0; f < 10 && !stopped; ++f) Step();
    EXPECT_TRUE(stopped);
}

// The shown group repeats as a whole. Each PlayEffect call marks one round of effects, so counting
// the calls shows both the repeat and the extra show after a skip.
TEST_F(PayPlayersTest, GroupPlayerCyclesWithLinesLitAndSkipsWithOneMoreShow) {
    SlotModule::SymbolGroupEffectPlayer* player = nullptr;
    Build([&](platform::Scene& s) {
        auto* o = s.CreateObject("Group");
        AddLines(*o);
        player = o->AddComponent<SlotModule::SymbolGroupEffectPlayer>();
        player->_EffectPlayerType = SlotModule::EffectPlayerType::WinEffect;
        player->_NeedShowLine = true;
        player->EffectTimes = 3;
        player->_EffectRoot = root.get();
    });
    FillWindow(Bit(0));
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // Line indexes 2 and 4 sit at places 0 and 1 of the list. The checks on _Lines[2] and
    // _Lines[4] thus prove that lines are lit by LineIndex and not by list position. Three and
    // five cells with cell 3 in common leave seven effects.
    r->LinePayResults = {PayPlayersLine(2, {0, 3, 6}, 5), PayPlayersLine(4, {1, 3, 7, 9, 12}, 6)};
    int cycles = 0;
    std::vector<double> skips;
    bool stopped = false;
    player->PlayEffect.AddListener([&](const Response&) { ++cycles; });
    player->_OnSkip.AddListener([&](double v) { skips.push_back(v); });
    player->_OnStop.AddListener([&](const Response&) { stopped = true; });
    player->Play(r);
    Step(2);
    EXPECT_EQ(Playing().size(), 7u);  // cell 3 is on both lines
    EXPECT_TRUE(player->_Lines[2]->sceneObject()->activeSelf());
    EXPECT_TRUE(player->_Lines[4]->sceneObject()->activeSelf());
    // Ending all effects of the first round lets the second begin on the next step, so the count
    // reaches 2 before the skip.
    EndAll();
    Step();
    EXPECT_EQ(cycles, 2);
    // a skip now: the cycles end and the group plays once more, all at once, reporting the total
    machine->Skip(true);
    player->StopAllEffect();
    Step(2);
    // The skip reports the group's total once, 5 + 6 = 11; a second report would make the vector
    // longer and fail.
    EXPECT_EQ(skips, std::vector<double>{11});
    EXPECT_EQ(cycles, 3);
    for (int f = 0; f < 10 && !stopped; ++f) EndAll();
    EXPECT_TRUE(stopped);
    machine->Skip(false);
}

}  // namespace
