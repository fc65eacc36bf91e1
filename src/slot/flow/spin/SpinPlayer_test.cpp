/*
 * Drives SpinPlayer through whole spins on a simulated machine and checks which events it raises,
 * in which order and at what time. The fixture builds the machine and the player, turns each event
 * into a word in a shared log, and steps frames until that log holds "stop" or "pass". The
 * table-driven tests reuse one fixture for several cases, so they clear the log before each spin.
 * The last test needs no slot machine and runs ReSpinCheckPlayer in a bare engine scene.
 */
#include "slot/flow/spin/SpinPlayer.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/spin/ReSpinCheckPlayer.h"
#include "slot/flow/spin/SpinEffectPlayer.h"

namespace {

using slot_flow_test::Cells;
using slot_flow_test::MakeResponse;
using slot_flow_test::Response;

constexpr int32_t kSpinTestStart = 64;  // StartRoll

// The scheme that starts the listed reels (all three cells of each).
std::vector<int32_t> SpinTestStarting(std::initializer_list<int> reels) {
    // The scheme is one flat list with three cells to a reel, so reel r owns cells r * 3 to r * 3
    // + 2. Reel 2, for example, fills cells 6, 7 and 8.
    auto scheme = Cells(0);
    for (int r : reels)
        for (int k = 0; k < 3; ++k) scheme[static_cast<size_t>(r * 3 + k)] = kSpinTestStart;
    return scheme;
}

class SpinPlayerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // The machine and a spin player whose OnListen stops the reels in order; every event goes to `log`.
    void BuildPlayer(std::function<void(SpinPlayer*)> settings = {}, bool listenStops = true) {
        BuildSlot([this, settings, listenStops](platform::Scene&, SlotsMachine* m) {
            player = platform::SceneObject::Create("Spin", m->transform())->AddComponent<SpinPlayer>();
            if (settings) settings(player);
            // With listenStops false nothing here stops the reels, and the test has to do it
            // itself.
            if (listenStops) player->_OnListen.AddPersistentListener(player, &SpinPlayer::NormalStop);
        });
        // Each listener keeps its own copy of the word, because the events fire long after this
        // helper's argument is gone.
        auto note = [this](std::string what) { return [this, what](const Response&) { log.push_back(what); }; };
        player->_OnStart.AddListener(note("start"));
        player->_OnPlayLoopBeforeSpecialEffect.AddListener(note("loopBefore"));
        player->_OnPlaySpecialEffect.AddListener(note("special"));
        // This event carries no response, so it cannot use the note helper.
        player->_OnLoopDurationStop.AddListener([this] { log.push_back("loopCut"); });
        player->_OnListen.AddListener(note("listen"));
        player->_OnStopBefore.AddListener(note("stopBefore"));
        player->_OnStop.AddListener(note("stop"));
        player->_OnPass.AddListener(note("pass"));
        // Reel starts go to their own list with the clock time, which leaves the log free for
        // exact comparison.
        player->_OutReelStartSpin.AddListener([this](int32_t r) { starts.push_back({r, platform::Time::time()}); });
    }
    bool Logged(const std::string& what) const { return std::find(log.begin(), log.end(), what) != log.end(); }
    // Steps until the spin ended (stop or pass) or the limit passed; returns the frames stepped.
    int StepUntilEnded(int limit = 1000) {
        int frames = 0;
        // The limit keeps a spin that never ends from hanging the test, so callers still have to
        // check the log afterwards. A "stop" left over from an earlier case would end this loop
        // after 0 frames.
        while (!Logged("stop") && !Logged("pass") && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    SpinPlayer* player = nullptr;
    std::vector<std::string> log;
    std::vector<std::pair<int32_t, double>> starts;
};

TEST_F(SpinPlayerTest, StartsTheFlaggedReelsWithTheirPausesAndEndsOnceEveryStartedReelStopped) {
    // A frame of 1/64 s is exact in binary, and the start pause of 0.25 s is exactly 16 such
    // frames, so no rounding shifts a start by a frame.
    setFrameSeconds(1.0 / 64);  // the pauses fall on frame ends
    BuildPlayer([](SpinPlayer* p) {
        p->_StartSpinDuration = 0.25f;
        p->_LoopDuration = 0.3f;
        p->_FinalDuration = 0.1f;
    });
    // The odd speed makes the check at the end meaningful: reel 1 can only read 4 there if the
    // player also resets reels it did not start.
    SpinPlayer::SetReelBoost(ReelAt(1), 9.0f);  // a reel the spin does not start
    const double t0 = platform::Time::time();
    player->Play(MakeResponse({{SpinTestStarting({0, 2, 4}), Cells(2)}}));
    double loopBeforeAt = -1;
    // Adding this listener after Play is early enough, because three start pauses of 0.25 s come
    // before the hook.
    player->_OnPlayLoopBeforeSpecialEffect.AddListener([&](const Response&) { loopBeforeAt = platform::Time::time(); });
    StepUntilEnded();

    ASSERT_EQ(starts.size(), 3u);
    // This is the tolerance in seconds, not a frame length. It is far below the frame of about
    // 0.0156 s, so a start that is one frame off fails.
    const double frame = 1e-6;
    const std::vector<int32_t> started = {starts[0].first, starts[1].first, starts[2].first};
    EXPECT_EQ(started, (std::vector<int32_t>{0, 2, 4}));
    EXPECT_NEAR(starts[0].second, t0, frame);
    EXPECT_NEAR(starts[1].second - starts[0].second, 0.25, frame);
    // The third started reel is reel 4, yet it waits two pauses and not four: the reels that are
    // left out cost no time.
    EXPECT_NEAR(starts[2].second - starts[0].second, 0.5, frame);
    // the pause follows the last started reel too
    EXPECT_NEAR(loopBeforeAt - starts[0].second, 0.75, frame);
    // the loop ran out its duration: no cut
    EXPECT_EQ(log, (std::vector<std::string>{"start", "loopBefore", "special", "listen", "stopBefore", "stop"}));
    for (int r : {0, 2, 4}) EXPECT_FALSE(ReelAt(r)->IsSpin());
    EXPECT_EQ(player->InitialReelSpeed, 4.0f);
    // every reel, started or not, is back at the start speed without the run-time stop listeners
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(SpinPlayer::ReelBoost(ReelAt(r)), 4.0f);
        EXPECT_EQ(ReelAt(r)->_OnSpinStop.GetListenerCount(), 0);
    }
    // The count covers the three reels that were started, not all five of the machine.
    EXPECT_EQ(player->_ReelStopCount, 3u);
}

TEST_F(SpinPlayerTest, SkipCutsTheLoopOnTheFirstFrameThatStartsAtOrAfterATenthOfASecond) {
    struct Case {
        const char* name;
        double frame;
        bool skip;
        float loop;
        int cutAfter;  // frames after Play until the loop ends; 0: it runs out and raises no cut
    };
    // The expected frame is 0.1 s rounded up to a frame end. Frames of 0.04 s end at 0.04, 0.08
    // and 0.12 s, so the cut comes on the third. The 3 s loops cannot run out by then, and a loop
    // that did run out would raise no cut and fail the check.
    const std::vector<Case> cases = {
        {"frames of 0.05 s: the clock is exactly 0.1 at the second frame", 0.05, true, 3, 2},
        {"one frame of 0.1 s", 0.1, true, 3, 1},
        {"frames of 0.04 s", 0.04, true, 3, 3},
        {"no skip: the loop runs its duration", 0.05, false, 0.1f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFrameSeconds(c.frame);
        log.clear();
        BuildPlayer([&c](SpinPlayer* p) {
            p->_LoopDuration = c.loop;
            p->Skip(c.skip);
        });
        player->Play(MakeResponse({{SpinTestStarting({0, 1, 2, 3, 4}), Cells(2)}}));
        // No Step has run yet, so this also requires that Play itself reaches the loop hook. The
        // frames counted below therefore start with the loop.
        ASSERT_TRUE(Logged("loopBefore"));
        int frames = 0;
        // "special" is the event that follows the loop, whether the loop was cut or ran out, so it
        // marks the end in every case.
        while (!Logged("special") && frames < 400) {
            Step();
            ++frames;
        }
        EXPECT_EQ(Logged("loopCut"), c.cutAfter > 0);
        if (c.cutAfter > 0) EXPECT_EQ(frames, c.cutAfter);
        // A cut loop must still lead to a normal stop of the reels.
        StepUntilEnded();
        EXPECT_TRUE(Logged("stop"));
    }
}

TEST_F(SpinPlayerTest, EachHookHoldsTheSpinUntilItsReleaseAndAnUnheardHookDoesNotHold) {
    struct Case {
        const char* name;
        // Pointers to members let one test body set the switch, listen to the hook and call the
        // release of each case.
        bool SpinPlayer::*waitSwitch;
        SlotModule::SlotModule_SlotsResponseEvent SpinPlayer::*hook;
        void (SpinPlayer::*release)();
        std::string next;  // what the hook holds back
        bool listened;
    };
    const std::vector<Case> cases = {
        {"loop before", &SpinPlayer::WaitLoopBeforeSpecialEffect, &SpinPlayer::_OnPlayLoopBeforeSpecialEffect,
         &SpinPlayer::StopLoopBeforeSpecailEffectStop, "special", true},
        {"special effect", &SpinPlayer::WaitSpecialEffect, &SpinPlayer::_OnPlaySpecialEffect,
         &SpinPlayer::StopSpecailEffectStop, "listen", true},
        {"stop before", &SpinPlayer::WaitOnStopBefore, &SpinPlayer::_OnStopBefore, &SpinPlayer::StopStopBeforeStop,
         "stop", true},
        {"stop before without a listener", &SpinPlayer::WaitOnStopBefore, nullptr, &SpinPlayer::StopStopBeforeStop,
         "stop", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        BuildPlayer([&c](SpinPlayer* p) {
            p->*c.waitSwitch = true;
            p->_LoopDuration = 0.2f;
        });
        // the log's listener is on the hooks; the last case takes it off its hook
        if (!c.listened) player->_OnStopBefore.RemoveAllListeners();
        int held = 0;
        // The last case leaves the hook null, since a counter added to it would itself be a
        // listener and the hook would no longer be unheard.
        if (c.hook) (player->*c.hook).AddListener([&held](const Response&) { ++held; });
        // a release that comes before its hook is entered does not count
        (player->*c.release)();
        player->Play(MakeResponse({{SpinTestStarting({1}), Cells(2)}}));
        // Three seconds are far more than the 0.2 s loop and the stop need, so whatever has not
        // happened by now is being held.
        Advance(3.0);
        if (!c.listened) {
            // The wait switch is set here too, but with nobody listening the spin must run to its
            // end without a release.
            EXPECT_TRUE(Logged("stop"));
            continue;
        }
        // The early release must not have been remembered: the hook was raised once and the spin
        // is still waiting behind it.
        EXPECT_EQ(held, 1);
        EXPECT_FALSE(Logged(c.next));
        (player->*c.release)();
        // The same release call, now made while the hook is waiting, lets the spin go on to its
        // end.
        StepUntilEnded();
        EXPECT_TRUE(Logged(c.next));
        EXPECT_TRUE(Logged("stop"));
    }
}

TEST_F(SpinPlayerTest, ASpinEffectPlayerInTheSpecialEffectHookHoldsTheStoppingUntilItsEffectEnds) {
    // Both runs set WaitSpecialEffect. Without an effect the spin must still reach its stop
    // unaided, and the effect player must not announce a play.
    for (bool hasEffect : {false, true}) {
        SCOPED_TRACE(hasEffect ? "with an effect" : "without an effect");
        log.clear();
        SpinEffectPlayer* effect = nullptr;
        BuildPlayer([&effect, hasEffect](SpinPlayer* p) {
            p->_LoopDuration = 0.2f;
            p->WaitSpecialEffect = true;
            effect = platform::SceneObject::Create("SpinEffect", p->transform())->AddComponent<SpinEffectPlayer>();
            effect->HasEffect = hasEffect;
            // This pair of listeners forms the loop under test: the spin's hook starts the effect,
            // and the effect's stop releases the spin.
            p->_OnPlaySpecialEffect.AddPersistentListener(effect, &SpinEffectPlayer::Play);
            // The release takes no response, so a small adapter drops it. The spin player is the
            // listener's target and arrives as the first argument.
            effect->_OnStop.AddPersistentListener(p, [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); });
        });
        int plays = 0;
        effect->_OnPlay.AddListener([&plays](const Response&) { ++plays; });
        player->Play(MakeResponse({{SpinTestStarting({1}), Cells(2)}}));
        Advance(3.0);
        if (!hasEffect) {
            EXPECT_EQ(plays, 0);
            EXPECT_TRUE(Logged("stop"));
            continue;
        }
        EXPECT_EQ(plays, 1);
        EXPECT_TRUE(Logged("special"));
        // "special" without "listen" places the spin exactly inside the special effect wait.
        EXPECT_FALSE(Logged("listen"));
        // the effect's animation ends with the message "EffectStop" on the player's object
        effect->sceneObject()->SendMessage("EffectStop");
        StepUntilEnded();
        EXPECT_TRUE(Logged("listen"));
        EXPECT_TRUE(Logged("stop"));
    }
}

TEST_F(SpinPlayerTest, ResultsWithNothingToSpinPassAndOneWithoutAWholeReelPlaysWithNoReel) {
    struct Case {
        const char* name;
        std::function<Response()> result;
        std::vector<std::string> log;
    };
    auto oneCell = Cells(0);
    // Cell 4 is the middle cell of reel 1. One flagged cell is enough for the spin to play, but
    // not for a reel to start.
    oneCell[4] = kSpinTestStart;
    const std::vector<Case> cases = {
        {"no StartRoll cell",
         [] {
             return MakeResponse({{Cells(1), Cells(2)}});
         },
         {"pass"}},
        {"a scheme shorter than the window",
         [] {
             // Ten cells would cover reels 0 to 2 completely, and still the whole result passes
             // because the list is shorter than the window.
             return MakeResponse({{std::vector<int32_t>(10, kSpinTestStart), Cells(2)}});
         },
         {"pass"}},
        {"no script entry", [] { return MakeResponse({}); }, {"pass"}},
        {"one flagged cell, no whole reel",
         [oneCell] {
             return MakeResponse({{oneCell, Cells(2)}});
         },
         {"start", "loopBefore", "loopCut", "special", "listen", "stopBefore", "stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        starts.clear();
        // With a loop of 3 s, the "loopCut" in the last case shows that the loop ended early, as
        // no reel was turning.
        BuildPlayer([](SpinPlayer* p) { p->_LoopDuration = 3; });
        player->Play(c.result());
        StepUntilEnded();
        // Comparing the whole log also proves that a passed result raised nothing else, not even
        // "start".
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(starts.empty());
    }
}

TEST_F(SpinPlayerTest, ReelsStoppedByAnotherComponentEndTheLoopEarly) {
    // The player's own stop is left unwired, so only the two StopSpin calls below can bring the
    // reels to rest.
    BuildPlayer([](SpinPlayer* p) { p->_LoopDuration = 3; }, false);
    player->Play(MakeResponse({{SpinTestStarting({0, 3}), Cells(2)}}));
    // At 0.3 s the reels turn and the loop is running. The check comes at about 0.8 s.
    Advance(0.3);
    ReelAt(0)->StopSpin();
    ReelAt(3)->StopSpin();
    Advance(0.5);
    // well before the loop's 3 s
    EXPECT_EQ(log,
              (std::vector<std::string>{"start", "loopBefore", "loopCut", "special", "listen", "stopBefore", "stop"}));
}

TEST_F(SpinPlayerTest, TheHintWaitHoldsTheStopUntilTheEffectsBelowThePlayerAreGone) {
    struct Case {
        const char* name;
        bool waitForHints;
        bool stopBeforeHeldAtOneSecond;
        bool opaqueAfter;
    };
    const std::vector<Case> cases = {
        {"waiting for the hints, then every symbol opaque again", true, true, true},
        {"no hint wait: the symbols stay as the hints left them", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        BuildPlayer([&c](SpinPlayer* p) {
            p->WaitScatterHintEnd = c.waitForHints;
            // Set in both cases, so the second case shows that this flag alone does not make the
            // symbols opaque when there is no hint wait.
            p->_isSymbolImageEnable = true;
        });
        // a hint effect of two seconds below the player, handed back to its pool when it ends
        Effect* hint = pool->GetEffect("hit1", platform::Vector3{}, platform::Quaternion{}, player->transform());
        ASSERT_TRUE(hint);
        dynamic_cast<AnimationEffect*>(hint)->setBoost(0.25f);
        // The wait looks at the effects below the player, so the hint has to leave that place when
        // it ends and not merely finish its animation.
        hint->OnStop().AddListener([hint] { hint->Despawn(); });
        pool->PlayEffect(hint, 0, 0);
        // The symbols are made transparent by hand, as hints would leave them, so that the last
        // check can tell whether the stop restored them.
        machine->SlotModule_AllSymbolTransparent(true);
        player->Play(MakeResponse({{SpinTestStarting({0}), Cells(2)}}));
        // One second is long enough for the spin to reach its stop but only half of the hint's
        // time. Only the case that does not wait may have raised "stopBefore".
        Advance(1.0);
        EXPECT_EQ(Logged("stopBefore"), !c.stopBeforeHeldAtOneSecond);
        // At three seconds the hint has ended and been handed back, so both cases must have
        // stopped.
        Advance(2.0);
        EXPECT_TRUE(Logged("stop"));
        // One symbol is checked for the whole window, since all of them were made transparent by
        // the same call.
        EXPECT_EQ(machine->SlotModule_GetWindowSymbols()[4]->Transparent(), !c.opaqueAfter);
    }
}

TEST_F(SpinPlayerTest, NormalStopEndsAtAMissingStopOrder) {
    BuildPlayer([](SpinPlayer* p) { p->_StopSpinDuration = 0.1f; }, false);
    // Order 2 now belongs to no reel, while orders 3 and 4 are still taken. This makes a gap in
    // the middle of the sequence, not a short one.
    ReelAt(2)->_OrderIndex = 7;
    player->Play(MakeResponse({{SpinTestStarting({0, 1, 2, 3, 4}), Cells(2)}}));
    Advance(0.5);
    // NormalStop is called directly and with no response, which it has to accept.
    player->NormalStop(nullptr);
    Advance(2.0);
    EXPECT_FALSE(ReelAt(0)->IsSpin());
    EXPECT_FALSE(ReelAt(1)->IsSpin());
    // Reels 3 and 4 have valid orders but come after the gap, so they keep turning along with reel
    // 2.
    for (int r : {2, 3, 4}) EXPECT_TRUE(ReelAt(r)->IsSpin());
    EXPECT_TRUE(LoggedError("no reel has stop order 2"));
    // The routine must have finished, not be waiting for a reel that will never come.
    EXPECT_FALSE(player->_Routine.isRunning());
    EXPECT_EQ(player->GetStopSpinDuration(3), 0.1f);
}

TEST(ReSpinCheckPlayer, OnlyALaterEntryThatStartsReelsHoldsTheChain) {
    platform::testing::TestEngine t;
    ReSpinCheckPlayer* p = nullptr;
    t.LoadScene([&](platform::Scene& s) { p = s.CreateObject("ReSpin")->AddComponent<ReSpinCheckPlayer>(); });
    t.Step();
    std::vector<std::string> log;
    p->_OnPlay.AddListener([&](const Response&) { log.push_back("play"); });
    p->_OnStop.AddListener([&](const Response&) { log.push_back("stop"); });
    p->_OnPass.AddListener([&](const Response&) { log.push_back("pass"); });
    auto respin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // The scheme holds a StartRoll cell in both plays, so at index 0 the pass shows that such a
    // cell alone is not enough.
    respin->Scheme = {SlotModule::Scheme::None, SlotModule::Scheme::StartRoll};
    respin->DllIndex = 0;
    p->Play(respin);
    // No Step lies between Play and this check, so the pass has to be raised within the call.
    EXPECT_EQ(log, (std::vector<std::string>{"pass"}));

    log.clear();
    respin->DllIndex = 1;
    p->_hasEffect = true;
    p->Play(respin);
    // Ten frames without a "stop" show that the hold does not end by itself. Only EndWait below
    // releases it.
    t.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"play"}));
    p->EndWait();
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"play", "stop"}));
}

}  // namespace
