// The feature triggers and the give-wild spins of the older layer on a machine of classic reels.
#include <gtest/gtest.h>

#include "classic_slot/ClassicSlotTestSupport.h"
#include "classic_slot/titles/FeatureGamePlayers.h"
#include "classic_slot/titles/GiveWildSpinPlayer.h"
#include "classic_slot/titles/WildPlayControl.h"

namespace {

using classic_test::ClassicMachineFixture;
using TitleTestResponse = std::shared_ptr<SlotsResponse>;

// Three letters for each of the five reels, left to right: reel 1 holds "efg", so the same window
// with that reel turned wild reads "bcdwwwbcdhijbcd".
constexpr const char* kTitleTestWindow = "bcdefgbcdhijbcd";

// Holds the flow components, the line object and the records their listeners fill. The refs are
// assigned in Build, so a test has to call Build before it touches them.
class ClassicTitlePlayers : public ClassicMachineFixture {
  protected:
    // Builds a new five by three machine with all players on it. The records are cleared first
    // because they belong to the fixture, not the machine: a test that builds once per case would
    // otherwise carry over the stops and counts of the case before.
    void Build() {
        stops.clear();
        x2Events.clear();
        stopped = passed = 0;
        BuildMachine(5, 3, {}, [this](platform::Scene& s) {
            auto* flow = s.CreateObject("Flow");
            giveWild = flow->AddComponent<GiveWildSpinPlayer>();
            giveWild2 = flow->CreateChild("Two")->AddComponent<GiveWildSpinPlayer2>();
            wildPlay = flow->AddComponent<WildPlayControl>();
            lineFeature = flow->AddComponent<LineFeatureGamePlayer>();
            scatterFeature = flow->AddComponent<ScatterFeatureGamePlayer>();
            auto* line = flow->CreateChild("Line");
            line->SetActive(false);
            lineObject = line->AddComponent<Linelegacy>();
        });
        // With the machine as effect root, spawned effects become its direct children, which is
        // where RootEffects looks.
        giveWild->_EffectRoot = machine->transform();
        giveWild2->_EffectRoot = machine->transform();
        // The casts give both list entries one type, which the braced list needs, and limit this
        // loop to settings the base class declares.
        for (auto* g :
             {static_cast<GiveWildSpinBase*>(giveWild.get()), static_cast<GiveWildSpinBase*>(giveWild2.get())}) {
            g->_OnStop.AddListener([this](const TitleTestResponse&) { ++stopped; });
            g->_OnPass.AddListener([this](const TitleTestResponse&) { ++passed; });
            // The 0.2 s wait leaves a test time to look at the effects before the presentation
            // moves on; the checks below come after 0.1 s or less.
            g->OneWildGoEffect = {{"Wild", 0.2f}};
            // Any count above 0 keeps the listen stops switched on.
            g->ListenReelStopCount = 1;
            g->OneWildReelStopTime = 0.2f;
            g->_StopSpinDuration = 0.1f;
        }
        giveWild->TwoWildReelStopTime = giveWild->ThreeWildReelStopTime = 0.2f;
        giveWild->TwoWildGoEffect = {{"Wild", 0.2f}};
        giveWild->ThreeWildGoEffect = {{"Wild", 0.2f}};
        // Differs on purpose from the wild list of the three-wild case, {0, 2, 4, 1}: column 1 is
        // wild there but not listed here, so its later stop shows which list the presentation
        // followed.
        giveWild->GiveThreeUpWild = {0, 4, 2};
        for (int32_t c = 0; c < 5; ++c) {
            giveWild->WildReelFrameRoot.emplace_back(machine->Reels[static_cast<size_t>(c)]->sceneObject());
            giveWild2->Wildx2Pos.emplace_back(machine->Reels[static_cast<size_t>(c)]->transform());
        }
        // One event per x2 position: entry 1 of GiveWildIndices2 belongs to event 0, entry 3 to
        // event 2.
        giveWild2->_PlayWildEvent.resize(3);
        for (int32_t p = 0; p < 3; ++p)
            giveWild2->_PlayWildEvent[static_cast<size_t>(p)].AddListener([this](int32_t v) { x2Events.push_back(v); });
        // Records the order in which the reels come to rest, by their index on the machine. The
        // raw pointer is taken by value because the loop variable is gone when the event fires.
        for (const auto& reel : machine->Reels)
            reel->OnSpinStop().AddListener([this, r = reel.get()] { stops.push_back(r->_OrderIndex); });
    }
    // The effects the give-wild steps placed under their root (the machine) at their frames.
    std::vector<platform::Vector3> RootEffects() const {
        // Walks direct children only and keeps those carrying an AnimationEffect, so the machine's
        // other children drop out and effects deeper down, such as under a reel, are left to
        // EffectsUnder.
        std::vector<platform::Vector3> at;
        for (int i = 0; i < machine->transform()->childCount(); ++i) {
            platform::Transform* t = machine->transform()->GetChild(i);
            if (t->sceneObject()->GetComponent<AnimationEffect>()) at.push_back(t->position());
        }
        return at;
    }
    int32_t EffectsUnder(int32_t reel) const {
        return static_cast<int32_t>(machine->Reels[static_cast<size_t>(reel)]
                                        ->sceneObject()
                                        ->GetComponentsInChildren<AnimationEffect>()
                                        .size());
    }
    platform::Ref<GiveWildSpinPlayer> giveWild;
    platform::Ref<GiveWildSpinPlayer2> giveWild2;
    platform::Ref<WildPlayControl> wildPlay;
    platform::Ref<LineFeatureGamePlayer> lineFeature;
    platform::Ref<ScatterFeatureGamePlayer> scatterFeature;
    platform::Ref<Linelegacy> lineObject;
    // The x2 record keeps the values the events carried, not the positions they came from.
    std::vector<int32_t> stops, x2Events;
    int stopped = 0, passed = 0;
};

TEST_F(ClassicTitlePlayers, GiveWildStopsTheWildColumnsFirstInEachPresentation) {
    struct Case {
        const char* name;
        std::vector<int32_t> wilds;
        std::vector<int32_t> stops;
        std::vector<int32_t> framed;  // the columns whose frame shows the wild effect (-1: the root's own place)
    } cases[] = {
        {"one wild column", {2}, {2, 0, 1, 3, 4}, {2}},
        {"two wild columns, effects at both frames", {1, 3}, {1, 3, 0, 2, 4}, {1, 3}},
        {"three or more: the presentation's own columns, stopped together", {0, 2, 4, 1}, {0, 2, 4, 1, 3}, {-1}},
    };
    // Each case gets its own machine, so waiting for stopped to reach 1 means this case's spin has
    // ended.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        // Each presentation's event adds its own number, so the sum tells which one was raised:
        // four wild columns give min(3, 4) = 3.
        int events = 0;
        giveWild->_PlayOneWildEvent.AddListener([&] { events += 1; });
        giveWild->_PlayTwoWildEvent.AddListener([&] { events += 2; });
        giveWild->_PlayThreeWildEvent.AddListener([&] { events += 3; });
        auto response = Response(kTitleTestWindow, ProcessState::Spin);
        response->GiveWildIndices = c.wilds;
        giveWild->Play(response);
        Advance(0.1);
        std::vector<platform::Vector3> expected;
        for (int32_t col : c.framed)
            expected.push_back(col < 0 ? machine->transform()->position()
                                       : machine->Reels[static_cast<size_t>(col)]->transform()->position());
        // Compares the whole list, so an extra effect or a different child order fails as well as
        // a misplaced one.
        EXPECT_EQ(RootEffects(), expected);
        ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }));
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(events, std::min<int>(3, static_cast<int>(c.wilds.size())));
        EXPECT_FALSE(response->HasState(ProcessState::Spin));
        EXPECT_EQ(Window(), kTitleTestWindow);
    }
    // no wild: it passes and no reel starts
    auto none = Response(kTitleTestWindow, ProcessState::Spin);
    // Reuses the last case's machine, whose passed count is still 0. The pass is expected within
    // Play itself, as no time is advanced before the check.
    giveWild->Play(none);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(machine->IsSpin());
}

TEST_F(ClassicTitlePlayers, TheX2WildsRaiseTheirEventsAndMarkersAndItsColumnStopsFirst) {
    Build();
    auto response = Response(kTitleTestWindow, ProcessState::Spin);
    // Entry 0 makes column 3 stop first. Entries 1 to 3 are 0, 1, 0, so only x2 position 1 raises
    // its event, with the value 1, and gets a marker; Wildx2Pos puts that position on reel 1.
    response->GiveWildIndices2 = std::vector<int32_t>{3, 0, 1, 0, 0};
    giveWild2->Play(response);
    Advance(0.05);
    EXPECT_EQ(x2Events, (std::vector<int32_t>{1}));
    // the marker of position 1
    EXPECT_EQ(RootEffects(), (std::vector<platform::Vector3>{machine->Reels[1]->transform()->position()}));
    ASSERT_TRUE(AdvanceUntil([&] { return stopped == 1; }));
    EXPECT_EQ(stops, (std::vector<int32_t>{3, 0, 1, 2, 4}));
    auto none = Response(kTitleTestWindow, ProcessState::Spin);
    none->GiveWildIndices2 = std::vector<int32_t>{0, 0, 0, 0, 0};
    giveWild2->Play(none);
    EXPECT_EQ(passed, 1);
}

TEST_F(ClassicTitlePlayers, TheWildsExpandAtTheirRowsAndTheFinalWindowIsWritten) {
    Build();
    // Position p lies on reel p + 1, so the row list {-1, 1, -1} below means row 1 on reel 2 and
    // nothing on reels 1 and 3.
    wildPlay->_WildObjPos = {machine->Reels[1]->transform(), machine->Reels[2]->transform(),
                             machine->Reels[3]->transform()};
    wildPlay->_ExpandEffectName = {"Hit", "Wild", "Win"};
    int ended = 0, continued = 0;
    wildPlay->_OnStop.AddListener([&](const TitleTestResponse&) { ++ended; });
    wildPlay->_OnContinue.AddListener([&](const TitleTestResponse&) { ++continued; });
    // The test itself connects _OnChange to ChangeFinalReel, passing on the response the event
    // carries.
    wildPlay->_OnChange.AddListener([&](const TitleTestResponse& r) { wildPlay->ChangeFinalReel(r); });
    auto response = Response(kTitleTestWindow, ProcessState{});
    response->GiveWildIndices = std::vector<int32_t>{0, 1, 0, 0, 0};
    response->WildPosInRow = {-1, 1, -1};
    // Differs from the starting window only in reel 1, where "efg" becomes "www", so the final
    // check shows that this window was written.
    response->FinalWindowSymbolAndAttachementRanks = classic_test::Ranks("bcdwwwbcdhijbcd");
    wildPlay->WildPlay(response);
    EXPECT_EQ(EffectsUnder(1), 0);
    EXPECT_EQ(EffectsUnder(2), 1);  // the expand effect of row 1 at position 1
    ASSERT_TRUE(AdvanceUntil([&] { return ended == 1; }, 2));
    EXPECT_EQ(Window(), "bcdwwwbcdhijbcd");
    // two wild reels in all: no wide effect; three: the wide one
    wildPlay->AllWildPlay(response);
    EXPECT_EQ(continued, 1);
    response->GiveWildIndices2 = std::vector<int32_t>{0, 0, 1, 1};
    // The count staying at 1 is checked right after the call, before any time passes.
    wildPlay->AllWildPlay(response);
    EXPECT_EQ(continued, 1);
}

TEST_F(ClassicTitlePlayers, FeatureTriggersDecorateTheirCellsAndHoldUntilTheTransitionPasses) {
    Build();
    const auto window = machine->GetWindowSymbols();
    // Cells are numbered reel by reel, three to a reel, so steps of three pick the first cell of
    // each reel.
    lineObject->SetSymbols({window[0], window[3], window[6], window[9], window[12]});
    lineFeature->_Lines = {lineObject};
    struct Case {
        bool left;
        int32_t count;
        std::vector<int32_t> places;
    } cases[] = {{false, 3, {4, 3, 2}}, {true, 3, {0, 1, 2}}, {true, 9, {0, 1, 2, 3, 4}}};
    for (const auto& c : cases) {
        LineFeatureGameResult result;
        result.IsLeftStart = c.left;
        result.FeatureGame.SymbolCount = c.count;
        result.LineSymbolRanks.resize(5);
        EXPECT_EQ(LineFeatureTriggerPlaces(result, *lineObject), c.places);
    }
    int transitions = 0, ended = 0;
    lineFeature->_OnPlayFreeGameEffect.AddListener([&] { ++transitions; });
    lineFeature->_OnStop.AddListener([&](const TitleTestResponse&) { ++ended; });
    auto response = Response(kTitleTestWindow, ProcessState::LineFeatureGameResults);
    LineFeatureGameResult onLine;
    onLine.LineIndex = 0;
    onLine.FeatureGame.SymbolCount = 3;
    onLine.FeatureGame.SymbolRank = SymbolRank::ScatterA;
    onLine.LineSymbolRanks.resize(5);
    LineFeatureGameResult noLine = onLine;
    // _Lines has a single entry, so index 4 lies beyond it.
    noLine.LineIndex = 4;  // no line object: skipped
    response->LineFeatureGameResults = {onLine, noLine};
    std::string special;
    lineFeature->_OnWinSpecialAnimation.AddListener([&](const std::string& s) { special = s; });
    lineFeature->PassTheFreeGameEffect();  // a pass before the step starts is not remembered
    lineFeature->Play(response);
    EXPECT_EQ(special, "ScatterA");
    // Two seconds on, the transition has been raised once for the two results, and the step still
    // waits: _OnStop comes only after the pass below and one more step.
    Advance(2);
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(ended, 0);
    lineFeature->PassTheFreeGameEffect();
    Step();
    EXPECT_EQ(ended, 1);

    // a flag with an empty list: cleared, passed, no event
    int scatterPassed = 0, scatterTransitions = 0;
    scatterFeature->_OnPass.AddListener([&](const TitleTestResponse&) { ++scatterPassed; });
    scatterFeature->_OnPlayFreeGameEffect.AddListener([&] { ++scatterTransitions; });
    // The state flag is set but no scatter result is added, so the step has nothing to show and
    // passes within Play.
    auto empty = Response(kTitleTestWindow, ProcessState::ScatterFeatureGameResults);
    scatterFeature->Play(empty);
    EXPECT_EQ(scatterPassed, 1);
    EXPECT_EQ(scatterTransitions, 0);
    EXPECT_FALSE(empty->HasState(ProcessState::ScatterFeatureGameResults));
}

}  // namespace
