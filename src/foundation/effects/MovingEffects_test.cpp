/*
 * Tests three effects that work over time: a pooled coin that flies to a target, a score label
 * that glides along a curve, and a sound effect that reports the state of its source. Each has a
 * fixture that loads a small scene; the tests then advance the game time and compare positions and
 * events. The score and sound fixtures log their events to one list, so a single comparison covers
 * order and count, while the coin's arrivals are counted by a listener bound to its template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/AudioEffect.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/ScoreEffect.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"

using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

namespace {

using MovingEffectLog = std::vector<std::string>;

// Counts the moves that a template's scene listener sees end.
class MoveStopCounter : public platform::Component {
  public:
    void Arrived() { ++arrivals; }
    int arrivals = 0;
};

// Holds a pool with the one template "Coin" and a target at (100, 50, 0). The arrival listener
// belongs to the template, so it goes on counting when a clone is returned and taken again.
class DynamicEffectTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // Frames of an eighth of a second keep the game time exact, so that the frame that ends a move of
        // 1 s is the one 1 s on.
        setFrameSeconds(0.125);
        LoadScene([this](platform::Scene&) {
            counter = SceneObject::Create("Counter")->AddComponent<MoveStopCounter>();
            SceneObject* poolObject = SceneObject::Create("EffectPool");
            pool = poolObject->AddComponent<EffectPool>();
            Ref<MoveStopCounter> bound = counter;
            scenes::AddPoolTemplate(poolObject->transform(), "Coin", [bound](SceneObject& root) {
                root.AddComponent<platform::Animator>();
                root.AddComponent<DynamicEffect>()->_OnMoveStop.AddPersistentListener(bound.get(),
                                                                                      &MoveStopCounter::Arrived);
            });
            target = SceneObject::Create("Target");
            target->transform()->setPosition({100, 50, 0});
        });
        Step();
    }

    DynamicEffect* Take(const Vector3& at) {
        return dynamic_cast<DynamicEffect*>(pool->GetEffect("Coin", at, Quaternion{}, nullptr));
    }

    Ref<MoveStopCounter> counter;
    Ref<EffectPool> pool;
    Ref<SceneObject> target;
};

// Compares axis by axis within 0.001, so that small rounding errors of a move do not fail a test.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(DynamicEffectTest, FliesInAStraightLineOnGameTimeAndStopsOnTheTargetOnce) {
    struct Checkpoint {
        double after;  // seconds since the previous checkpoint
        Vector3 position;
        int arrivals;
    };
    struct Case {
        const char* name;
        float spendTime;
        std::vector<Checkpoint> checkpoints;
    };
    // Times count from the previous checkpoint: the first case looks at 0.5, 0.75, 1 and 2 s. Half
    // of the way to (100, 50, 0) is (50, 25, 0) and three quarters is (75, 37.5, 0). The last
    // checkpoint of each case falls after a finished move or on its end, where the arrival count
    // must be exactly 1.
    const std::vector<Case> cases = {
        {"the default second",
         1.0f,
         {{0.5, {50, 25, 0}, 0}, {0.25, {75, 37.5f, 0}, 0}, {0.25, {100, 50, 0}, 1}, {1.0, {100, 50, 0}, 1}}},
        {"two seconds", 2.0f, {{1.0, {50, 25, 0}, 0}, {1.0, {100, 50, 0}, 1}}},
        {"no travel time: on the target in the first frame",
         0.0f,
         {{1.0 / 60, {100, 50, 0}, 1}, {1.0, {100, 50, 0}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter lives in the scene and not in the clone, so its count would carry over from
        // the case before.
        counter->arrivals = 0;
        DynamicEffect* effect = Take({0, 0, 0});
        ASSERT_NE(effect, nullptr);
        effect->setSpendTime(c.spendTime);
        // The place must be read by this call: the target is moved away before PlayMove starts the
        // flight.
        effect->SetEndPosition(target->transform());
        // The target's later moves are not followed.
        target->transform()->setPosition({-500, -500, 0});
        effect->PlayMove(2500);
        for (const Checkpoint& p : c.checkpoints) {
            Advance(p.after);
            ExpectNear(effect->transform()->position(), p.position);
            EXPECT_EQ(counter->arrivals, p.arrivals);
        }
        // The next case reads the target's place anew, so it has to be back at (100, 50, 0).
        target->transform()->setPosition({100, 50, 0});
        effect->setDelaySecend(0);
        effect->Despawn();
    }
}

TEST_F(DynamicEffectTest, ReportsItsAmountOnTheWayAndWhenItReturns) {
    DynamicEffect* effect = Take({10, 10, 0});
    std::vector<double> doubles, doubleDespawns;
    std::vector<float> floats, floatDespawns;
    // Separate lists for the double and float events, and for those raised on the return, reveal
    // an amount sent through the wrong one.
    effect->OnDouble().AddListener([&](double v) { doubles.push_back(v); });
    effect->OnFloat().AddListener([&](float v) { floats.push_back(v); });
    effect->OnDoubleDespawn().AddListener([&](double v) { doubleDespawns.push_back(v); });
    effect->OnFloatDespawn().AddListener([&](float v) { floatDespawns.push_back(v); });

    // Play with an amount raises OnDouble only and does not move.
    effect->Play(7.5);
    Advance(1.0);
    EXPECT_EQ(doubles, std::vector<double>{7.5});
    EXPECT_EQ(floats, std::vector<float>{});
    ExpectNear(effect->transform()->position(), {10, 10, 0});
    EXPECT_EQ(counter->arrivals, 0);

    // The animation's NextEventStart raises both once, then their run-time listeners are gone. A large
    // amount keeps every digit on the double event.
    effect->PlayMove(30000000007.0);
    effect->sceneObject()->SendMessage("NextEventStart");
    effect->sceneObject()->SendMessage("NextEventStart");
    EXPECT_EQ(doubles, (std::vector<double>{7.5, 30000000007.0}));
    // Floats near 30000000007 lie 2048 apart, so the expected value is the amount rounded to
    // single precision, while the double list must match to the last digit.
    EXPECT_EQ(floats, std::vector<float>{30000000007.0f});

    // The new amount replaces the old one, so the return reports 2500. No frame passes in between:
    // the amount is reported although the coin has not arrived.
    effect->PlayMove(2500);
    effect->Despawn();
    EXPECT_EQ(doubleDespawns, std::vector<double>{2500});
    EXPECT_EQ(floatDespawns, std::vector<float>{2500});
    // The amount, the move flag and the start point must be clear before the clone is lent again,
    // or the next taker would inherit them.
    EXPECT_EQ(effect->_Value, 0);
    EXPECT_FALSE(effect->_startMove);
    EXPECT_EQ(effect->_startPos, (Vector3{}));
    EXPECT_EQ(effect->Status(), EffectStatus::None);

    // Taken again: the despawn listeners are gone; the move does not go on by itself.
    DynamicEffect* again = Take({0, 0, 0});
    ASSERT_EQ(again, effect);
    // Two seconds are twice the default travel time, enough for a leftover move to show.
    Advance(2.0);
    ExpectNear(again->transform()->position(), {0, 0, 0});
    again->Despawn();
    EXPECT_EQ(doubleDespawns.size(), 1u);
    EXPECT_EQ(floatDespawns.size(), 1u);
}

// Uses a label of the scene instead of a pooled clone. It stands at (200, 100, 0) relative to its
// board, and a glide is expected to end at the board's local origin.
class ScoreEffectTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            SceneObject* board = SceneObject::Create("Board");
            SceneObject* label = SceneObject::Create("Score", board->transform());
            label->AddComponent<platform::Text>();
            effect = label->AddComponent<ScoreEffect>();
            effect->_Duration = 1.0f;
            label->transform()->setLocalPosition({200, 100, 0});
        });
        effect->OnPlay().AddListener([this] { log.push_back("play"); });
        effect->OnPlayEffect().AddListener([this](Effect*) { log.push_back("playEffect"); });
        // The conversion to int cuts off the fraction, so a score of 12.5 is logged as "target
        // 12".
        effect->_OnTarget.AddListener([this](float v) { log.push_back("target " + std::to_string(int(v))); });
        effect->OnStop().AddListener([this] { log.push_back("stop"); });
        effect->OnStopEffect().AddListener([this](Effect*) { log.push_back("stopEffect"); });
    }

    std::string Shown() const { return effect->Text()->text(); }

    Ref<ScoreEffect> effect;
    MovingEffectLog log;
};

TEST_F(ScoreEffectTest, ShowsItsNumberInTheGeneralFormat) {
    struct Case {
        double score;
        const char* text;
    };
    const Case cases[] = {
        {12.5, "12.5"}, {3000, "3000"}, {123456789, "123456789"}, {98765432101.0, "98765432101"},
        {-40, "-40"},   {0.25, "0.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is read with no frame in between, so Play must write it at once, even while the
        // glide of the previous number is still under way.
        effect->Play(c.score);
        EXPECT_EQ(Shown(), c.text);
    }
}

TEST_F(ScoreEffectTest, GlidesAlongItsCurveAndReportsOnceOnArrival) {
    // Flat at 0 for nine tenths of the time, then to 1.
    effect->_Curve = platform::AnimationCurve({{0, 0}, {0.9f, 0}, {1, 1}});
    // Play is expected to switch an inactive label on by itself, before any frame passes.
    effect->sceneObject()->SetActive(false);
    effect->Play(12.5);
    EXPECT_TRUE(effect->sceneObject()->activeSelf());
    EXPECT_EQ(log, (MovingEffectLog{"play", "playEffect"}));

    // At 0.8 s the curve is still at 0, so the label has not moved; at an even pace it would
    // already be at x = 40. Another 0.3 s makes 1.1 s, past the end of the 1 s glide.
    Advance(0.8);
    ExpectNear(effect->transform()->localPosition(), {200, 100, 0});
    Advance(0.3);
    ExpectNear(effect->transform()->localPosition(), {0, 0, 0});
    EXPECT_EQ(log, (MovingEffectLog{"play", "playEffect", "target 12", "stop", "stopEffect"}));
    // The stop events have been raised, yet the status after an arrival is None and not Stop.
    EXPECT_EQ(effect->Status(), EffectStatus::None);
    Advance(1.0);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(ScoreEffectTest, ALinearCurveCoversTheWayEvenlyAndASecondPlayReplacesTheGlide) {
    effect->_Curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    effect->Play(5);
    Advance(0.5);
    // Half of the way from (200, 100) to the origin is (100, 50). The tolerances of 4 and 2 are 2%
    // of each distance and leave room for the frame on which the check falls.
    EXPECT_NEAR(effect->transform()->localPosition().x, 100, 4);
    EXPECT_NEAR(effect->transform()->localPosition().y, 50, 2);

    // Played again from where it stands: one arrival, with the second number.
    effect->Play(7);
    // The first glide would have ended 0.5 s after the second Play, so by 0.75 s a surviving one
    // would have logged "target 5". The second needs its own full second, which the next 0.5 s
    // passes.
    Advance(0.75);
    EXPECT_EQ(std::count(log.begin(), log.end(), "target 5"), 0);
    Advance(0.5);
    // The replaced glide leaves its two play entries but no stop pair; only the second glide ends.
    EXPECT_EQ(log, (MovingEffectLog{"play", "playEffect", "play", "playEffect", "target 7", "stop", "stopEffect"}));
}

class AudioEffectTest : public platform::testing::EngineFixture {
  protected:
    void Build(bool loop) {
        LoadScene([this, loop](platform::Scene&) {
            SceneObject* speaker = SceneObject::Create("Speaker");
            source = speaker->AddComponent<platform::AudioSource>();
            // Keeps the source silent after loading, so that the first begin in the log comes from
            // the test's own Play.
            source->setPlayOnAwake(false);
            source->setLoop(loop);
            // The length of 1.5 s puts the later checks on both sides of the end: still sounding
            // after 1 s, over after 1.6 s.
            source->setClip(platform::AudioClip::Create("Win", 1.5f));
            effect = speaker->AddComponent<AudioEffect>();
        });
        effect->OnPlay().AddListener([this] { log.push_back("play"); });
        effect->OnPlayEffect().AddListener([this](Effect*) { log.push_back("playEffect"); });
        effect->OnStop().AddListener([this] { log.push_back("stop"); });
        effect->OnStopEffect().AddListener([this](Effect*) { log.push_back("stopEffect"); });
    }

    Ref<platform::AudioSource> source;
    Ref<AudioEffect> effect;
    MovingEffectLog log;
};

TEST_F(AudioEffectTest, FollowsItsSourceFrameByFrame) {
    Build(false);
    // A source that has not played yet reads as Stop, not as None.
    EXPECT_EQ(effect->Status(), EffectStatus::Stop);
    effect->Play();
    // Play starts the sound, but the status and the events follow only when a frame looks at the
    // source.
    Step();
    EXPECT_EQ(effect->Status(), EffectStatus::Play);
    EXPECT_EQ(log, (MovingEffectLog{"play", "playEffect"}));
    Advance(1.0);
    EXPECT_EQ(log.size(), 2u);
    // The clip ends by itself.
    Advance(0.6);
    EXPECT_EQ(effect->Status(), EffectStatus::Stop);
    EXPECT_EQ(log, (MovingEffectLog{"play", "playEffect", "stop", "stopEffect"}));
}

TEST_F(AudioEffectTest, ASoundStartedAndStoppedWithinAFrameRaisesNothing) {
    Build(false);
    effect->Play();
    // Both calls fall between two frames, so the source is silent at each look and no change is
    // seen. The three steps would also bring out a late event.
    effect->Stop();
    Step(3);
    EXPECT_EQ(log, MovingEffectLog{});
    EXPECT_EQ(effect->Status(), EffectStatus::Stop);
}

TEST_F(AudioEffectTest, ALoopingSoundStopsOnlyWhenStopped) {
    Build(true);
    effect->Play();
    // Five seconds hold more than three runs of the 1.5 s clip, so a stop or a new begin at a wrap
    // would show in the log.
    Advance(5.0);
    EXPECT_EQ(log, (MovingEffectLog{"play", "playEffect"}));
    effect->Stop();
    // As with the start, the end is reported on the next frame and not inside Stop.
    Step();
    EXPECT_EQ(log, (MovingEffectLog{"play", "playEffect", "stop", "stopEffect"}));
}

}  // namespace
