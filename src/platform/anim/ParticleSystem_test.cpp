/*
 * Checks the emitter's clock and particle counts by advancing the engine fixture's time. One test
 * follows a one-shot system from enabling to its stop action, the other sends Play and Stop
 * through a parent and child, then pauses and clears the parent alone. Both use the scene Make
 * builds, whose short duration and lifetime keep the expected counts small.
 */
#include "platform/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"

namespace platform {
namespace {

class ParticleSystemTest : public testing::EngineFixture {
  protected:
    ParticleSystem* Make(bool loop, bool playOnAwake = false) {
        ParticleSystem* p = nullptr;
        LoadScene([&](Scene& s) {
            SceneObject* o = s.CreateObject("Sparks");
            p = o->AddComponent<ParticleSystem>();
            p->loop = loop;
            p->duration = 1.0f;
            p->startLifetime = 0.5f;
            p->rateOverTime = 10;
            // Set after AddComponent, so the tests rely on OnEnable running only once the scene
            // callback has returned.
            p->playOnAwake = playOnAwake;
            child = o->CreateChild("Glow")->AddComponent<ParticleSystem>();
            child->playOnAwake = false;
        });
        return p;
    }
    ParticleSystem* child = nullptr;
};

TEST_F(ParticleSystemTest, OneShotEmitsForItsDurationAndStopsWhenTheLastParticleDies) {
    ParticleSystem* p = Make(false, true);
    p->stopAction = ParticleSystemStopAction::Disable;
    EXPECT_TRUE(p->isPlaying());       // played when enabled
    EXPECT_FALSE(child->isPlaying());  // playing on awake is its own, not its children's
    Advance(0.6);
    EXPECT_TRUE(p->isEmitting());
    // The window is 0.1 to 0.6 seconds, and 0.5 seconds at 10 per second make 5.
    EXPECT_EQ(p->particleCount(), 5);  // those emitted in the last lifetime
    Advance(0.6);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
    // At 1.2 seconds emission has ended at 1.0, but particles emitted since 0.7 are still alive.
    EXPECT_GT(p->particleCount(), 0);
    EXPECT_FLOAT_EQ(p->time(), 1.0f);
    Advance(0.4);
    EXPECT_TRUE(p->isStopped());
    EXPECT_FALSE(p->sceneObject()->activeSelf());  // its stop action
}

TEST_F(ParticleSystemTest, StopPauseAndClearReachTheChildren) {
    struct Case {
        const char* name;
        ParticleSystemStopBehavior behavior;
        bool stoppedAtOnce;
    };
    const Case cases[] = {
        {"stop emitting lets the particles live out", ParticleSystemStopBehavior::StopEmitting, false},
        {"stop and clear ends at once", ParticleSystemStopBehavior::StopEmittingAndClear, true},
    };
    ParticleSystem* p = Make(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p->Play();
        EXPECT_TRUE(child->isPlaying());
        // Three times the duration, so only a looping system can still be emitting.
        Advance(3.0);
        EXPECT_TRUE(p->isEmitting());
        p->Stop(true, c.behavior);
        EXPECT_FALSE(p->isPlaying());
        EXPECT_FALSE(child->isPlaying());
        EXPECT_EQ(p->isStopped(), c.stoppedAtOnce);
        // Longer than the 0.5 second lifetime, so the last particles are gone in both cases.
        Advance(0.6);
        EXPECT_TRUE(p->isStopped());
        EXPECT_EQ(p->particleCount(), 0);
    }
    p->Play(false);
    Advance(0.25);
    p->Pause(false);
    Advance(1.0);
    EXPECT_TRUE(p->isPaused());
    // The second that passed during the pause does not count.
    EXPECT_FLOAT_EQ(p->time(), 0.25f);
    p->Play(false);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    p->Clear(false);
    EXPECT_EQ(p->particleCount(), 0);
}

}  // namespace
}  // namespace platform
