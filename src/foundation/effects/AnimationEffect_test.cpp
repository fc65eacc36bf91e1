/*
 * Runs the animation effects against small state machines written as JSON, and checks the status
 * and the raised events after measured amounts of time. Events append lines to the fixture's
 * `log`; Taken returns and empties it, so each comparison covers only what happened since the last
 * one. The first tests use a pooled template that stays still until Play; others place the effect
 * straight in a scene, where the Animator runs at once. The numbered effects and the keyed one are
 * also checked for answering only their own messages.
 */
#include "foundation/effects/AnimationEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/AnimationEffectEvent.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "foundation/effects/NumberedAnimationEffects.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"

using platform::Animator;
using platform::AnimatorController;
using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

namespace {

using AnimationEffectLog = std::vector<std::string>;

// The scene's own listener of a template's events (bound as persistent listeners).
class AnimationEffectSceneListener : public platform::Component {
  public:
    // Points at the fixture's log, which the fixture owns; it must be set before an event reaches
    // this listener, so BuildPool sets it right after adding the component.
    AnimationEffectLog* log = nullptr;
    void FirstTag() { log->push_back("tag 3 first"); }
    void SecondTag() { log->push_back("tag 3 second"); }
    void PlayedEffect(Effect*) { log->push_back("scene playEffect"); }
};

// A burst: its one state begins the effect on entry, fires tag 3 halfway and "AnimationEnd" at its end,
// and ends the effect when it is left for "Done".
const char* kBurstController = R"({
  "name": "Burst",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Show",
    "states": [
      {"name": "Show", "length": 0.5, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
       "events": [{"time": 0.25, "function": "TriggerAniEvents", "int": 3},
                  {"time": 0.5, "function": "AnimationEnd"}],
       "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Done", "length": 1, "loop": true}
    ]
  }]
})";

std::shared_ptr<AnimatorController> ReadController(const std::string& json) {
    std::string error;
    auto controller = AnimatorController::FromJsonText(json, &error);
    // An EXPECT, since a gtest ASSERT needs a function that returns void. On unreadable text the
    // caller gets null, which the tests that read their own controller check with ASSERT_TRUE.
    EXPECT_TRUE(controller) << error;
    return controller;
}

class AnimationEffectTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override { RegisterEffectStateBehaviours(); }

    // An EffectPool with the template "Burst": a state machine and an AnimationEffect with two tag-3
    // events and a scene listener on OnPlayEffect.
    void BuildPool() {
        controller = ReadController(kBurstController);
        LoadScene([this](platform::Scene&) {
            listener = SceneObject::Create("Listener")->AddComponent<AnimationEffectSceneListener>();
            listener->log = &log;
            SceneObject* poolObject = SceneObject::Create("EffectPool");
            pool = poolObject->AddComponent<EffectPool>();
            Ref<AnimationEffectSceneListener> bound = listener;
            auto machine = controller;
            scenes::AddPoolTemplate(poolObject->transform(), "Burst", [bound, machine](SceneObject& root) {
                root.AddComponent<Animator>()->setRuntimeAnimatorController(machine);
                auto* effect = root.AddComponent<AnimationEffect>();
                // Needed by the scale check of the first test, which stretches the clone to 3 and
                // expects 1 after Despawn.
                effect->_ReturnRect = true;
                // Tag 4 comes first and has no listener, which shows that the lookup goes by tag
                // and not by position; the second entry of tag 3 must stay silent.
                effect->_TagEvents.resize(3);
                effect->_TagEvents[0].Tag = 4;
                effect->_TagEvents[1].Tag = 3;
                effect->_TagEvents[2].Tag = 3;
                effect->_TagEvents[1].Event.AddPersistentListener(bound.get(), &AnimationEffectSceneListener::FirstTag);
                effect->_TagEvents[2].Event.AddPersistentListener(bound.get(),
                                                                  &AnimationEffectSceneListener::SecondTag);
                effect->_OnPlayEffect.AddPersistentListener(bound.get(), &AnimationEffectSceneListener::PlayedEffect);
            });
            parent = SceneObject::Create("Board");
        });
        Step();
    }

    // The cast gives null when the pool returns no effect or one of another class.
    AnimationEffect* Take() {
        return dynamic_cast<AnimationEffect*>(pool->GetEffect("Burst", Vector3{}, Quaternion{}, parent->transform()));
    }

    // Adds one run-time listener to each of five events, next to the template's persistent one on
    // OnPlayEffect. Which of them survive a Despawn is what the pooled tests compare.
    void Listen(Effect* effect) {
        effect->OnPlay().AddListener([this] { log.push_back("play"); });
        effect->OnPlayEffect().AddListener([this](Effect*) { log.push_back("playEffect"); });
        effect->OnStop().AddListener([this] { log.push_back("stop"); });
        effect->OnStopEffect().AddListener([this](Effect*) { log.push_back("stopEffect"); });
        effect->OnAnimationEnd().AddListener([this] { log.push_back("animationEnd"); });
    }

    AnimationEffectLog Taken() { return std::exchange(log, {}); }

    AnimationEffectLog log;
    std::shared_ptr<AnimatorController> controller;
    Ref<AnimationEffectSceneListener> listener;
    Ref<EffectPool> pool;
    Ref<SceneObject> parent;
};

TEST_F(AnimationEffectTest, PooledCloneRunsItsMachineOnlyAfterPlayAndReturnsWithoutItsTakersListeners) {
    BuildPool();
    AnimationEffect* effect = Take();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->Animator(), nullptr);
    EXPECT_FALSE(effect->Animator()->enabled());
    Listen(effect);

    // Ten steps with the Animator disabled: a status other than None here would mean that the
    // clone animates before Play.
    Step(10);
    EXPECT_EQ(effect->Status(), EffectStatus::None);
    EXPECT_EQ(Taken(), AnimationEffectLog{});

    struct Stage {
        const char* name;
        double seconds;
        EffectStatus status;
        AnimationEffectLog raised;
    };
    // The time adds up over the stages: 1/60 s enters "Show"; 0.3 s more gives about 0.32, past
    // the tag event at 0.25; another 0.3 s gives about 0.62, past the clip's end at 0.5, where the
    // state is left for "Done". This holds with "Boost" at its default of 1.
    const Stage firstTaker[] = {
        {"the state is entered: begin", 1.0 / 60, EffectStatus::Play, {"play", "scene playEffect", "playEffect"}},
        {"halfway: the first tag-3 event only", 0.3, EffectStatus::Play, {"tag 3 first"}},
        {"the clip's end, then the state is left: end",
         0.3,
         EffectStatus::Stop,
         {"animationEnd", "stop", "stopEffect"}},
    };
    effect->Play();
    for (const Stage& s : firstTaker) {
        SCOPED_TRACE(s.name);
        Advance(s.seconds);
        EXPECT_EQ(effect->Status(), s.status);
        EXPECT_EQ(Taken(), s.raised);
    }

    // Set only after the timed stages, since a speed of 2 would shorten the 0.5 s state to 0.25 s
    // and upset their times.
    effect->setBoost(2.0f);
    EXPECT_EQ(effect->Boost(), 2.0f);

    // Handed back: the status returns to None and the scale to the captured one.
    effect->transform()->setLocalScale({3, 3, 3});
    effect->Despawn();
    EXPECT_EQ(effect->Status(), EffectStatus::None);
    EXPECT_EQ(effect->transform()->localScale(), (Vector3{1, 1, 1}));

    // The next taker gets the same clone, still; the first taker's OnPlay, OnStop and OnAnimationEnd
    // listeners are gone, those of OnPlayEffect and OnStopEffect are not.
    AnimationEffect* again = Take();
    ASSERT_EQ(again, effect);
    EXPECT_FALSE(again->Animator()->enabled());
    // Set to 1 before playing, so that the times below hold whatever boost the clone was returned
    // with.
    again->setBoost(1.0f);
    again->Play();
    Step();
    EXPECT_EQ(again->Status(), EffectStatus::Play);
    // "play" is missing: its listener went with the return, and Listen was not called again. The
    // persistent scene listener and the run-time one on OnPlayEffect are still there.
    EXPECT_EQ(Taken(), (AnimationEffectLog{"scene playEffect", "playEffect"}));
    Advance(0.6);
    EXPECT_EQ(again->Status(), EffectStatus::Stop);
    // One step and 0.6 s pass both the tag event at 0.25 and the end at 0.5. "animationEnd" and
    // "stop" are missing for the same reason as "play".
    EXPECT_EQ(Taken(), (AnimationEffectLog{"tag 3 first", "stopEffect"}));
}

TEST_F(AnimationEffectTest, StopFreezesTheMachineWithoutEventsAndADirectEndStillEnds) {
    BuildPool();
    AnimationEffect* effect = Take();
    Listen(effect);
    effect->Play();
    Step();
    ASSERT_EQ(effect->Status(), EffectStatus::Play);
    // Drops the lines of the start, so that the checks below see only what Stop and End cause.
    Taken();

    effect->Stop();
    // The check after the wait compares floats exactly: a disabled Animator does not advance the
    // value, so no rounding comes in.
    float frozenAt = effect->Animator()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Advance(1.0);
    EXPECT_EQ(effect->Animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, frozenAt);
    // Stop leaves the status at Play, which is what lets the direct End below still go through and
    // raise its events.
    EXPECT_EQ(effect->Status(), EffectStatus::Play);
    EXPECT_EQ(Taken(), AnimationEffectLog{});

    effect->End();
    EXPECT_EQ(effect->Status(), EffectStatus::Stop);
    EXPECT_EQ(Taken(), (AnimationEffectLog{"stop", "stopEffect"}));
    // The status is Stop by now, so a second End raises nothing and the listeners hear of one stop
    // only.
    effect->End();
    EXPECT_EQ(Taken(), AnimationEffectLog{});
}

TEST_F(AnimationEffectTest, EnterAndExitBehavioursSendOnlyTheirHalf) {
    // "Open" begins the effect on entry only, "Close" ends it on exit only.
    auto machine = ReadController(R"({"name": "Halves", "layers": [{"name": "Base Layer", "defaultState": "Open",
      "states": [
        {"name": "Open", "length": 0.5, "behaviours": [{"type": "EffectStateEnter"}],
         "transitions": [{"to": "Close", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Close", "length": 0.5, "behaviours": [{"type": "EffectStateExit"}],
         "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Done", "length": 1, "loop": true}]}]})");
    ASSERT_TRUE(machine);
    Ref<AnimationEffect> effect;
    // No pool is involved, so no "OnSpawn" disables the Animator and it runs without a call to
    // Play.
    LoadScene([&](platform::Scene&) {
        SceneObject* carrier = SceneObject::Create("Carrier");
        carrier->AddComponent<Animator>()->setRuntimeAnimatorController(machine);
        effect = carrier->AddComponent<AnimationEffect>();
    });
    // The listeners go on before the first step, in which "Open" is entered; added later, they
    // would miss the begin.
    Listen(effect.get());
    Step();
    EXPECT_EQ(Taken(), (AnimationEffectLog{"play", "playEffect"}));
    Advance(0.5);  // Open left, Close entered
    EXPECT_EQ(Taken(), AnimationEffectLog{});
    // "Open" has been left and "Close" entered by now, both without a message: the status is still
    // the Play set on entering "Open".
    EXPECT_EQ(effect->Status(), EffectStatus::Play);
    Advance(0.5);  // Close left
    EXPECT_EQ(Taken(), (AnimationEffectLog{"stop", "stopEffect"}));
    EXPECT_EQ(effect->Status(), EffectStatus::Stop);
}

// One numbered member: its number, its two message names and how to add it.
struct NumberedMember {
    // Also the ending of the behaviour's type name in the controller text: 7 gives "EffectState7".
    int number;
    const char* begin;
    const char* end;
    std::function<Effect*(SceneObject&)> add;
};

template <class T>
std::function<Effect*(SceneObject&)> AddNumbered() {
    return [](SceneObject& o) -> Effect* { return o.AddComponent<T>(); };
}

// Built at the first call and kept for the whole run, so the references taken while looping stay
// valid. Numbers start at 2, as "Begin" and "End" without a number belong to the plain
// AnimationEffect.
const std::vector<NumberedMember>& NumberedMembers() {
    static const std::vector<NumberedMember> members = {
        {2, "BeginSecond", "EndSecond", AddNumbered<AnimationEffect2>()},
        {3, "BeginThird", "EndThird", AddNumbered<AnimationEffect3>()},
        {4, "BeginFourth", "EndFourth", AddNumbered<AnimationEffect4>()},
        {5, "BeginFifth", "EndFifth", AddNumbered<AnimationEffect5>()},
        {6, "BeginSixth", "EndSixth", AddNumbered<AnimationEffect6>()},
        {7, "BeginSeventh", "EndSeventh", AddNumbered<AnimationEffect7>()},
        {8, "BeginEighth", "EndEighth", AddNumbered<AnimationEffect8>()},
        {9, "BeginNineth", "EndNineth", AddNumbered<AnimationEffect9>()},
        {10, "BeginTenth", "EndTenth", AddNumbered<AnimationEffect10>()},
        {11, "BeginEleventh", "EndEleventh", AddNumbered<AnimationEffect11>()},
        {12, "BeginTwelveth", "EndTwelveth", AddNumbered<AnimationEffect12>()},
        {13, "BeginThirteenth", "EndThirteenth", AddNumbered<AnimationEffect13>()},
        {14, "BeginFourteenth", "EndFourteenth", AddNumbered<AnimationEffect14>()},
        {15, "BeginFifteenth", "EndFifteenth", AddNumbered<AnimationEffect15>()},
        {16, "BeginSixteenth", "EndSixteenth", AddNumbered<AnimationEffect16>()},
    };
    return members;
}

TEST_F(AnimationEffectTest, EachNumberedMemberRunsOnlyOnItsOwnStateBehaviour) {
    for (const NumberedMember& m : NumberedMembers()) {
        SCOPED_TRACE(m.begin);
        // "First" carries EffectState, "Numbered" the numbered behaviour of this member.
        auto machine = ReadController(R"({"name": "Pair", "layers": [{"name": "Base Layer", "defaultState": "First",
          "states": [
            {"name": "First", "length": 0.5, "behaviours": [{"type": "EffectState"}],
             "transitions": [{"to": "Numbered", "hasExitTime": true, "exitTime": 1}]},
            {"name": "Numbered", "length": 0.5, "behaviours": [{"type": "EffectState)" +
                                      std::to_string(m.number) + R"("}],
             "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
            {"name": "Done", "length": 1, "loop": true}]}]})");
        ASSERT_TRUE(machine);
        Ref<AnimationEffect> plain;
        Ref<Effect> numbered;
        LoadScene([&](platform::Scene&) {
            SceneObject* carrier = SceneObject::Create("Carrier");
            carrier->AddComponent<Animator>()->setRuntimeAnimatorController(machine);
            // Both effects sit on one object and its states send their messages there, so the
            // names alone decide which of the two moves.
            plain = carrier->AddComponent<AnimationEffect>();
            numbered = m.add(*carrier);
        });
        Step();
        EXPECT_EQ(plain->Status(), EffectStatus::Play);
        // So far only "First" has been entered. After 0.5 s it is left and "Numbered" entered, so
        // `plain` goes to Stop and `numbered` to Play; 0.5 s later `numbered` stops too, and
        // `plain` must not have begun again.
        EXPECT_EQ(numbered->Status(), EffectStatus::None);
        Advance(0.5);
        EXPECT_EQ(plain->Status(), EffectStatus::Stop);
        EXPECT_EQ(numbered->Status(), EffectStatus::Play);
        Advance(0.5);
        EXPECT_EQ(plain->Status(), EffectStatus::Stop);
        EXPECT_EQ(numbered->Status(), EffectStatus::Stop);
    }
}

TEST_F(AnimationEffectTest, EachNumberedMemberAnswersOnlyItsOwnNames) {
    for (const NumberedMember& m : NumberedMembers()) {
        SCOPED_TRACE(m.begin);
        // The carrier gets no Animator: the messages are sent by hand, which tests the names apart
        // from any state machine.
        Ref<SceneObject> carrier;
        Ref<Effect> numbered;
        LoadScene([&](platform::Scene&) {
            carrier = SceneObject::Create("Carrier");
            numbered = m.add(*carrier);
        });
        int raised = 0;
        numbered->OnPlay().AddListener([&] { ++raised; });
        numbered->OnStop().AddListener([&] { ++raised; });
        // For each of the 15 members this grows to 30 names: "Begin" and "End" plus two for each
        // of the 14 others.
        std::vector<std::string> others = {"Begin", "End"};
        for (const NumberedMember& other : NumberedMembers()) {
            if (other.number == m.number) continue;
            others.push_back(other.begin);
            others.push_back(other.end);
        }
        // The carrier holds just the one effect, so no taker is expected for these names; they are
        // sent with false as the last argument, the member's own names with the defaults.
        for (const std::string& name : others) carrier->SendMessage(name, {}, false);
        EXPECT_EQ(numbered->Status(), EffectStatus::None);
        EXPECT_EQ(raised, 0);

        carrier->SendMessage(m.begin);
        EXPECT_EQ(numbered->Status(), EffectStatus::Play);
        // Sent again while the member plays: before its begin, a wrongly accepted end name could
        // go unnoticed, since an end counts only during Play.
        for (const std::string& name : others) carrier->SendMessage(name, {}, false);
        EXPECT_EQ(numbered->Status(), EffectStatus::Play);
        carrier->SendMessage(m.end);
        EXPECT_EQ(numbered->Status(), EffectStatus::Stop);
        EXPECT_EQ(raised, 2);
    }
}

TEST_F(AnimationEffectTest, NumberedMemberReturnsWithoutRestoringItsScaleAndKeepsItsEffectListeners) {
    LoadScene([this](platform::Scene&) {
        SceneObject* poolObject = SceneObject::Create("EffectPool");
        pool = poolObject->AddComponent<EffectPool>();
        scenes::AddPoolTemplate(poolObject->transform(), "Second", [](SceneObject& root) {
            root.AddComponent<Animator>();
            // The flag is on, yet the scale must still be 2 after Despawn, unlike the plain
            // AnimationEffect above, which goes back to 1.
            root.AddComponent<AnimationEffect2>()->_ReturnRect = true;
        });
    });
    Step();
    auto* effect = dynamic_cast<AnimationEffect2*>(pool->GetEffect("Second", Vector3{}, Quaternion{}, nullptr));
    ASSERT_NE(effect, nullptr);
    Listen(effect);
    // Called directly, since the Animator was given no controller whose states could send the
    // messages.
    effect->BeginSecond();
    effect->EndSecond();
    EXPECT_EQ(Taken(), (AnimationEffectLog{"play", "playEffect", "stop", "stopEffect"}));

    effect->transform()->setLocalScale({2, 2, 2});
    effect->Despawn();
    EXPECT_EQ(effect->Status(), EffectStatus::None);
    EXPECT_EQ(effect->transform()->localScale(), (Vector3{2, 2, 2}));

    ASSERT_EQ(pool->GetEffect("Second", Vector3{}, Quaternion{}, nullptr), effect);
    effect->BeginSecond();
    effect->EndSecond();
    // The same clone without a new Listen: the OnPlay and OnStop listeners are gone, the other two
    // still answer.
    EXPECT_EQ(Taken(), (AnimationEffectLog{"playEffect", "stopEffect"}));
}

TEST_F(AnimationEffectTest, KeyedSubEffectsFollowTheirOwnStates) {
    auto machine = ReadController(R"({"name": "Keyed", "layers": [{"name": "Base Layer", "defaultState": "One",
      "states": [
        {"name": "One", "length": 0.5, "behaviours": [{"type": "StateMachineEffectState", "fields": {"key": "A"}}],
         "transitions": [{"to": "Two", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Two", "length": 0.5, "behaviours": [{"type": "StateMachineEffectState", "fields": {"key": "B"}}],
         "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Done", "length": 1, "loop": true}]}]})");
    ASSERT_TRUE(machine);
    Ref<AnimationEffectEvent> effect;
    LoadScene([&](platform::Scene&) {
        SceneObject* carrier = SceneObject::Create("Carrier");
        carrier->AddComponent<Animator>()->setRuntimeAnimatorController(machine);
        effect = carrier->AddComponent<AnimationEffectEvent>();
        effect->effectEventStatus.resize(2);
        effect->effectEventStatus[0].key = "A";
        effect->effectEventStatus[1].key = "B";
    });
    for (EffectEventStatus& entry : effect->effectEventStatus) {
        // Copied so that each listener holds its own text and does not depend on the loop
        // variable.
        std::string key = entry.key;
        entry.OnPlay.AddListener([this, key](AnimationEffectEvent*) { log.push_back(key + " play"); });
        entry.OnPlayEffect.AddListener([this, key](EffectBase*) { log.push_back(key + " playEffect"); });
        entry.OnStop.AddListener([this, key](AnimationEffectEvent*) { log.push_back(key + " stop"); });
        entry.OnStopEffect.AddListener([this, key](EffectBase*) { log.push_back(key + " stopEffect"); });
    }
    auto statuses = [&] {
        return std::vector<EffectStatus>{effect->effectEventStatus[0].Status, effect->effectEventStatus[1].Status};
    };

    Step();
    EXPECT_EQ(Taken(), (AnimationEffectLog{"A play", "A playEffect"}));
    Advance(0.5);
    // In one change of state the end of "A" comes before the begin of "B".
    EXPECT_EQ(Taken(), (AnimationEffectLog{"A stop", "A stopEffect", "B play", "B playEffect"}));
    EXPECT_EQ(statuses(), (std::vector<EffectStatus>{EffectStatus::Stop, EffectStatus::Play}));

    // Unknown keys, an end of an entry that no longer plays, and messages without a key change nothing.
    effect->Begin("C");
    effect->End("A");
    // Sent with no argument, so the handler finds no string and does nothing; the "End" after it
    // leaves "B" playing.
    effect->sceneObject()->SendMessage("Begin");
    effect->sceneObject()->SendMessage("End");
    EXPECT_EQ(Taken(), AnimationEffectLog{});
    EXPECT_EQ(statuses(), (std::vector<EffectStatus>{EffectStatus::Stop, EffectStatus::Play}));

    // The return to the pool: every entry back to None, the run-time OnPlay and OnStop listeners gone.
    effect->sceneObject()->SendMessage("OnDespawn");
    EXPECT_EQ(statuses(), (std::vector<EffectStatus>{EffectStatus::None, EffectStatus::None}));
    // "B" was playing until the return set it to None, so this End is ignored. "A" can begin and
    // end again, now heard only by the listeners of OnPlayEffect and OnStopEffect.
    effect->End("B");
    effect->Begin("A");
    effect->End("A");
    EXPECT_EQ(Taken(), (AnimationEffectLog{"A playEffect", "A stopEffect"}));
}

}  // namespace
