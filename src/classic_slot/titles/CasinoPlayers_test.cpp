// The Casino steps on a 5 x 3 window: the win sounds by thresholds, the cells of a right-starting line, the
// win step's line after line with a shared cell, its skip at the start, and the rank change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/ClassicSlotTestSupport.h"
#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/titles/CasinoPlayers.h"
#include "platform/audio/AudioClip.h"

namespace {

using ResponsePtr = std::shared_ptr<SlotsResponse>;

// The name is what the tests compare, read back through name() in the listeners.
std::shared_ptr<platform::AudioClip> CasinoTestClip(const char* name) { return platform::AudioClip::Create(name, 1.0f); }

// A paying line of rank Two. `count` is how many of `cells` pay, so {0, 3, 6, 9, 12} with count 3
// pays on 0, 3 and 6; with `left` false the count runs from the end of the list instead.
LinePayResult CasinoTestLine(int32_t index, std::vector<int32_t> cells, int32_t count, double prize, bool left = true) {
    LinePayResult l;
    l.IsLeftStart = left;
    l.LineIndex = index;
    l.PayLine.Indices = std::move(cells);
    l.PayPrize = {SymbolRank::Two, count, prize};
    return l;
}

class CasinoPlayersTest : public classic_test::ClassicMachineFixture {
  protected:
    // The three drawings are children of the object that carries both Casino steps, because each
    // step looks for its drawings there when it starts. They begin inactive, so a drawing found
    // active later was shown by a step. Three of them cover the LineIndex values 0 to 2 used
    // below.
    void Build() {
        BuildMachine(5, 3, {}, [this](platform::Scene& s) {
            platform::SceneObject* steps = s.CreateObject("Casino");
            for (int k = 0; k < 3; ++k) {
                platform::SceneObject* line = steps->CreateChild("Line" + std::to_string(k));
                line->AddComponent<Linelegacy>();
                line->SetActive(false);
            }
            pay = steps->AddComponent<CasinoPayResultsPlayer>();
            win = steps->AddComponent<CasinoWinPlayer>();
            // A named frame makes the win step use this template in place of the symbols' own win
            // effects.
            win->_frame = "Hint";
            ranks = s.CreateObject("Ranks")->AddComponent<ChangeRankToOthers>();
        });
        // One frame lets the steps start and take their drawings before a test calls Play.
        Step();
    }
    CasinoPayResultsPlayer* pay = nullptr;
    CasinoWinPlayer* win = nullptr;
    ChangeRankToOthers* ranks = nullptr;
};

TEST_F(CasinoPlayersTest, TheWinSoundIsTheLastThresholdTheWinReaches) {
    Build();
    pay->_defaultAudioClip = CasinoTestClip("Default");
    pay->_audios = {{2, CasinoTestClip("Two")}, {5, CasinoTestClip("Five")}, {10, CasinoTestClip("Ten")}};
    struct Case {
        double times;
        // A ratio of 6 passes 2 and 5 and stops at 10, giving Five; 1 stops at the first entry and
        // keeps the default. 10 and 2 sit exactly on a threshold and must count as reaching it.
        const char* clip;
    } cases[] = {{6, "Five"}, {1, "Default"}, {10, "Ten"}, {2, "Two"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        ResponsePtr r = Response("bcbcbcbcbcbcbcb", ProcessState::LinePayResults);
        r->Bet = 100;
        // The sound follows the server's total and not the line's prize: for the first case 600 /
        // 100 gives 6, while the prize of 50 below would give 0.5 and the default clip.
        r->ServerTotalScore = c.times * 100;
        r->LinePayResults = std::vector<LinePayResult>{CasinoTestLine(0, {0, 3, 6, 9, 12}, 3, 50)};
        std::string heard;
        int stops = 0;
        // The listeners capture this round's `heard` and `stops` by reference, so those of the
        // round before must go before the next Play.
        pay->_OnAudio.RemoveAllListeners();
        pay->_OnStop.RemoveAllListeners();
        pay->_OnAudio.AddListener([&](const std::shared_ptr<platform::AudioClip>& clip) { heard = clip->name(); });
        pay->_OnStop.AddListener([&](const ResponsePtr&) { ++stops; });
        pay->Play(r);
        Advance(1.0);
        EXPECT_EQ(heard, c.clip);
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(r->HasState(ProcessState::LinePayResults));
        // without a skip the pay step adds nothing
        EXPECT_EQ(r->CurrentScore, 0);
    }
    // the win step's sounds: a win of 2 bets reaches neither 3 nor 8
    win->_audioWithBet = {{3, CasinoTestClip("Three")}, {8, CasinoTestClip("Eight")}};
    // Two flags tell an event raised with a null clip from an event that was not raised at all.
    bool raised = false, none = false;
    win->_gettingPrizeAudio.AddListener([&](const std::shared_ptr<platform::AudioClip>& clip) {
        raised = true;
        none = clip == nullptr;
    });
    // 200 / 100 gives 2, below the first threshold of 3, so the empty starting clip is what gets
    // announced.
    win->PlayAudio(100, 200);
    EXPECT_TRUE(raised);
    EXPECT_TRUE(none);
}

TEST_F(CasinoPlayersTest, ASkipMidWayEndsTheShownLineAndSumsUpEveryPrize) {
    Build();
    ResponsePtr r = Response("bcbcbcbcbcbcbcb", ProcessState::Win);
    r->Bet = 100;
    r->LinePayResults = std::vector<LinePayResult>{CasinoTestLine(0, {0, 3, 6, 9, 12}, 3, 10),
                                                   CasinoTestLine(1, {1, 4, 7, 10, 13}, 3, 20),
                                                   CasinoTestLine(2, {2, 5, 8, 11, 14}, 3, 30)};
    // `announced` holds the prizes raised line by line, `skipped` the sums raised by a skip.
    std::vector<double> announced, skipped;
    int stops = 0;
    win->_gettingPrize.AddListener([&](double v) { announced.push_back(v); });
    win->_OnSkip.AddListener([&](double v) { skipped.push_back(v); });
    win->_OnStop.AddListener([&](const ResponsePtr&) { ++stops; });
    win->Play(r);
    Step();
    Advance(0.1);
    // the player skips while the first line is shown: the second line's prize goes to the summary unannounced
    machine->Skip(true);
    Advance(2.0);
    ASSERT_EQ(stops, 1);
    EXPECT_EQ(announced, (std::vector<double>{10}));
    // The summary is 10 + 20 + 30: it includes the line already announced, and the score rises by
    // that sum once, not by 60 on top of 10.
    EXPECT_EQ(skipped, (std::vector<double>{60}));
    EXPECT_EQ(r->CurrentScore, 60);
    for (const char* line : {"Casino/Line0", "Casino/Line1", "Casino/Line2"}) EXPECT_FALSE(Find(line)->activeSelf()) << line;
    // the pay step on a skip shows every paying line at once with the total, which it adds
    ResponsePtr p = Response("bcbcbcbcbcbcbcb", ProcessState::LinePayResults);
    // The machine's skip from above still stands, so the pay step takes its skip path without a
    // second call of Skip.
    p->LinePayResults = r->LinePayResults;
    // The pay step's listener writes to the same list, which would otherwise still hold the win
    // step's 60.
    skipped.clear();
    pay->_OnSkip.AddListener([&](double v) { skipped.push_back(v); });
    pay->Play(p);
    Step();
    // A middle line is already shown after one frame, which tells the all-at-once display from the
    // win step's line after line.
    EXPECT_TRUE(Find("Casino/Line1")->activeSelf());
    Advance(2.0);
    EXPECT_EQ(skipped, (std::vector<double>{60}));
    EXPECT_EQ(p->CurrentScore, 60);
    EXPECT_FALSE(p->HasState(ProcessState::LinePayResults));
}

// Counting from the end also reverses the order: 14 comes first. The second check pins that
// scatter cells precede line cells and that each result is cut to its count, so 9 and 6 drop out.
TEST_F(CasinoPlayersTest, ARightStartingLineCollectsItsLastCells) {
    EXPECT_EQ(CasinoCollectWinIdices({}, {CasinoTestLine(0, {10, 11, 12, 13, 14}, 3, 1, false)}),
              (std::vector<int32_t>{14, 13, 12}));
    ScatterPayResult s;
    s.ScatterSymbolIndices = {1, 5, 9};
    s.PayPrize = {SymbolRank::ScatterA, 2, 10};
    EXPECT_EQ(CasinoCollectWinIdices({s}, {CasinoTestLine(0, {0, 3, 6}, 2, 1)}), (std::vector<int32_t>{1, 5, 0, 3}));
}

TEST_F(CasinoPlayersTest, TheWinStepShowsLineAfterLineAndAddsEveryPrizeAtItsEnd) {
    Build();
    ResponsePtr r = Response("bcbcbcbcbcbcbcb", ProcessState::Win);
    r->Bet = 100;
    // lines 0 and 1 share cell 3
    r->LinePayResults = std::vector<LinePayResult>{CasinoTestLine(0, {0, 3, 6, 9, 12}, 3, 40),
                                                   CasinoTestLine(1, {1, 3, 7, 10, 13}, 3, 60)};
    std::vector<double> announced;
    int stops = 0;
    win->_gettingPrize.AddListener([&](double v) { announced.push_back(v); });
    win->_OnStop.AddListener([&](const ResponsePtr&) { ++stops; });
    win->Play(r);
    Step();
    // the first line's drawing is shown while its frames play, the second waits
    EXPECT_TRUE(Find("Casino/Line0")->activeSelf());
    EXPECT_FALSE(Find("Casino/Line1")->activeSelf());
    EXPECT_EQ(announced, (std::vector<double>{40}));
    // The prize of 40 is announced by now, but the score moves only when the step ends.
    EXPECT_EQ(r->CurrentScore, 0);
    // Long enough for the first line's frames to end and the second line to begin, but too short
    // for the whole step.
    Advance(0.6);
    EXPECT_FALSE(Find("Casino/Line0")->activeSelf());
    EXPECT_TRUE(Find("Casino/Line1")->activeSelf());
    EXPECT_EQ(announced, (std::vector<double>{40, 60}));
    Advance(2.0);
    ASSERT_EQ(stops, 1);
    // 40 + 60, added together at the end.
    EXPECT_EQ(r->CurrentScore, 100);
    EXPECT_FALSE(r->HasState(ProcessState::Win));
    EXPECT_FALSE(Find("Casino/Line1")->activeSelf());
}

TEST_F(CasinoPlayersTest, ASkipAtTheWinStepsStartEndsItAddingNothing) {
    Build();
    // The skip comes before Play, so the step meets it at its very start, unlike the skip midway
    // through a line above.
    machine->Skip(true);
    ResponsePtr r = Response("bcbcbcbcbcbcbcb", ProcessState::Win);
    r->LinePayResults = std::vector<LinePayResult>{CasinoTestLine(0, {0, 3, 6, 9, 12}, 3, 40)};
    int stops = 0;
    win->_OnStop.AddListener([&](const ResponsePtr&) { ++stops; });
    win->Play(r);
    Step();
    // The step still reports its stop, so a chain waiting on _OnStop goes on even though nothing
    // was paid.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(r->CurrentScore, 0);
    EXPECT_FALSE(Find("Casino/Line0")->activeSelf());
}

TEST_F(CasinoPlayersTest, TheRankChangeTurnsTheShownSymbolsOnlyAndPassesWithoutThem) {
    Build();
    // Only Seven has an entry; symbols of other ranks must stay as they are.
    ranks->_changeRankToOtherRank = {{SymbolRank::Seven, SymbolRank::King, 0}};
    int stops = 0, passes = 0;
    ranks->_OnStop.AddListener([&](const ResponsePtr&) { ++stops; });
    ranks->_OnPass.AddListener([&](const ResponsePtr&) { ++passes; });
    const auto window = machine->GetWindowSymbols();
    // With every shown symbol set to Two there is no Seven to change, so the first Play must pass,
    // and does so within the call, before any frame runs.
    for (Symbol* s : window) s->Rank(SymbolRank::Two);
    ranks->Play(Response("ccccccccccccccc", ProcessState{}));
    EXPECT_EQ(passes, 1);
    window[4]->Rank(SymbolRank::Seven);
    window[9]->Rank(SymbolRank::Seven);
    // The empty state shows that the step runs without a flag being set.
    ResponsePtr r = Response("ccccccccccccccc", ProcessState{});
    ranks->Play(r);
    Advance(1.5);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(window[4]->Rank(), SymbolRank::King);
    EXPECT_EQ(window[9]->Rank(), SymbolRank::King);
    EXPECT_EQ(window[0]->Rank(), SymbolRank::Two);
    // Cell 4 now shows King on the machine, while the response's own window still reads Two.
    EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[4].Rank, SymbolRank::Two);
}

}  // namespace
