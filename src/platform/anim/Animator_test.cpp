/*
 * Plays small state machines, read from inline JSON, through an Animator and compares the exact
 * order of callbacks, animation events and normalised times with what is expected. Behaviours and
 * listeners write into one shared CallLog, which Take() empties after a check, so the next check
 * sees just what came later. Behaviour instances are made from a registered type name, so the
 * tests reach them through static pointers and hooks, and a type must be registered before JSON
 * naming it is read. Frames build on each other within a test, so their lengths and order are part
 * of the expected numbers. The last test leaves playing aside and feeds the reader assets that it
 * has to reject.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

namespace platform {
namespace {

using testing::CallLog;

// Writes every callback of the state it sits on as "<callback> <state> <normalised time>".
struct Probe : StateMachineBehaviour {
    // Static because the animator makes the instances through the registry, which leaves the test
    // no object to hand a log to. While it is null, callbacks are dropped.
    static inline CallLog* log = nullptr;
    static void Note(const char* what, const AnimatorStateInfo& s) {
        char t[16];
        // Two decimals hide small float errors and decide what the tests see: 0.002 is written as
        // "0.00" and 0.625 as "0.62". Whole loops stay in the number, so "3.50" is halfway through
        // the fourth loop.
        std::snprintf(t, sizeof t, "%.2f", s.normalizedTime);
        if (log) log->push_back(std::string(what) + " " + std::string(s.shortName) + " " + t);
    }
    void OnStateEnter(Animator*, const AnimatorStateInfo& s, int) override { Note("enter", s); }
    void OnStateUpdate(Animator*, const AnimatorStateInfo& s, int) override { Note("update", s); }
    void OnStateExit(Animator*, const AnimatorStateInfo& s, int) override { Note("exit", s); }
};

// The component that the animation events reach by name.
class EventListener : public Component {
  public:
    // Keeps the bare pointer in its message handlers, so the log must outlive this component. The
    // fixture's log does: it is a member, while the scene is torn down in TearDown.
    explicit EventListener(CallLog* log) {
        RegisterMessage("AnimationEnd", [log] { log->push_back("AnimationEnd"); });
        // std::get insists on the alternative that the event carries, so "Hit" must be sent with a
        // whole number ("int": 7 gives "Hit 7") and "Tag" with a text.
        RegisterMessage("Hit",
                        [log](const MessageArg& a) { log->push_back("Hit " + std::to_string(std::get<int>(a))); });
        RegisterMessage("Tag", [log](const MessageArg& a) { log->push_back("Tag " + std::get<std::string>(a)); });
    }
};

// A reel's machine: Idle -StartSpin-> start (with an event) -exit time-> looping KeepSpin at speed "Boost"
// -StopSpin at the end of a loop-> StopSpin (events, "AnimationEnd" at its end) -exit time-> Idle; any
// state goes to Idle on "Skip", but Idle does not restart itself.
const char* kReel = R"({
  "name": "Reel",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}, {"name": "StartSpin", "type": "Trigger"},
                 {"name": "StopSpin", "type": "Trigger"}, {"name": "Skip", "type": "Trigger"},
                 {"name": "Stop", "type": "Int", "default": -1}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "behaviours": [{"type": "Probe"}],
       "transitions": [{"to": "ReelBasic_StartSpin", "conditions": [{"parameter": "StartSpin"}]}]},
      {"name": "ReelBasic_StartSpin", "length": 0.5, "behaviours": [{"type": "Probe"}],
       "events": [{"time": 0.25, "function": "Hit", "int": 7}],
       "transitions": [{"to": "ReelKeepSpin", "hasExitTime": true, "exitTime": 1}]},
      {"name": "ReelKeepSpin", "length": 0.2, "loop": true, "speedParameter": "Boost", "behaviours": [{"type": "Probe"}],
       "transitions": [{"to": "ReelStopSpin", "conditions": [{"parameter": "StopSpin"}], "hasExitTime": true, "exitTime": 1}]},
      {"name": "ReelStopSpin", "clip": "Stop", "length": 0.5, "behaviours": [{"type": "Probe"}],
       "events": [{"time": 0.2, "function": "Tag", "string": "spin"}, {"time": 0.5, "function": "AnimationEnd"}],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}
    ],
    "anyState": [{"to": "Idle", "conditions": [{"parameter": "Skip"}], "canTransitionToSelf": false}]
  }]
})";

// Gives each test a scene with one object that carries an Animator playing kReel and an
// EventListener. Nothing has been advanced when a test starts, so the default state is not entered
// until the first frame, Update or Play that the test makes.
class AnimatorTest : public testing::EngineFixture {
  protected:
    void SetUp() override {
        Probe::log = &log;
        // Has to come before the JSON is read: a behaviour type that is not registered makes
        // FromJsonText return null.
        StateMachineBehaviourRegistry::Register<Probe>("Probe");
        controller = AnimatorController::FromJsonText(kReel);
        ASSERT_TRUE(controller);
        // The scene owns the object and its components; the fixture keeps only a bare pointer to
        // the animator.
        LoadScene([this](Scene& s) {
            SceneObject* reel = s.CreateObject("Reel");
            animator = reel->AddComponent<Animator>();
            animator->setRuntimeAnimatorController(controller);
            reel->AddComponent<EventListener>(&log);
        });
    }
    void TearDown() override {
        // The base goes first, so that a callback made while the scene is taken down still finds a
        // valid log.
        EngineFixture::TearDown();
        Probe::log = nullptr;
        StateMachineBehaviourRegistry::Unregister("Probe");
    }
    // What happened since the last call.
    CallLog Take() { return std::exchange(log, {}); }
    // Copies the name of the state on layer 0, so the result does not depend on the animator's
    // later changes.
    std::string State() const { return std::string(animator->GetCurrentAnimatorStateInfo(0).shortName); }

    // Shared by the probes, the listener and some tests' own components; one list for all of them
    // is what makes the order between them checkable.
    CallLog log;
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
};

// One continuous run: each step starts from the state, the parameters and the normalised time that
// the step before it left, so steps cannot be reordered or removed without working out the later
// numbers again.
TEST_F(AnimatorTest, WalksThroughTriggersExitTimesAndAnyStateTransitionsInOrder) {
    // An empty `before` changes nothing before the frame; `frame` is its length in seconds, and
    // `calls` is the complete log expected from it.
    struct Step {
        const char* name;
        std::function<void(Animator&)> before;
        double frame;
        CallLog calls;
        const char* state;
    };
    // Time left over after a transition is spent in the next state. Fourth step: the start state
    // is at 0.3 s of 0.5 s, so 0.2 s of the 0.3 s frame finish it and 0.1 s of the 0.2 s loop
    // gives 0.50. With "Boost" at 2, 0.3 s then plays 0.6 s, three loops, up to 3.50. The exit at
    // 4.00 is 0.1 s of clip away, 0.05 s of real time, which leaves 0.01 s of the 0.06 s frame, or
    // 0.02 of the 0.5 s stop state.
    const Step steps[] = {
        {"the default state is entered at the first frame", {}, 0.1, {"enter Idle 0.00", "update Idle 0.10"}, "Idle"},
        {"a trigger takes the transition at once",
         [](Animator& a) { a.SetTrigger("StartSpin"); },
         0.1,
         {"exit Idle 0.10", "enter ReelBasic_StartSpin 0.00", "update ReelBasic_StartSpin 0.20"},
         "ReelBasic_StartSpin"},
        {"an animation event passed is sent with its argument",
         {},
         0.2,
         {"Hit 7", "update ReelBasic_StartSpin 0.60"},
         "ReelBasic_StartSpin"},
        {"the exit time moves on and the rest of the frame plays in the next state",
         {},
         0.3,
         {"exit ReelBasic_StartSpin 1.00", "enter ReelKeepSpin 0.00", "update ReelKeepSpin 0.50"},
         "ReelKeepSpin"},
        {"the speed parameter speeds the loop up; normalised time counts the loops",
         [](Animator& a) { a.SetFloat("Boost", 2); },
         0.3,
         {"update ReelKeepSpin 3.50"},
         "ReelKeepSpin"},
        {"a trigger with an exit time waits for the end of the loop",
         [](Animator& a) { a.SetTrigger("StopSpin"); },
         0.06,
         {"exit ReelKeepSpin 4.00", "enter ReelStopSpin 0.00", "update ReelStopSpin 0.02"},
         "ReelStopSpin"},
        {"a text argument", {}, 0.3, {"Tag spin", "update ReelStopSpin 0.62"}, "ReelStopSpin"},
        {"the last event comes before the state is left",
         {},
         0.3,
         {"AnimationEnd", "exit ReelStopSpin 1.00", "enter Idle 0.00", "update Idle 0.11"},
         "Idle"},
        {"an any-state transition to the running state is not taken when it may not restart it",
         [](Animator& a) { a.SetTrigger("Skip"); },
         0.1,
         {"update Idle 0.21"},
         "Idle"},
        {"one transition per moment: the waiting any-state one fires once time has passed",
         [](Animator& a) { a.SetTrigger("StartSpin"); },
         0.1,
         {"exit Idle 0.21", "enter ReelBasic_StartSpin 0.00", "update ReelBasic_StartSpin 0.20"},
         "ReelBasic_StartSpin"},
        {"the any-state transition",
         {},
         0.1,
         {"exit ReelBasic_StartSpin 0.20", "enter Idle 0.00", "update Idle 0.10"},
         "Idle"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.before) s.before(*animator);
        StepFrameOf(s.frame);
        // Compares the whole list, so an extra callback fails the step just as a missing one does.
        EXPECT_EQ(Take(), s.calls);
        EXPECT_EQ(State(), s.state);
    }
    // The triggers that transitions used are spent; the others stay as they were set.
    EXPECT_FALSE(animator->GetTrigger("StopSpin"));
    // Set while Idle was running, which may not restart itself, so it stayed set through two more
    // frames and was spent only when it took the start state back to Idle.
    EXPECT_FALSE(animator->GetTrigger("Skip"));
    EXPECT_EQ(animator->GetInteger("Stop"), -1);
    // A parameter belongs to the animator and not to a state, so the value set in the fifth step
    // has survived the later transitions.
    EXPECT_FLOAT_EQ(animator->GetFloat("Boost"), 2.0f);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AnimatorTest, PlayAtNinetyNinePercentThenUpdateZeroJumpsToTheEndOfTheState) {
    // Set before anything has run: the first frame enters Idle and leaves it at time 0. The two
    // frames make 0.6 s, of which the start state takes 0.5 s, so the loop stands at 0.1 s of 0.2
    // s, the 0.50 in the exit below.
    animator->SetTrigger("StartSpin");
    StepFrameOf(0.3);
    StepFrameOf(0.3);
    ASSERT_EQ(State(), "ReelKeepSpin");
    Take();

    animator->Play("ReelStopSpin", 0, 0.99f);
    EXPECT_EQ(State(), "ReelKeepSpin");  // Play takes effect at the next advance
    // An advance of no time still carries out the pending Play, with its exit, enter and update
    // callbacks. The state starts at 0.99, which is 0.495 s of its 0.5 s.
    animator->Update(0);
    EXPECT_EQ(Take(), (CallLog{"exit ReelKeepSpin 0.50", "enter ReelStopSpin 0.99", "update ReelStopSpin 0.99"}));
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("ReelStopSpin"));
    EXPECT_TRUE(info.IsName("Base Layer.ReelStopSpin"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);

    // The last hundredth: the end event and the exit follow; the "Tag" event before 0.99 never comes.
    animator->Update(0.006f);
    // The state needs 0.005 s to finish; the remaining 0.001 s goes to Idle and is rounded to
    // 0.00.
    EXPECT_EQ(Take(), (CallLog{"AnimationEnd", "exit ReelStopSpin 1.00", "enter Idle 0.00", "update Idle 0.00"}));
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsOverFromTheDefaults) {
    // The reset pattern: play from the start, apply it at once, then hold still.
    animator->Play("ReelKeepSpin", 0, 0);
    // The requested state is the first one entered; Idle, the default, does not show up in the
    // log.
    animator->Update(0);
    animator->setEnabled(false);
    // Frames that pass while the animator is disabled log nothing and are not caught up later: the
    // next 0.1 s frame lands on 0.50, counted from 0.
    Step(5);
    EXPECT_EQ(Take(), (CallLog{"enter ReelKeepSpin 0.00", "update ReelKeepSpin 0.00"}));
    EXPECT_EQ(State(), "ReelKeepSpin");

    animator->setEnabled(true);
    StepFrameOf(0.1);
    EXPECT_EQ(Take(), (CallLog{"update ReelKeepSpin 0.50"}));

    // Playing the running state without a time leaves it where it is.
    animator->Play("ReelKeepSpin");
    // Continues from 0.50 by 0.02 s of 0.2 s. A restart would have logged an exit and an enter and
    // given 0.10.
    StepFrameOf(0.02);
    EXPECT_EQ(Take(), (CallLog{"update ReelKeepSpin 0.60"}));

    animator->SetFloat("Boost", 3);
    // Unlike disabling, this forgets the running state and the parameters. No exit callback is
    // made for the state that was playing, as the log below shows.
    animator->sceneObject()->SetActive(false);
    animator->sceneObject()->SetActive(true);
    StepFrameOf(0.1);
    EXPECT_EQ(Take(), (CallLog{"enter Idle 0.00", "update Idle 0.10"}));
    EXPECT_FLOAT_EQ(animator->GetFloat("Boost"), 1.0f);
}

// Sets a trigger in its Update and reads the state in its LateUpdate.
class Driver : public Component {
  public:
    // Borrows both pointers; the animator sits on the same object, and the log belongs to the
    // fixture.
    Driver(Animator* a, CallLog* log) : animator_(a), log_(log) {}

  protected:
    void Update() override {
        // Waits for the second frame, because the first is used up by entering Idle and is
        // discarded by the test.
        if (++frames_ == 2) animator_->SetTrigger("StartSpin");
        log_->push_back("Update");
    }
    // Runs after the animation pass, so it already sees the state that the trigger set in this
    // frame's Update has led to.
    void LateUpdate() override {
        log_->push_back("LateUpdate " + std::string(animator_->GetCurrentAnimatorStateInfo(0).shortName));
    }

  private:
    Animator* animator_;
    CallLog* log_;
    int frames_ = 0;
};

TEST_F(AnimatorTest, AnimationRunsAfterUpdateAndBeforeLateUpdate) {
    // The driver writes to the same log as the probes, which puts its own calls in sequence with
    // the animator's.
    animator->sceneObject()->AddComponent<Driver>(animator, &log);
    StepFrameOf(0.1);
    Take();
    StepFrameOf(0.1);
    EXPECT_EQ(Take(), (CallLog{"Update", "exit Idle 0.10", "enter ReelBasic_StartSpin 0.00",
                               "update ReelBasic_StartSpin 0.20", "LateUpdate ReelBasic_StartSpin"}));
}

// The cases add up on one Idle state of 1 s: 0.2 s at half speed reaches 0.10, a stopped game
// clock stays at 0.10, and 0.2 s of real time goes on to 0.30.
TEST_F(AnimatorTest, SpeedScalesTheAdvanceAndUnscaledModeIgnoresTheTimeScale) {
    struct Case {
        const char* name;
        float speed;
        float timeScale;
        AnimatorUpdateMode mode;
        const char* update;
    };
    const Case cases[] = {
        {"half speed", 0.5f, 1, AnimatorUpdateMode::Normal, "update Idle 0.10"},
        {"a time scale of 0 stops game time", 1, 0, AnimatorUpdateMode::Normal, "update Idle 0.10"},
        {"real time runs on", 1, 0, AnimatorUpdateMode::UnscaledTime, "update Idle 0.30"},
    };
    // A frame of no length enters Idle at exactly 0.00, so the enter callback and its time stay
    // out of the first case.
    StepFrameOf(0);  // enter the default state
    Take();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        animator->setSpeed(c.speed);
        animator->setUpdateMode(c.mode);
        Time::setTimeScale(c.timeScale);
        StepFrameOf(0.2);
        EXPECT_EQ(Take(), CallLog{c.update});
    }
}

// Both states advance during a fade, and the old one is left only when the fade ends. The layer
// names no default state, so it starts in its first one, A.
TEST_F(AnimatorTest, CrossFadeRunsBothStatesUntilItsDurationEnds) {
    auto fade = AnimatorController::FromJsonText(R"({
      "parameters": [{"name": "Go", "type": "Bool"}],
      "layers": [{"states": [
        {"name": "A", "length": 1, "loop": true, "behaviours": [{"type": "Probe"}],
         "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "If"}], "duration": 0.2, "offset": 0.5}]},
        {"name": "B", "length": 2, "behaviours": [{"type": "Probe"}]}]}]
    })");
    ASSERT_TRUE(fade);
    animator->setRuntimeAnimatorController(fade);
    StepFrameOf(0.1);
    animator->SetBool("Go", true);
    Take();

    StepFrameOf(0.1);
    // B starts at its offset of 0.5 and plays 0.1 s of its 2 s, which gives 0.55. A is not exited
    // yet; it moves from 0.10 to 0.20.
    EXPECT_EQ(Take(), (CallLog{"enter B 0.50", "update A 0.20", "update B 0.55"}));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));
    // 0.1 s of the 0.2 s fade has passed. This is the progress of the fade itself, not the time of
    // either state.
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-4f);

    StepFrameOf(0.15);  // the fade ends 0.1 s into this frame
    // A stops where the fade ends, at 0.2 + 0.1 = 0.30, and gets no update in this frame. B plays
    // the full 0.15 s: 0.55 + 0.15 / 2 = 0.625, written as 0.62.
    EXPECT_EQ(Take(), (CallLog{"exit A 0.30", "update B 0.62"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "B");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortName, "");
}

// An override is looked up by the clip's name, not the state's: ReelStopSpin names its clip
// "Stop", so replacing "Stop" changes the length and events of that state while its transitions
// stay the same.
TEST_F(AnimatorTest, OverrideControllerReplacesAClipByName) {
    auto override = std::make_shared<AnimatorOverrideController>(controller);
    auto quick = std::make_shared<AnimationClip>("QuickStop", 0.1f, false,
                                                 std::vector<AnimationEvent>{{0.1f, "AnimationEnd", {}}});
    EXPECT_TRUE(override->SetOverride("Stop", quick));
    EXPECT_FALSE(override->SetOverride("NoSuchClip", quick));
    EXPECT_EQ(override->GetOverride("Stop"), quick);
    animator->setRuntimeAnimatorController(override);

    animator->Play("ReelStopSpin", 0, 0);
    // Half of the replacing clip's 0.1 s; with the original 0.5 s clip this would be 0.1.
    animator->Update(0.05f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.1f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    Take();
    animator->Update(0.06f);  // the replacing clip's own end event, not the original's "Tag"
    // The exit time is measured on the replacing clip: 0.05 s finishes it, and 0.01 s is left for
    // Idle.
    EXPECT_EQ(Take(), (CallLog{"AnimationEnd", "exit ReelStopSpin 1.00", "enter Idle 0.00", "update Idle 0.01"}));

    // Passing null restores the original clip. The animator already plays this override controller
    // and needs no new assignment to pick the change up.
    override->SetOverride("Stop", nullptr);
    animator->Play("ReelStopSpin", 0, 0);
    animator->Update(0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}

// Parameters can be reached by name or by hash. A name that does not exist, or a setter of the
// wrong type, gives a warning and leaves the stored values alone.
TEST_F(AnimatorTest, ParametersReadBackAndUnknownNamesOnlyWarn) {
    struct Case {
        // `act` makes the call and `check` reads back its effect; `warns` works both ways, so a
        // warning from a correct call fails the case as well.
        const char* name;
        std::function<void(Animator&)> act;
        std::function<bool(Animator&)> check;
        bool warns;
    };
    const Case cases[] = {
        {"float", [](Animator& a) { a.SetFloat("Boost", 0.75f); },
         [](Animator& a) { return a.GetFloat("Boost") == 0.75f; }, false},
        {"float by hash", [](Animator& a) { a.SetFloat(Animator::StringToHash("Boost"), 4.0f); },
         [](Animator& a) { return a.GetFloat("Boost") == 4.0f; }, false},
        {"int", [](Animator& a) { a.SetInteger("Stop", 3); }, [](Animator& a) { return a.GetInteger("Stop") == 3; },
         false},
        {"trigger set and reset",
         [](Animator& a) {
             a.SetTrigger("StopSpin");
             a.ResetTrigger("StopSpin");
         },
         [](Animator& a) { return !a.GetTrigger("StopSpin"); }, false},
        {"unknown name", [](Animator& a) { a.SetFloat("Speed", 2); },
         [](Animator& a) { return a.GetFloat("Boost") == 1.0f; }, true},
        {"wrong type", [](Animator& a) { a.SetBool("Boost", true); },
         [](Animator& a) { return a.GetFloat("Boost") == 1.0f; }, true},
        {"unknown state", [](Animator& a) { a.Play("Nowhere"); }, [](Animator& a) { return !a.IsInTransition(0); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the parameters back to their defaults, so that each case can count on "Boost" being
        // 1. The log is cleared afterwards, so only warnings raised from here on count.
        animator->Rebind();
        ClearLog();
        c.act(*animator);
        EXPECT_TRUE(c.check(*animator));
        EXPECT_EQ(!warnings().empty(), c.warns);
    }
    EXPECT_EQ(animator->parameterCount(), 5);
    // Parameters are indexed in the order in which the JSON declares them.
    EXPECT_EQ(animator->GetParameter(0)->name, "Boost");
    // The one fixed name hash: CRC-32 of the text.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int32_t>(0xCBF43926u));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.ReelKeepSpin")));
}

// Callbacks that tear the animator down or keep a transition firing must not break the advance.
struct Saboteur : StateMachineBehaviour {
    static inline std::function<void(Animator*)> onEnter;
    static inline int enters = 0;
    void OnStateEnter(Animator* a, const AnimatorStateInfo&, int) override {
        // Counts before calling the hook, and touches nothing after it, because the hook may
        // destroy the animator that is making this call.
        ++enters;
        if (onEnter) onEnter(a);
    }
};

// The machine has one state, and its any-state transition always holds and may restart that state,
// so the advance ends only if the animator limits how often a transition can fire.
TEST_F(AnimatorTest, CallbacksThatRebindOrDestroyOrLoopStopTheAdvanceSafely) {
    StateMachineBehaviourRegistry::Register<Saboteur>("Saboteur");
    auto looping = AnimatorController::FromJsonText(R"({
      "parameters": [{"name": "Again", "type": "Bool", "default": true}],
      "layers": [{"states": [{"name": "A", "behaviours": [{"type": "Saboteur"}]}],
                  "anyState": [{"to": "A", "conditions": [{"parameter": "Again"}]}]}]
    })");
    // The name is needed only while the JSON is read: each state keeps the factory it found, and
    // the animators below still create their Saboteur from it.
    StateMachineBehaviourRegistry::Unregister("Saboteur");
    ASSERT_TRUE(looping);

    struct Case {
        const char* name;
        std::function<void(Animator*)> onEnter;
        int entersPerFrame;
    };
    // The first case counts two entries: one into the default state and one restart at that same
    // moment. The 0.1 s then plays without another. In the other two the hook ends the old machine
    // during its first entry, so the restart never comes.
    const Case cases[] = {
        {"a transition that keeps holding restarts its state once per moment", {}, 2},
        {"a new controller given from inside a callback",
         [this](Animator* a) { a->setRuntimeAnimatorController(controller); }, 1},
        {"the object destroyed from inside a callback", [](Animator* a) { Object::DestroyImmediate(a->sceneObject()); },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = SceneObject::Create("Looper")->AddComponent<Animator>();
        a->setRuntimeAnimatorController(looping);
        Saboteur::onEnter = c.onEnter;
        Saboteur::enters = 0;
        a->Update(0.1f);
        // Looks at the static counter and not at `a`, which the last case has destroyed during
        // Update.
        EXPECT_EQ(Saboteur::enters, c.entersPerFrame);
    }
    // The hook is static and would otherwise stay in place for a later test that enters a Saboteur
    // state.
    Saboteur::onEnter = nullptr;
}

// Writes the passes of every layer it runs on as "<pass> <layer>".
struct Passes : StateMachineBehaviour {
    // Note uses this without a null check, so it has to be set before a state with this behaviour
    // is updated.
    static inline CallLog* log = nullptr;
    void OnStateUpdate(Animator*, const AnimatorStateInfo&, int layer) override { Note("update", layer); }
    void OnStateMove(Animator*, const AnimatorStateInfo&, int layer) override { Note("move", layer); }
    void OnStateIK(Animator*, const AnimatorStateInfo&, int layer) override { Note("ik", layer); }
    static void Note(const char* pass, int layer) { log->push_back(std::string(pass) + " " + std::to_string(layer)); }
};

// A layer finishes its passes before the next one starts. The "ik" pass appears only for layer 1,
// the one with "ikPass" set.
TEST_F(AnimatorTest, LayersRunInOrderWithMoveAfterUpdateAndIKWhereTheLayerAsksForIt) {
    Passes::log = &log;
    StateMachineBehaviourRegistry::Register<Passes>("Passes");
    auto layered = AnimatorController::FromJsonText(R"({
      "layers": [{"name": "Base Layer", "states": [{"name": "Walk", "behaviours": [{"type": "Passes"}]}]},
                 {"name": "Upper", "ikPass": true, "weight": 0.5, "states": [{"name": "Wave", "behaviours": [{"type": "Passes"}]}]}]
    })");
    StateMachineBehaviourRegistry::Unregister("Passes");
    ASSERT_TRUE(layered);
    animator->setRuntimeAnimatorController(layered);
    animator->Update(0.1f);
    EXPECT_EQ(Take(), (CallLog{"update 0", "move 0", "update 1", "move 1", "ik 1"}));
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    animator->SetLayerWeight(0, 0.2f);  // the base layer always counts fully
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    // The full path is built from the layer's own name, so "Upper.Wave" matches and the same state
    // under "Base Layer" does not.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Upper.Wave"));
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(1).IsName("Base Layer.Wave"));
    Passes::log = nullptr;
}

TEST_F(AnimatorTest, AnAnimatorThatThrowsIsReportedAndTheOthersGoOn) {
    StateMachineBehaviourRegistry::Register<Saboteur>("Saboteur");
    auto throwing = AnimatorController::FromJsonText(
        R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "Saboteur"}]}]}]})");
    StateMachineBehaviourRegistry::Unregister("Saboteur");
    ASSERT_TRUE(throwing);
    // Thrown from inside the state's enter callback, in the middle of a frame that the fixture's
    // own animator shares.
    Saboteur::onEnter = [](Animator*) { throw std::runtime_error("boom"); };
    Animator* first = SceneObject::Create("Thrower")->AddComponent<Animator>();
    first->setRuntimeAnimatorController(throwing);
    StepFrameOf(0.1);
    Saboteur::onEnter = nullptr;
    EXPECT_TRUE(LoggedError("boom"));
    // The report names the object as well as the exception's text, so the failing animator can be
    // found.
    EXPECT_TRUE(LoggedError("Thrower"));
    // These come from the fixture's animator, which plays its frame in full; Saboteur itself
    // writes nothing to this log.
    EXPECT_EQ(Take(), (CallLog{"enter Idle 0.00", "update Idle 0.10"}));
}

// An asset is refused as a whole: the result is null, and the reason names the offending text
// where there is one, such as the missing state "B".
TEST(AnimatorController, RejectsAssetsThatDoNotDescribeAMachine) {
    struct Case {
        const char* name;
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {"no layers", R"({"parameters": []})", "missing \"layers\""},
        {"unknown destination", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
         "unknown state \"B\""},
        {"unknown parameter",
         R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "X"}]}]}]}]})",
         "unknown parameter \"X\""},
        {"mode that does not fit",
         R"({"parameters": [{"name": "N", "type": "Int"}],
             "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "N", "mode": "If"}]}]}]}]})",
         "does not fit"},
        {"unknown behaviour", R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "Nope"}]}]}]})",
         "unknown behaviour type \"Nope\""},
        {"speed parameter not a float",
         R"({"parameters": [{"name": "B", "type": "Bool"}], "layers": [{"states": [{"name": "A", "speedParameter": "B"}]}]})",
         "not a float parameter"},
        {"wrong type", R"({"layers": [{"states": [{"name": "A", "length": "long"}]}]})", "\"length\" must be a number"},
        {"not JSON", "{", "not JSON"},
    };
    // Stands in for the fixture, which a plain TEST does not have, and collects the errors that
    // are counted at the end.
    testing::TestEngine t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(AnimatorController::FromJsonText(c.json, &error), nullptr);
        // Searches for a fragment, so the message may say more around it; the full text is printed
        // when the fragment is missing.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // One logged error per rejected asset, eight in all: a rejection is neither silent nor
    // reported twice.
    EXPECT_EQ(t.errors().size(), std::size(cases));
}

}  // namespace
}  // namespace platform
