/*
 * Runs the spin step frame by frame on a built machine of five reels and three rows and checks
 * what its listeners report: the order and timing of the stops, the listen stops and the scatter
 * hints. Each test calls Build, sets the scene values on spin or hints, calls Play and steps until
 * _OnStop has counted one finished spin. The hint test is the exception: it spins nothing and
 * reports the reel stops by hand.
 */
#include "classic_slot/core/SpinPlayer.h"

#include <gtest/gtest.h>

#include "classic_slot/ClassicSlotTestSupport.h"

namespace {

using classic_test::ClassicMachineFixture;

// Read three letters to a reel: bcd, oef, ogh, ijk, bcd, where o is the scatter. The second one is
// reached only with the third reel's stop, which leaves two reels for a listen.
constexpr const char* kSpinPlayerTestWindow = "bcdoefoghijkbcd";  // scatters on reels 1 and 2

class ClassicSpinPlayer : public ClassicMachineFixture {
  protected:
    // The listeners go on the reels that BuildMachine has just made, so they must be added after
    // it. Build does not reset the counters; a test that builds again in a loop clears the ones it
    // uses.
    void Build(std::vector<int32_t> orders = {}) {
        BuildMachine(5, 3, std::move(orders), [this](platform::Scene& s) {
            auto* object = s.CreateObject("Flow");
            spin = object->AddComponent<Classic::SpinPlayer>();
            hints = object->AddComponent<Classic::ReelStopEventManager>();
            hints->_spinPlayer = spin.get();
        });
        for (const auto& reel : machine->Reels)
            reel->OnSpinStop().AddListener([this, r = reel.get()] { stops.push_back(r->_OrderIndex); });
        spin->_OnStop.AddListener([this](const auto&) { ++stopped; });
        spin->_OnPass.AddListener([this](const auto&) { ++passed; });
        spin->_ReelListenMusic.AddListener([this] { ++music; });
    }
    bool AnyStopped() const {
        for (const auto& reel : machine->Reels)
            if (!reel->IsSpin()) return true;
        return false;
    }
    bool AllStopped() const {
        for (const auto& reel : machine->Reels)
            if (reel->IsSpin()) return false;
        return true;
    }
    platform::Ref<Classic::SpinPlayer> spin;
    platform::Ref<Classic::ReelStopEventManager> hints;
    std::vector<int32_t> stops;
    int stopped = 0, passed = 0, music = 0;
};

TEST_F(ClassicSpinPlayer, ReelsStopInTheOrderOfTheirOrderIndexOnTheResultsWindow) {
    // Scrambled orders tell the two possible sequences apart: stopping by position in Reels would
    // record 2, 0, 4, 1, 3.
    Build({2, 0, 4, 1, 3});
    spin->_LoopDuration = 0.3f;
    spin->_StopSpinDuration = 0.1f;
    auto response = Response(kSpinPlayerTestWindow, ProcessState::Spin | ProcessState::Win);
    spin->Play(response);
    ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }));
    EXPECT_EQ(stops, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Window(), kSpinPlayerTestWindow);
    // Only the Spin flag is used up; Win stays for the steps after this one.
    EXPECT_EQ(response->State(), ProcessState::Win);
    EXPECT_EQ(passed, 0);

    // without the flag the step passes and no reel starts
    spin->Play(Response(kSpinPlayerTestWindow, ProcessState::Win));
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(machine->IsSpin());
}

TEST_F(ClassicSpinPlayer, TheLoopRunsItsTimeAndASkipCutsItAfterATenthOfASecond) {
    struct Case {
        const char* name;
        float loop;
        bool skip;
        double firstStopBefore;  // seconds from Play
        double firstStopAfter;
    } cases[] = {
        {"the loop's time", 0.6f, false, 0.75, 0.55},
        {"a skip: 0.1 s, then every reel at once", 2.0f, true, 0.25, 0.09},
        {"no loop: the stops start once a reel spins", 0.0f, false, 0.1, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stops.clear();
        stopped = 0;
        Build();
        spin->_LoopDuration = c.loop;
        spin->_StopSpinDuration = 0.2f;
        spin->_Skip = c.skip;
        spin->Play(Response(kSpinPlayerTestWindow, ProcessState::Spin));
        // If Play had not started the reels, the count would stay 0 and the lower bound of the
        // first two cases would fail. The limit of 600 frames ends a spin that never stops.
        int frames = 0;
        while (!AnyStopped() && frames < 600) Step(), ++frames;
        const double at = frames * frameSeconds();
        EXPECT_GT(at, c.firstStopAfter);
        EXPECT_LT(at, c.firstStopBefore);
        // a skip stops every reel in the same frame, without the gaps between stops
        EXPECT_EQ(AllStopped(), c.skip);
        ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }));
    }
}

TEST_F(ClassicSpinPlayer, ListenStopsStartOnTheWatchedCountAndAListenCountOfZeroSwitchesThemOff) {
    struct Case {
        int32_t listenReelStopCount;
        int musicAtLeast;
        bool spedUp;
    } cases[] = {{1, 1, true}, {0, 0, false}, {-3, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listenReelStopCount);
        stopped = 0;
        music = 0;
        Build();
        spin->HasListenEffect = true;
        spin->ListenReelStopCount = c.listenReelStopCount;
        spin->ReelMulti = 3;
        spin->_speedUpTime = 0.05f;
        spin->_ListenDuration = 0.2f;
        // The watch needs two ScatterA, which the window gives at reel 2. With 5 / 3 = 1 only the
        // last reel is too late for a listen to start, so it can still do so here.
        spin->_ListenSymbolRank = {{SymbolRank::ScatterA, 0, 2}};
        spin->Play(Response(kSpinPlayerTestWindow, ProcessState::Spin));
        // The peak is taken while the spin runs, as the boost is back at _SpinSpeed by the time
        // _OnStop is raised.
        float fastest = 0;
        ASSERT_TRUE(AdvanceUntil([&] {
            for (const auto& reel : machine->Reels)
                fastest = std::max(fastest, reel->GetComponent<platform::Animator>()->GetFloat("Boost"));
            return stopped == 1;
        }));
        EXPECT_GE(music, c.musicAtLeast);
        if (c.musicAtLeast == 0) EXPECT_EQ(music, 0);
        EXPECT_EQ(fastest > spin->_SpinSpeed + 0.01f, c.spedUp);
        EXPECT_EQ(spin->LetAllReelAcceel, c.spedUp);
        // the speeds are back after the spin
        EXPECT_FLOAT_EQ(machine->Reels[4]->GetComponent<platform::Animator>()->GetFloat("Boost"), spin->_SpinSpeed);
    }
}

TEST_F(ClassicSpinPlayer, ScatterHintsPlayWhileTheFeatureIsReachableAndCountUp) {
    Build();
    std::vector<int32_t> counts;
    hints->_OnHint.AddListener([&](int32_t n, SymbolRank) { counts.push_back(n); });
    hints->_scatterData = {{3, SymbolRank::ScatterA, 0}};
    struct Case {
        const char* name;
        int32_t listenCount;
        bool skip;
        bool feature;
        int32_t reelCount;
        // Weighed against the reels left: reel 0 shows no scatter, so five can no longer be
        // reached when reel 1 stops with the first one, while three still can.
        int32_t needed;
        std::vector<int32_t> expected;
    } cases[] = {
        {"every scatter reel while enough reels are left", 1, false, false, 0, 3, {0, 1}},
        {"too few reels left for the feature", 1, false, false, 0, 5, {}},
        {"a stop beyond the hint reels plays nothing", 1, false, false, 2, 1, {0}},
        {"a skip without a feature plays nothing", 1, true, false, 0, 3, {}},
        {"a skip with a feature plays", 1, true, true, 0, 3, {0, 1}},
        {"a listen count of 0 plays nothing", 0, false, false, 0, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        counts.clear();
        auto response = Response(kSpinPlayerTestWindow, ProcessState::Spin);
        if (c.feature) response->ScatterFeatureGameResults.emplace_back();
        machine->Reels[1]->FrontSymbols(classic_test::Ranks("fob"));  // the window bottom first
        machine->Reels[2]->FrontSymbols(classic_test::Ranks("gfo"));
        spin->ListenReelStopCount = c.listenCount;
        spin->_Skip = c.skip;
        hints->_reelCount = c.reelCount;
        hints->_scatterData[0].listenScatterCount = c.needed;
        // The component is kept between cases, so Init has to start the hint count afresh; without
        // that the fifth case would go on from the earlier hints instead of from 0.
        hints->Init(response);
        for (int32_t r = 0; r < 5; ++r) hints->ReelStop(r);
        EXPECT_EQ(counts, c.expected);
    }
}

}  // namespace
