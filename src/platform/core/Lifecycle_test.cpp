/*
 * These tests run a real engine frame by frame and pin down the order in which component hooks,
 * routines, frame hooks and application events are called. In a typical test, LoadScene builds
 * objects whose Recorder components append entries such as "a1.Awake" to a shared log, Step runs a
 * frame, and the log is compared with an exact list. Clearing the log between steps limits a
 * comparison to what happened since. The last test counts calls in the components instead, and
 * also looks into the engine's own call lists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

using namespace platform;
using platform::testing::CallLog;
using platform::testing::Recorder;

namespace {

class LifecycleTest : public platform::testing::EngineFixture {
  protected:
    CallLog log;
};

// Records the value the builder set, as its Awake saw it.
class Configured : public Component {
  public:
    int value = 0;
    // Starts at -1 so that a failure tells its cause: -1 means Awake never ran, 0 means it ran
    // before the builder set the value.
    int seenInAwake = -1;

  protected:
    void Awake() override { seenInAwake = value; }
};

TEST_F(LifecycleTest, LoadedSceneCreatesInAddOrderThenNotifiesThenStartsBeforeFirstUpdate) {
    // The listener writes to the same log as the components, which fixes the moment of the
    // notification relative to their hooks.
    SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode) { log.push_back("loaded " + s.name()); });
    Configured* configured = nullptr;
    LoadScene([&](Scene& s) {
        SceneObject* a = s.CreateObject("A");
        a->AddComponent<Recorder>(&log, "a1");
        a->AddComponent<Recorder>(&log, "a2");
        a->CreateChild("B")->AddComponent<Recorder>(&log, "b");
        SceneObject* c = s.CreateObject("C");
        c->AddComponent<Recorder>(&log, "c");
        // Switched off after its component was added, yet no "c.Awake" is expected: creation hooks
        // wait until the builder has returned and then see the final active flag.
        c->SetActive(false);
        configured = a->AddComponent<Configured>();
        configured->value = 7;  // set after adding, as scene data is
    });
    EXPECT_EQ(configured->seenInAwake, 7);
    // Awake and OnEnable come in pairs per component, not as one pass of Awake followed by one of
    // OnEnable. No Start appears yet, as it belongs to the first frame.
    EXPECT_EQ(log,
              (CallLog{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b.Awake", "b.OnEnable", "loaded Test"}));

    log.clear();
    // A hook finishes for the whole scene before the next one begins: all three Starts, then the
    // Updates, then the LateUpdates.
    Step();
    EXPECT_EQ(log, (CallLog{"a1.Start", "a2.Start", "b.Start", "a1.Update", "a2.Update", "b.Update", "a1.LateUpdate",
                            "a2.LateUpdate", "b.LateUpdate"}));

    // The inactive object's components wake when it is first activated and start in the next frame.
    log.clear();
    Find("C")->SetActive(true);
    EXPECT_EQ(log, (CallLog{"c.Awake", "c.OnEnable"}));
    log.clear();
    // Switching A off also disables its child's component b, at once and without a frame. The step
    // that follows then runs c alone, with its pending Start first.
    Find("A")->SetActive(false);
    Step();
    EXPECT_EQ(log, (CallLog{"a1.OnDisable", "a2.OnDisable", "b.OnDisable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, OneFrameRunsHooksStartUpdateRoutinesLateUpdateEndOfFrameThenDestruction) {
    struct Actor : Recorder {
        using Recorder::Recorder;
        // Set by the builder after AddComponent returns, which is early enough because Start, its
        // only reader, runs in the first frame.
        CallLog* out = nullptr;
        // Static, with the log as a parameter: the coroutine keeps its own copy of the pointer and
        // so needs nothing from the component between suspensions.
        static Routine Tick(CallLog* out) {
            out->push_back("routine started");
            co_await NextFrame{};
            out->push_back("routine after next frame");
            co_await EndOfFrame{};
            out->push_back("routine at end of frame");
        }
        void Start() override {
            Recorder::Start();
            StartCoroutine(Tick(out));
        }
        void Update() override {
            Recorder::Update();
            // Asked for in the second Update, but carried out only when the frame ends. LateUpdate
            // and the routine's last part therefore still come before OnDisable and OnDestroy.
            if (updates == 2) Object::Destroy(sceneObject());
        }
    };
    LoadScene([&](Scene& s) { s.CreateObject("X")->AddComponent<Actor>(&log, "x")->out = &log; });
    engine().AddFrameHook([&] { log.push_back("hook"); });
    Step();
    // Drops the first frame, with Start and "routine started", so that the list below holds
    // exactly the second one.
    log.clear();
    Step();
    EXPECT_EQ(log, (CallLog{"hook", "x.Update", "routine after next frame", "x.LateUpdate", "routine at end of frame",
                            "x.OnDisable", "x.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    struct Spawner : Component {
        CallLog* log = nullptr;
        void Update() override {
            // The flag limits this to one recorder; without it the second frame would add another
            // and log a further Awake and OnEnable.
            if (!spawned) sceneObject()->AddComponent<Recorder>(log, "late");
            spawned = true;
        }
        bool spawned = false;
    };
    LoadScene([&](Scene& s) { s.CreateObject("S")->AddComponent<Spawner>()->log = &log; });
    Step();
    EXPECT_EQ(log, (CallLog{"late.Awake", "late.OnEnable"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (CallLog{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, EnabledFlagAndActivityDriveEnableDisableAndUpdates) {
    Recorder* r = nullptr;
    LoadScene([&](Scene& s) { r = s.CreateObject("P")->CreateChild("Q")->AddComponent<Recorder>(&log, "r"); });
    // Gets Start out of the way, so the cases below see only enabling, disabling and updates.
    Step();
    log.clear();

    struct Case {
        const char* name;
        std::function<void()> act;
        CallLog expected;  // calls during the action and one frame after it
    };
    SceneObject* parent = Find("P");
    // The cases run in order and each builds on the state the previous one left, so they cannot be
    // reordered. Toggling the flag under the inactive parent logs nothing but leaves it true,
    // which is why reactivating the parent gives OnEnable. Start does not come back in any of
    // them, since it runs once.
    std::vector<Case> cases = {
        {"disable component", [&] { r->setEnabled(false); }, {"r.OnDisable"}},
        {"disable again changes nothing", [&] { r->setEnabled(false); }, {}},
        {"enable component", [&] { r->setEnabled(true); }, {"r.OnEnable", "r.Update", "r.LateUpdate"}},
        {"deactivate parent", [&] { parent->SetActive(false); }, {"r.OnDisable"}},
        {"enabling under an inactive parent waits", [&] { r->setEnabled(false), r->setEnabled(true); }, {}},
        {"reactivate parent", [&] { parent->SetActive(true); }, {"r.OnEnable", "r.Update", "r.LateUpdate"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.act();
        Step();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("broken update"); }
    };
    LoadScene([&](Scene& s) {
        SceneObject* o = s.CreateObject("O");
        // Added before the recorder on the same object, so its exception comes up ahead of
        // "ok.Update" in the frame. Two recorded updates in two steps show that neither the frame
        // nor the loop was cut short.
        o->AddComponent<Faulty>();
        o->AddComponent<Recorder>(&log, "ok");
    });
    Step(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ok.Update"), 2);
    EXPECT_TRUE(LoggedError("broken update"));
}

TEST_F(LifecycleTest, ApplicationEventsReachAwakeComponentsOfActiveObjects) {
    LoadScene([&](Scene& s) {
        // A disabled component on an active object has still been woken, so it hears the events
        // below.
        s.CreateObject("On")->AddComponent<Recorder>(&log, "on")->setEnabled(false);
        SceneObject* off = s.CreateObject("Off");
        off->AddComponent<Recorder>(&log, "off");
        // Inactive when the build ends, so "off" is never woken and must not appear in the log.
        off->SetActive(false);
    });
    log.clear();
    Pause(true);
    Pause(false);
    Focus(false);
    LowMemory();
    EXPECT_EQ(log, (CallLog{"on.Pause", "on.Resume", "on.Blur", "on.LowMemory"}));
}

TEST_F(LifecycleTest, QuitStopsTheLoopAfterTheFrameAndDeliversQuit) {
    struct Quitter : Recorder {
        using Recorder::Recorder;
        void Update() override {
            Recorder::Update();
            // The request does not break off the frame: the loop ends after it, with three updates
            // counted and "q.Quit" as the last entry.
            if (updates == 3) Application::Quit();
        }
    };
    LoadScene([&](Scene& s) { s.CreateObject("Q")->AddComponent<Quitter>(&log, "q"); });
    int calls = 0;
    engine().Run([&] {
        clock().Advance(1.0 / 60.0);  // the loop paces itself on the clock: keep it in step
        // Turns false on the 100th call, far beyond the three frames expected, so that a quit that
        // fails to work ends in a failed check and not in an endless loop.
        return ++calls < 100;
    });
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(std::count(log.begin(), log.end(), "q.Update"), 3);
    EXPECT_EQ(log.back(), "q.Quit");
}

}  // namespace

// Each class's own hooks are called every frame; the base version of a hook a class lacks runs once and
// takes the component off that hook's list, and only off that one (also after the component is turned
// off and on again).
TEST_F(LifecycleTest, AHookAClassLacksIsCalledOnceAndItsOwnHooksEveryFrame) {
    // Holds both counters and overrides no hook, so the three variants can be checked through one
    // pointer type while differing only in the hooks they define.
    struct Hooks : Component {
        int updates = 0, lateUpdates = 0;
    };
    struct UpdateOnly : Hooks {
        void Update() override { ++updates; }
    };
    struct LateOnly : Hooks {
        void LateUpdate() override { ++lateUpdates; }
    };
    struct Both : Hooks {
        void Update() override { ++updates; }
        void LateUpdate() override { ++lateUpdates; }
    };
    Hooks *updateOnly = nullptr, *lateOnly = nullptr, *both = nullptr;
    LoadScene([&](Scene& s) {
        updateOnly = s.CreateObject("U")->AddComponent<UpdateOnly>();
        lateOnly = s.CreateObject("L")->AddComponent<LateOnly>();
        both = s.CreateObject("B")->AddComponent<Both>();
    });
    // Counts the entries for a component, not just its presence, so being listed twice after
    // reactivation would show up as 2.
    auto listed = [](const detail::CallList& list, const Component* c) {
        return std::count(list.items.begin(), list.items.end(), c);
    };
    for (int frame = 0; frame < 3; ++frame) Step();
    // Off and on again between two runs of three frames, so the checks cover the lists after the
    // component has rejoined them.
    updateOnly->sceneObject()->SetActive(false);
    updateOnly->sceneObject()->SetActive(true);
    for (int frame = 0; frame < 3; ++frame) Step();
    struct Case {
        Hooks* c;
        int updates, lateUpdates;
        long inUpdaters, inLateUpdaters;
    };
    // Three frames before the toggle and three after give 6 calls for a hook the class has and 0
    // for one it lacks; the last two numbers are the entries expected in the update and late
    // update lists.
    for (const Case& k : {Case{updateOnly, 6, 0, 1, 0}, Case{lateOnly, 0, 6, 0, 1}, Case{both, 6, 6, 1, 1}}) {
        SCOPED_TRACE(k.c->sceneObject()->name());
        EXPECT_EQ(k.c->updates, k.updates);
        EXPECT_EQ(k.c->lateUpdates, k.lateUpdates);
        EXPECT_EQ(listed(engine().state().updaters, k.c), k.inUpdaters);
        EXPECT_EQ(listed(engine().state().lateUpdaters, k.c), k.inLateUpdaters);
        EXPECT_EQ(listed(engine().state().fixedUpdaters, k.c), 0);
    }
}
