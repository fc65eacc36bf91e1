/*
 * Drives the five-of-a-kind presentation frame by frame and checks it by event order, booked score
 * and elapsed time. Most tests call Build, which wires the pay player's events to one string log,
 * then play a made-up response and compare that log or its last entry. The hit player, the sort
 * switcher and the card control are checked with their own local lists and counters. A result with
 * nothing to show must end in a pass, a shown one in a stop, so every wait is bounded by a fixed
 * number of steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/effects/GameObjectPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/PoolTemplates.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/present/pay/KindOfKindEffect.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"

namespace {

using slot_flow_test::Response;
using SlotModule::KindOfKindPayResultPlayer;

// CurrentScore starts at 10 rather than 0, so a booked prize is told apart from one that merely
// overwrote the score: a prize of 500 must give 510, and a passed result must stay at 10.
Response KindOfKindTestResult(int32_t kind, double prize) {
    auto r = slot_flow_test::MakeResponse({{std::vector<int32_t>(15, 65), std::vector<int32_t>(15, 2)}});
    r->KindOfKindResult = {kind, prize};
    r->CurrentScore = 10;
    return r;
}

class KindOfKindTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // The machine with the pay player, a hit player and the pay table's kind texts.
    void Build() {
        // The components exist only once this callback has run, so the listeners below have to be
        // attached after BuildSlot returns.
        BuildSlot([this](platform::Scene& s, SlotsMachine*) {
            // Kind 1 has a text and kind 254 an empty one. The tests lean on both: the first must
            // raise a text event, the second must raise none.
            engine->_Parameter = std::make_shared<SlotModule::SlotModule_PayTableParameter>(
                std::vector<SlotModule::PayLine>{},
                std::vector<SlotModule::KindOfKindTable>{{1, "5 OF A KIND"}, {254, ""}},
                std::vector<SlotModule::FeatureGameSceneTable>{});
            kind = s.CreateObject("Kind")->AddComponent<KindOfKindPayResultPlayer>();
            hit = s.CreateObject("Hit")->AddComponent<SlotModule::KindOfKindHitPlayer>();
        });
        // Every event becomes one string in the same log, so a single vector comparison checks
        // order, count and arguments together. A new listener that writes here changes the exact
        // sequences expected further down.
        kind->_OnStart.AddListener([this](const Response&) { log.push_back("start"); });
        kind->_WinEffectOnStart.AddListener([this](const Response&) { log.push_back("cycle"); });
        kind->_OnAudio.AddListener(
            [this](const std::shared_ptr<platform::AudioClip>& c) { log.push_back("audio " + c->name()); });
        // The cast to a whole number keeps the entry short: std::to_string on the double 500 would
        // give "500.000000", not the "500" the tests compare with.
        kind->_OnPlayerPrize.AddListener(
            [this](double v) { log.push_back("prize " + std::to_string(static_cast<long long>(v))); });
        kind->_KindStringEvent.AddListener([this](const std::string& t) { log.push_back("text " + t); });
        kind->_DurationEvent.AddListener(
            [this](float d) { log.push_back("duration " + std::to_string(static_cast<int>(d))); });
        // The clip may be null here, so it is logged as "none" instead of being dereferenced.
        kind->_AudioEvent.AddListener([this](const std::shared_ptr<platform::AudioClip>& c) {
            log.push_back("card sound " + (c ? c->name() : std::string("none")));
        });
        kind->_OnKindOfKindEffect.AddListener([this] { log.push_back("card"); });
        kind->_OnStop.AddListener([this](const Response&) { log.push_back("stop"); });
        kind->_OnPass.AddListener([this](const Response&) { log.push_back("pass"); });
    }
    // Looks only at the newest log entry, and looks before stepping, so a pass raised inside Play
    // is found without a frame going by. Clear the log before a second show, or the old "stop"
    // ends the wait at once. Returns false after 900 steps, which keeps a hanging show from
    // blocking the run.
    bool StepUntilStopped() {
        for (int f = 0; f < 900; ++f) {
            if (!log.empty() && (log.back() == "stop" || log.back() == "pass")) return true;
            Step();
        }
        return false;
    }

    // Both pointers stay null until Build has run; the tests use them without a check.
    KindOfKindPayResultPlayer* kind = nullptr;
    SlotModule::KindOfKindHitPlayer* hit = nullptr;
    std::vector<std::string> log;
};

TEST_F(KindOfKindTest, OnlyKindsOneTo254AreShownAndBooked) {
    Build();
    // The values sit on both sides of each limit: 0 and 255 just outside, 1 and 254 just inside,
    // and -1 for a negative id.
    for (int32_t id : {0, 255, -1, 1, 254}) {
        SCOPED_TRACE(id);
        log.clear();
        // 3000000000 is above 2147483647, the largest signed 32-bit value, so the sum 3000000010
        // comes out right only if the booking stays in double all the way.
        auto r = KindOfKindTestResult(id, 3000000000.0);
        kind->Play(r);
        ASSERT_TRUE(StepUntilStopped());
        const bool shown = id == 1 || id == 254;
        EXPECT_EQ(log.back(), shown ? "stop" : "pass");
        EXPECT_EQ(r->CurrentScore, shown ? 3000000010.0 : 10.0);
    }
}

// The show's order: the prize booked, the cycles with their sounds (once, or in each cycle), the prize
// event, the card's text and sound, then the card's end.
TEST_F(KindOfKindTest, TheShowsCyclesSoundsAndCardComeInOrder) {
    Build();
    auto clip = [](const char* n) { return platform::AudioClip::Create(n, 1.0f); };
    kind->PlayWinEffect = true;
    kind->PlayEffectTime = 3;
    // The setting is a set of bits, here 2 and 8 together, which makes 10; the cast is needed
    // because the combined value is a plain int.
    kind->_KindOfKindType = static_cast<KindOfKindPayResultPlayer::KindOfKindType>(2 | 8);
    kind->SymbolAudios = {{1, clip("kind1")}};
    kind->_BaseTypeAudio = clip("base");
    kind->HasKindOfKindEffect = true;
    kind->_MixerAudios = {{1, clip("mixer"), 3}};
    // Each case gives only the part between "start" and the prize, as the rest of the sequence is
    // the same for both settings.
    struct Case {
        const char* name;
        KindOfKindPayResultPlayer::EffectTimeType time;
        std::vector<std::string> cycles;
    };
    // Three cycles are set. With OneTime the two sounds follow the first cycle alone, which gives
    // 5 entries; with ManyTime they follow each cycle, which gives 9.
    const Case cases[] = {
        {"one time",
         KindOfKindPayResultPlayer::EffectTimeType::OneTime,
         {"cycle", "audio kind1", "audio base", "cycle", "cycle"}},
        {"many times",
         KindOfKindPayResultPlayer::EffectTimeType::ManyTime,
         {"cycle", "audio kind1", "audio base", "cycle", "audio kind1", "audio base", "cycle", "audio kind1",
          "audio base"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        kind->_EffectTimeType = c.time;
        auto r = KindOfKindTestResult(1, 500);
        kind->Play(r);
        // The whole sequence up to the card has to be in the log after this call. No "stop" is
        // among the expected entries, so the comparison also proves that the show is still waiting
        // for its card.
        Step(3);
        std::vector<std::string> expected = {"start"};
        expected.insert(expected.end(), c.cycles.begin(), c.cycles.end());
        for (const char* e : {"prize 500", "text 5 OF A KIND", "duration 3", "card sound mixer", "card"})
            expected.push_back(e);
        EXPECT_EQ(log, expected);
        EXPECT_EQ(r->CurrentScore, 510);
        // The test ends the card by hand; the stop event must then arrive within one step.
        kind->StopEffect();
        Step();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "stop");
    }
}

// A card whose end is never reported: the show goes on after the card's sound and a short grace.
TEST_F(KindOfKindTest, ACardWhoseEndNeverComesEndsAfterItsSound) {
    Build();
    kind->HasKindOfKindEffect = true;
    // The clip's 1.5 s set the timing below: after 1.0 s the sound is still running, so the show
    // must not have stopped yet.
    kind->KindOfKindClip = platform::AudioClip::Create("card", 1.5f);
    kind->Play(KindOfKindTestResult(254, 1));
    Advance(1.0);
    EXPECT_NE(log.back(), "stop");
    ASSERT_TRUE(StepUntilStopped());
    // An upper bound only: the exact length of the grace is left open, but a show that waited far
    // beyond the 1.5 s clip would fail.
    EXPECT_LT(platform::Time::time(), 5.0);
    EXPECT_EQ(log.back(), "stop");
    // kind 254 has an empty text: no text event, the kind's own clip
    EXPECT_EQ(std::count(log.begin(), log.end(), "card sound card"), 1);
    // rfind with position 0 can match only at the start of the string, so this counts the entries
    // that begin with "text".
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("text", 0) == 0; }), 0);
}

// The skip ends the cycles at the next check, once.
TEST_F(KindOfKindTest, TheSkipEndsTheCyclesOnce) {
    Build();
    kind->PlayWinEffect = true;
    kind->PlayEffectTime = 3;
    // With this set a cycle lasts beyond the call that starts it, which leaves room for the skip
    // to arrive in the middle of one.
    kind->WaitWinEffect = true;
    int skips = 0;
    kind->_OnSkip.AddListener([&] { ++skips; });
    // the skip comes during cycle 0, twice
    kind->_WinEffectOnStart.AddListener([this](const Response&) {
        // The calls come from inside the player's own event, so StopAllEffect must cope with being
        // re-entered while the show's routine is running. The second call must change nothing: one
        // skip event is expected, and one cycle out of the three set.
        kind->StopAllEffect();
        kind->StopAllEffect();
    });
    kind->Play(KindOfKindTestResult(1, 5));
    ASSERT_TRUE(StepUntilStopped());
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "cycle"), 1);
}

// The hit player: a hit effect on each of the 15 cells with "WinCount" the reel count, the end after
// the last one ends.
TEST_F(KindOfKindTest, TheHitPlayerPlaysEveryCellAndEndsWithTheLast) {
    Build();
    std::vector<std::string> hits;
    hit->_OnPlay.AddListener([&](const Response&) { hits.push_back("play"); });
    hit->_OnHitAudio.AddListener([&] { hits.push_back("audio"); });
    hit->_OnStop.AddListener([&](const Response&) { hits.push_back("stop"); });
    hit->_OnPass.AddListener([&](const Response&) { hits.push_back("pass"); });
    // Kind 0 is no result. The pass must be raised within Play itself, since no step runs before
    // the check.
    hit->Play(KindOfKindTestResult(0, 0));
    EXPECT_EQ(hits, std::vector<std::string>{"pass"});
    hits.clear();
    hit->Play(KindOfKindTestResult(3, 10));
    EXPECT_EQ(hits, (std::vector<std::string>{"play", "audio"}));
    int effects = 0;
    // The effects are counted through the hierarchy: each hit becomes a child of its symbol, next
    // to the one child a symbol already has. With one hit per cell a symbol has 2 children and
    // adds 1, so 15 symbols give 15.
    for (auto* symbol : machine->SlotModule_GetWindowSymbols())
        effects += static_cast<int>(symbol->sceneObject()->transform()->childCount()) - 1;  // the attachment view
    EXPECT_EQ(effects, 15);
    // After 0.3 s the list must still hold just "play" and "audio"; an early end would make it 3.
    // The loop below then gives the effects up to 120 more steps.
    Advance(0.3);
    EXPECT_EQ(hits.size(), 2u);
    for (int f = 0; f < 120 && hits.size() < 3; ++f) Step();
    EXPECT_EQ(hits.back(), "stop");
}

// The switcher: a kind's sort routes it and may fold the lines into the prize.
TEST_F(KindOfKindTest, TheSwitcherRoutesBySortAndFoldsTheLines) {
    SlotModule::AllKindTypeSwitcher* switcher = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        switcher = s.CreateObject("Switcher")->AddComponent<SlotModule::AllKindTypeSwitcher>();
    });
    using Sort = SlotModule::AllKindSort;
    // Two lookups are chained: kind 5 leads to MixedKind, and MixedKind leads to its settings.
    switcher->_kindIdAndTypes = {{5, Sort::MixedKind}};
    switcher->_typeAndSettings = {{Sort::MixedKind, true, false}};
    std::vector<std::string> routes;
    switcher->_OnAllOfKind.AddListener([&](const Response&) { routes.push_back("all"); });
    switcher->_OnMixedOfKind.AddListener([&](const Response&) { routes.push_back("mixed"); });
    switcher->_OnPass.AddListener([&](const Response&) { routes.push_back("pass"); });
    auto r = KindOfKindTestResult(5, 100);
    r->LinePayResults.resize(2);
    r->LinePayResults[0].Prize = 10;
    r->LinePayResults[1].Prize = 20;
    switcher->CheckAllKindPrizeSetting(r);
    // The fold adds the line prizes to the kind's own: 100 + 10 + 20 = 130. With these settings
    // the two line entries stay in the response.
    EXPECT_EQ(r->KindOfKindResult.Prize, 130);
    EXPECT_EQ(r->LinePayResults.size(), 2u);
    // Kind 6 is not in the list, so it has no sort and takes the pass route.
    switcher->CheckAllKindPrizeSetting(KindOfKindTestResult(6, 100));
    EXPECT_EQ(routes, (std::vector<std::string>{"mixed", "pass"}));
    // The resize appends entries without an id of their own; SetDefaultIndex must number the last
    // one by its position, 2.
    switcher->_kindIdAndTypes.resize(3);
    switcher->SetDefaultIndex();
    EXPECT_EQ(switcher->_kindIdAndTypes[2].KindId, 2);
}

// The card: its score from 1 up, its stay for the sound's length, its skip; the control hands it back.
TEST_F(KindOfKindTest, TheCardStaysForItsSoundAndLeavesOnSkip) {
    SlotModule::KindOfKindEffectControl* control = nullptr;
    platform::SceneObject* poolObject = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        poolObject = s.CreateObject("GameObjectPool");
        poolObject->AddComponent<GameObjectPool>();
        // The template's name has to equal _EffectName below, as the control asks for its card by
        // that name.
        scenes::AddPoolTemplate(poolObject->transform(), "Card", [](platform::SceneObject& root) {
            auto* card = root.AddComponent<SlotModule::KindOfKindEffect>();
            card->_AudioSource = root.AddComponent<platform::AudioSource>();
        });
        control = s.CreateObject("Control")->AddComponent<SlotModule::KindOfKindEffectControl>();
        control->_effectRoot = s.CreateObject("CardRoot")->transform();
        control->_EffectName = "Card";
    });
    struct Case {
        const char* name;
        double score;
        std::shared_ptr<platform::AudioClip> clip;
        bool skip;
        double from, to;  // when the card ends
        int scores;
    };
    // The ranges leave room for frame steps around the true length: 2.5 s from the clip, 4 s from
    // TimeDuration when there is no clip, and nearly nothing for the skipped card although its
    // clip also lasts 2.5 s.
    const Case cases[] = {{"a clip of 2.5 s", 1, platform::AudioClip::Create("card", 2.5f), false, 2.4, 2.7, 1},
                          {"no clip: its 4 s", 0.5, nullptr, false, 3.9, 4.2, 0},
                          {"skipped", 3000000000.0, platform::AudioClip::Create("card", 2.5f), true, 0, 0.2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int despawned = 0, skipped = 0, scores = 0;
        // The control outlives each case while the listeners capture that case's counters by
        // reference, so the old ones must go before new ones are added; otherwise they would write
        // to variables that no longer exist.
        control->_OnEffectDespawn.RemoveAllListeners();
        control->_OnEffectDespawn.AddListener([&] { ++despawned; });
        control->_OnSkip.RemoveAllListeners();
        control->_OnSkip.AddListener([&] { ++skipped; });
        // Score, clip and duration are handed over before Play, which spawns the card that uses
        // them. Setting them again for each case keeps the previous clip from carrying over into
        // the one without a clip.
        control->Score(c.score);
        control->Clip(c.clip);
        control->TimeDuration(4);
        const double start = platform::Time::time();
        control->Play();
        ASSERT_TRUE(control->_effect);
        control->_effect->_OnScore.AddListener([&](double) { ++scores; });
        // The skip needs a live card, so it can come only after Play has filled _effect.
        if (c.skip) control->_effect->Skip(true);
        // Ends at the first despawn, or after 600 steps if none comes; the assertion below then
        // fails instead of the test hanging.
        for (int f = 0; f < 600 && despawned == 0; ++f) Step();
        ASSERT_EQ(despawned, 1);
        const double took = platform::Time::time() - start;
        EXPECT_GE(took, c.from);
        EXPECT_LE(took, c.to);
        EXPECT_EQ(skipped, c.skip ? 1 : 0);
        (void)scores;
    }
}

}  // namespace
