/*
 * Checks the begin and end protocol of an effect, what a return to the pool resets, and when a
 * captured scale is restored. A minimal effect opens the base class's steps to the tests, and the
 * fixture loads a scene whose pool holds one template of it, already bound to a counter. A test
 * calls Build before Take, because the pool, the counter and the parent are set only there.
 */
#include "foundation/effects/Effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/effects/EffectPool.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"

using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

namespace {

// The smallest concrete effect: begins on Play, ends on Stop, and clears itself when handed back.
class TestEffect : public Effect {
  public:
    TestEffect() {
        // The reset runs on a message and not on a direct call, so this string must match the one
        // sent when the clone is handed back.
        RegisterMessage("OnDespawn", [this] { ResetForPool(); });
    }
    void Play() override { RaiseBegin(); }
    void Stop() override { RaiseEnd(); }
    void Capture() { CaptureInitialScale(); }
};

// Counts what a template's own (persistent) listener receives.
class Counter : public platform::Component {
  public:
    void Hit() { ++hits; }
    int hits = 0;
};

class EffectTest : public platform::testing::EngineFixture {
  protected:
    // An EffectPool with one template "Burst", whose OnPlay is bound to a counter in the scene.
    void Build() {
        LoadScene([this](platform::Scene&) {
            SceneObject* counterObject = SceneObject::Create("Counter");
            counter = counterObject->AddComponent<Counter>();
            SceneObject* poolObject = SceneObject::Create("EffectPool");
            pool = poolObject->AddComponent<EffectPool>();
            // The template's callback holds its own Ref, and the binding is made on the template,
            // so that a clone brings it along.
            Ref<Counter> bound = counter;
            scenes::AddPoolTemplate(poolObject->transform(), "Burst", [bound](SceneObject& root) {
                auto* e = root.AddComponent<TestEffect>();
                if (bound) e->_OnPlay.AddPersistentListener(bound.get(), &Counter::Hit);
            });
            parent = SceneObject::Create("Board");
        });
        Step();
    }

    TestEffect* Take() {
        // The cast gives null both for a missing clone and for an effect of another class, so one
        // null check covers both.
        return dynamic_cast<TestEffect*>(pool->GetEffect("Burst", Vector3{}, Quaternion{}, parent->transform()));
    }

    Ref<Counter> counter;
    Ref<EffectPool> pool;
    Ref<SceneObject> parent;
};

TEST_F(EffectTest, BeginAndEndFollowTheProtocol) {
    Build();
    TestEffect* effect = Take();
    ASSERT_NE(effect, nullptr);
    // These starting values hold for a clone's first use; a reused one can show the Zorder of an
    // earlier taker.
    EXPECT_EQ(effect->Status(), EffectStatus::None);
    EXPECT_EQ(effect->Zorder(), -1);
    EXPECT_EQ(effect->DelaySecend(), 0.0f);

    std::vector<std::string> raised;
    // The four listeners write to one list, so a row checks the order as well as the number of
    // events. An event carrying another effect shows up as "?".
    effect->OnPlay().AddListener([&] { raised.push_back("play"); });
    effect->OnPlayEffect().AddListener([&](Effect* e) { raised.push_back(e == effect ? "playEffect" : "?"); });
    effect->OnStop().AddListener([&] { raised.push_back("stop"); });
    effect->OnStopEffect().AddListener([&](Effect* e) { raised.push_back(e == effect ? "stopEffect" : "?"); });

    struct Case {
        const char* name;
        bool play;  // else stop
        EffectStatus after;
        std::vector<std::string> raised;
    };
    // The rows share one effect, and each starts from the status the row before it left. Ending
    // from None or Stop raises nothing and keeps the status, while a second begin during Play
    // raises both events again.
    const std::vector<Case> cases = {
        {"end before any begin", false, EffectStatus::None, {}},
        {"begin", true, EffectStatus::Play, {"play", "playEffect"}},
        {"begin again", true, EffectStatus::Play, {"play", "playEffect"}},
        {"end", false, EffectStatus::Stop, {"stop", "stopEffect"}},
        {"end when stopped", false, EffectStatus::Stop, {}},
        {"begin after the end", true, EffectStatus::Play, {"play", "playEffect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        if (c.play) {
            effect->Play();
        } else {
            effect->Stop();
        }
        EXPECT_EQ(effect->Status(), c.after);
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(EffectTest, ReturnToThePoolDropsRuntimeListenersOnly) {
    Build();
    TestEffect* effect = Take();
    int runtime = 0;
    effect->OnPlay().AddListener([&] { ++runtime; });
    // PlayEffect stores the delay and the order and begins the effect at once: both counts are 1
    // before a frame has passed.
    pool->PlayEffect(effect, 0.5f, 7);
    EXPECT_EQ(effect->DelaySecend(), 0.5f);
    EXPECT_EQ(effect->Zorder(), 7);
    EXPECT_EQ(runtime, 1);
    EXPECT_EQ(counter->hits, 1);

    effect->Despawn();
    // 0.45 s is short of the 0.5 s delay, and 0.1 s more makes 0.55 s, which is past it.
    Advance(0.45);
    EXPECT_TRUE(effect->sceneObject()->activeSelf());  // still shown during its delay
    Advance(0.1);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
    EXPECT_EQ(effect->Status(), EffectStatus::None);

    // The next taker gets the same clone: the template's listener stays, the first taker's is gone, and
    // the fields the first taker set are still set.
    TestEffect* again = Take();
    ASSERT_EQ(again, effect);
    EXPECT_EQ(again->Zorder(), 7);
    again->Play();
    EXPECT_EQ(runtime, 1);
    EXPECT_EQ(counter->hits, 2);
}

TEST_F(EffectTest, DespawnRestoresTheCapturedScaleOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool returnRect;
        bool captured;
        Vector3 expected;
    };
    // The scale is 1 at the capture and 3 at the return, so a result of 1 means restored and 3
    // means left alone.
    const std::vector<Case> cases = {
        {"captured and asked", true, true, {1, 1, 1}},
        {"asked but never captured", true, false, {3, 3, 3}},
        {"captured, not asked", false, true, {3, 3, 3}},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEffect* effect = Take();
        effect->transform()->setLocalScale({1, 1, 1});
        // A reused clone keeps fields set by an earlier row, so the flag is cleared each time; the
        // row without a capture follows one that made a capture.
        effect->isAwake = false;
        if (c.captured) effect->Capture();
        effect->_ReturnRect = c.returnRect;
        effect->transform()->setLocalScale({3, 3, 3});
        // With no delay the return is expected to be complete when Despawn comes back, so the
        // scale is read without advancing time.
        effect->setDelaySecend(0);
        effect->Despawn();
        EXPECT_EQ(effect->transform()->localScale(), c.expected);
    }
}

}  // namespace
