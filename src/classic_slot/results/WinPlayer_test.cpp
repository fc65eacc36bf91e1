/*
 * Tests the choice of win sounds directly, and the two win steps by playing hand-made responses on
 * a 5 by 3 machine. The fixture's listeners write the sounds and stops into shared fields, which
 * the tests compare with the effects found on the window's symbols. The tests read effects and
 * sounds straight after Play and only then advance time until the step stops.
 */
#include "classic_slot/results/WinPlayer.h"

#include <gtest/gtest.h>

#include "classic_slot/ClassicSlotTestSupport.h"
#include "classic_slot/results/AllWaysPlayers.h"
#include "platform/audio/AudioClip.h"

namespace {

using classic_test::ClassicMachineFixture;
using WinTestResponse = std::shared_ptr<SlotsResponse>;

// The clips are compared by pointer, so a test must make a clip once and use the same one in the
// table and in the expectation.
WinSoundClip WinTestClip(const char* name) {
    return platform::AudioClip::Create(name, 1.0f);
}

// A multiple of 12 passes the gates 0 and 10 and stops at 50, so g10 remains. A multiple equal to
// a gate reaches it, as 50 does. When even the first gate is too high, the start clip comes back.
TEST(ClassicWinSounds, TheBetGatesTakeTheLastGateTheMultipleReaches) {
    const auto g0 = WinTestClip("g0"), g5 = WinTestClip("g5"), g10 = WinTestClip("g10"), g20 = WinTestClip("g20"),
               g50 = WinTestClip("g50"), fallback = WinTestClip("default");
    struct Case {
        std::vector<WinBetAudioClipPair> gates;
        double multiple;
        WinSoundClip expected;
    } cases[] = {
        {{{0, g0}, {10, g10}, {50, g50}}, 12, g10},     {{{0, g0}, {10, g10}, {50, g50}}, 5, g0},
        {{{0, g0}, {10, g10}, {50, g50}}, 50, g50},     {{{5, g5}, {10, g10}, {20, g20}}, 12, g10},
        {{{5, g5}, {10, g10}, {20, g20}}, 1, fallback},  // every gate above the multiple
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiple);
        EXPECT_EQ(WinSoundByBetGate(c.gates, c.multiple, fallback), c.expected);
    }
    EXPECT_EQ(WinSoundMultiple(120, 10), 12);
    EXPECT_EQ(WinSoundMultiple(120, 0), 0);  // no bet: no multiple, never a division by 0
    // the highest symbol among the wins long enough; the first among equals
    EXPECT_EQ(WinSoundHighestRank(
                  {{SymbolRank::Two, 3}, {SymbolRank::King, 2}, {SymbolRank::Five, 4}, {SymbolRank::Five, 5}}, 3),
              2);
    // The only win is shorter than 3, so there is no index to return.
    EXPECT_EQ(WinSoundHighestRank({{SymbolRank::Two, 2}}, 3), -1);
}

// Holds one machine with both win steps on it. Their listeners feed the same counter and the same
// sound list, so a test plays one step at a time and resets these fields between its cases.
class ClassicWinSteps : public ClassicMachineFixture {
  protected:
    void Build() {
        BuildMachine(5, 3, {}, [this](platform::Scene& s) {
            win = s.CreateObject("Win")->AddComponent<WinPlayer>();
            auto* ways = s.CreateObject("Ways");
            // The all-ways test uses _Lines[0] without adding a line of its own; this child is the
            // line object placed under that step.
            ways->CreateChild("Frame")->AddComponent<Linelegacy>();
            waysWin = ways->AddComponent<AllWaysWinPlayer>();
        });
        win->_OnStop.AddListener([this](const WinTestResponse&) { ++stopped; });
        waysWin->_OnStop.AddListener([this](const WinTestResponse&) { ++stopped; });
        // A null clip is recorded as an empty name, so an event raised without a clip differs from
        // no event at all.
        win->_OnAudio.AddListener([this](const WinSoundClip& c) { sounds.push_back(c ? c->name() : ""); });
        waysWin->_OnAudio.AddListener([this](const WinSoundClip& c) { sounds.push_back(c ? c->name() : ""); });
    }
    // The "WinCount" of the win effect on each window cell (-1 where none plays, 0 where none was set).
    std::vector<int32_t> WinCounts() const {
        // The entries follow the window's cell order, so position 4 of the result belongs to cell
        // 4.
        std::vector<int32_t> counts;
        for (Symbol* symbol : machine->GetWindowSymbols()) {
            auto* effect = symbol->sceneObject()->GetComponentInChildren<AnimationEffect>();
            counts.push_back(effect ? effect->Animator()->GetInteger("WinCount") : -1);
        }
        return counts;
    }
    platform::Ref<WinPlayer> win;
    platform::Ref<AllWaysWinPlayer> waysWin;
    std::vector<std::string> sounds;
    int stopped = 0;
};

// Lets a line of five and a line of three share cell 0, and adds two scatter cells, to check the
// count that each cell's effect carries.
TEST_F(ClassicWinSteps, WinningSymbolsShowTheirLongestLineAndScattersNoCount) {
    Build();
    win->_WinPlayType = WinPlayType::WinCount;
    win->_SymbolAudios = {{SymbolRank::One, WinTestClip("three"), 3}, {SymbolRank::One, WinTestClip("five"), 5}};
    auto response = Response("bbbbcdbefbghbij", ProcessState::Win);
    LinePayResult five, three;
    five.IsLeftStart = three.IsLeftStart = true;
    five.PayLine.Indices = {0, 3, 6, 9, 12};
    five.PayPrize = {SymbolRank::One, 5, 20};
    // With a Count of 3 only the cells 0, 4 and 8 pay. Cell 10 is expected to stay without an
    // effect, and cell 12 has its 5 from the other line.
    three.PayLine.Indices = {0, 4, 8, 10, 12};
    three.PayPrize = {SymbolRank::One, 3, 5};
    response->LinePayResults = std::vector<LinePayResult>{three, five};
    // The Count of 2 covers the cells 14 and 2; the listed 99 lies beyond it and must not matter.
    response->ScatterPayResults = std::vector<ScatterPayResult>{{{SymbolRank::ScatterA, 2, 10}, {14, 2, 99}}};
    response->ServerTotalScore = 35;
    response->Bet = 10;
    win->Play(response);
    // cell 0 is on both lines: 5; the scatter cells play without a count; cells on no win play nothing
    EXPECT_EQ(WinCounts(), (std::vector<int32_t>{5, -1, 0, 5, 3, -1, 5, -1, 3, 5, -1, -1, 5, -1, 0}));
    // The longest line has five cells, so the lookup by count takes the clip entered for 5,
    // although both entries have the same rank.
    EXPECT_EQ(sounds, (std::vector<std::string>{"five"}));
    ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }, 2));
    EXPECT_FALSE(response->HasState(ProcessState::Win));
}

// Plays the same small scatter win under three settings. Its multiple is 5 / 10 = 0.5, which is
// below the limit of 1 in the second case and above the limit of -1 in the others.
TEST_F(ClassicWinSteps, TheSkipOrASmallWinEndsTheShowAtOnceAndNeedWaitOtherHoldsIt) {
    Build();
    struct Case {
        const char* name;
        bool skip;
        double smallest;
        bool hold;
        int effects;
    } cases[] = {
        {"the skip", true, -1, false, 0},
        {"below the smallest win multiple", false, 1, false, 0},
        {"a win held by another component", false, -1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stopped = 0;
        // All settings are written in every case because the machine and the step are kept from
        // one case to the next.
        machine->Skip(c.skip);
        win->_theSmallestWinBet = c.smallest;
        win->NeedWaitOther(c.hold);
        auto response = Response("obbbcdbefbghbij", ProcessState::Win);
        response->ScatterPayResults = std::vector<ScatterPayResult>{{{SymbolRank::ScatterA, 1, 5}, {0}}};
        response->ServerTotalScore = 5;
        response->Bet = 10;
        win->Play(response);
        int shown = 0;
        for (int32_t n : WinCounts()) shown += n >= 0 ? 1 : 0;
        EXPECT_EQ(shown, c.effects);
        // By now the effect of the held case has had time to end, so only the hold can keep its
        // stop count at 0.
        Advance(1);
        EXPECT_EQ(stopped, c.hold ? 0 : 1);
        // Releasing the hold must let the waiting show finish; the other two cases have stopped
        // already and stay at 1.
        win->NeedWaitOther(false);
        ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }, 1));
    }
}

// Plays the all-ways step with each way of choosing a sound, then once below its smallest
// multiple.
TEST_F(ClassicWinSteps, AllWaysWinsChooseTheirSoundAndDecorateEveryWinningCell) {
    Build();
    const auto window = machine->GetWindowSymbols();
    waysWin->_Lines[0]->SetSymbols(std::vector<platform::Ref<Symbol>>(window.begin(), window.end()));
    struct Case {
        WinPlayType type;
        double multiple;
        std::vector<std::string> sounds;
    } cases[] = {
        {WinPlayType::WinBet, 12, {"gate10"}},
        {WinPlayType::WinCount, 12, {"count4"}},
        {WinPlayType::SymbolRank, 12, {"two"}},
        {WinPlayType::WinBet, 0.5, {}},  // below the smallest multiple: nothing at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        stopped = 0;
        sounds.clear();
        waysWin->_WinPlayType = c.type;
        waysWin->_theSmallestWinBet = 1;
        waysWin->_WinBetAudios = {{5, WinTestClip("gate5")}, {10, WinTestClip("gate10")}, {20, WinTestClip("gate20")}};
        // Each entry fits one lookup only: the rank Two finds the first, which has a count of 0,
        // and the count 4 finds the second, whose rank is the lower One.
        waysWin->_SymbolAudios = {{SymbolRank::Two, WinTestClip("two"), 0},
                                  {SymbolRank::One, WinTestClip("count4"), 4}};
        auto response = Response("bbbccdbefbghbij", ProcessState::Win);
        // The longer win has the higher rank, so it decides by count and by rank alike. Its cell
        // 99 lies outside the 15 cells of the window, and the step must still finish.
        response->AllWaysPayResults = std::vector<AllWaysPayResult>{{{SymbolRank::One, 3, 1}, 2, {0, 3, 6}},
                                                                    {{SymbolRank::Two, 4, 1}, 1, {3, 99}}};
        // The score is worked back from the wanted multiple: 12 becomes 120, which over the bet of
        // 10 is 12 again.
        response->ServerTotalScore = c.multiple * 10;
        response->Bet = 10;
        waysWin->Play(response);
        EXPECT_EQ(sounds, c.sounds);
        ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }, 2));
        EXPECT_FALSE(response->HasState(ProcessState::Win));
    }
}

}  // namespace
