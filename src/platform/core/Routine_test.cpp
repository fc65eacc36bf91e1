/*
 * Checks when routines resume, in what order, and when they stop and release their frames. A test
 * typically starts small coroutines on a host component, moves the fixture's clock or frames
 * forward, then reads the flags, counters or logs that the routines write through pointers. Those
 * targets are often locals of the test, so a routine must not be resumed after they are gone; the
 * table-driven tests therefore destroy the host at the end of each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

class RoutineTest : public platform::testing::EngineFixture {
  protected:
    struct Host : Component {};
    Host* MakeHost(const char* name = "Host") {
        // Only the first call needs to load an empty scene; hosts made later in the same test join
        // the active one.
        if (!SceneManager::GetActiveScene()) LoadScene([](Scene&) {});
        return SceneObject::Create(name)->AddComponent<Host>();
    }
};

// ---- routines used by the tests (arguments are copied into the routine) ----

Routine AfterSeconds(bool* done, float s) {
    co_await WaitForSeconds{s};
    *done = true;
}
Routine AfterRealSeconds(bool* done, float s) {
    co_await WaitForSecondsRealtime{s};
    *done = true;
}
Routine AfterFlag(bool* done, const bool* flag) {
    // The closure copies the pointer and not the flag, so each test of the predicate reads the
    // flag's current value.
    co_await WaitUntil{[flag] { return *flag; }};
    *done = true;
}
Routine WhileFlag(bool* done, const bool* flag) {
    co_await WaitWhile{[flag] { return *flag; }};
    *done = true;
}
Routine AfterNextFrame(bool* done) {
    co_await NextFrame{};
    *done = true;
}
Routine Child(std::vector<std::string>* log) {
    log->push_back("child begins");
    co_await WaitForSeconds{1.0f};
    log->push_back("child ends");
}
Routine Parent(bool* done, std::vector<std::string>* log) {
    // The child runs at once inside the parent's start, so its one-second wait counts from the
    // moment the parent was started.
    co_await Child(log);
    log->push_back("parent continues");
    *done = true;
}

TEST_F(RoutineTest, EachWaitEndsWhenItsTimeOrConditionComes) {
    bool flag = false;
    std::vector<std::string> log;
    // One advance of the clock and the state of the done flag expected after it; a step may first
    // change something, such as the flag a predicate reads.
    struct Step {
        double realSeconds;  // advanced before the check
        std::function<void()> before;
        bool done;
    };
    struct Case {
        const char* name;
        float timeScale;
        bool flagAtStart;
        std::function<Routine(bool*)> make;
        std::vector<Step> steps;
    };
    // Timed rows stop just short of the deadline and then reach it. At scale 2, 0.49 real seconds
    // are 0.98 game seconds, still too early, and 0.01 more makes exactly 1. Rows that open with a
    // step of 0 or 5 seconds show that the wait doesn't end without its frame or its condition.
    std::vector<Case> cases = {
        {"seconds", 1.0f, false, [](bool* d) { return AfterSeconds(d, 1.0f); }, {{0.99, {}, false}, {0.01, {}, true}}},
        {"seconds at scale 2",
         2.0f,
         false,
         [](bool* d) { return AfterSeconds(d, 1.0f); },
         {{0.49, {}, false}, {0.01, {}, true}}},
        {"seconds at scale 0 never pass",
         0.0f,
         false,
         [](bool* d) { return AfterSeconds(d, 0.1f); },
         {{30.0, {}, false}}},
        {"zero seconds wait for the next frame",
         1.0f,
         false,
         [](bool* d) { return AfterSeconds(d, 0.0f); },
         {{0.0, {}, false}, {1.0 / 60, {}, true}}},
        {"real seconds ignore scale 0",
         0.0f,
         false,
         [](bool* d) { return AfterRealSeconds(d, 1.0f); },
         {{0.99, {}, false}, {0.01, {}, true}}},
        {"until a flag",
         1.0f,
         false,
         [&](bool* d) { return AfterFlag(d, &flag); },
         {{5.0, {}, false}, {1.0 / 60, [&] { flag = true; }, true}}},
        {"while a flag",
         1.0f,
         true,
         [&](bool* d) { return WhileFlag(d, &flag); },
         {{5.0, {}, false}, {1.0 / 60, [&] { flag = false; }, true}}},
        {"next frame",
         0.0f,
         false,
         [](bool* d) { return AfterNextFrame(d); },
         {{0.0, {}, false}, {1.0 / 60, {}, true}}},
        {"nested routine",
         1.0f,
         false,
         [&](bool* d) { return Parent(d, &log); },
         {{0.99, {}, false}, {0.01, {}, true}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        flag = c.flagAtStart;
        bool done = false;
        // Set before the start in every case, since the scale of the previous row would otherwise
        // still apply.
        Time::setTimeScale(c.timeScale);
        Host* host = MakeHost();
        host->StartCoroutine(c.make(&done));
        for (auto& s : c.steps) {
            // The change comes before the advance, so that the frames run by the advance already
            // see it.
            if (s.before) s.before();
            AdvanceRealtime(s.realSeconds);
            EXPECT_EQ(done, s.done) << "after " << s.realSeconds;
        }
        Object::DestroyImmediate(host->sceneObject());  // a routine still waiting holds `done`
    }
    // Only the nested row writes to the log, so it can be checked once after the loop. The order
    // proves that the parent waits for the child's end and not just for its first suspension.
    EXPECT_EQ(log, (std::vector<std::string>{"child begins", "child ends", "parent continues"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
    struct Probe : Component {
        std::vector<std::string> log;
        // Being static, the routine has no hidden component pointer; it reaches the log only
        // through its argument, which stays valid as long as the probe does.
        static Routine AtEnd(std::vector<std::string>* log) {
            co_await EndOfFrame{};
            log->push_back("end of frame");
        }
        void Update() override {
            // Limited to the first frame, or the second would start another routine and add a
            // further end-of-frame entry.
            if (Time::frameCount() == 1) StartCoroutine(AtEnd(&log));
        }
        void LateUpdate() override { log.push_back("late " + std::to_string(Time::frameCount())); }
    };
    Probe* p = MakeHost()->sceneObject()->AddComponent<Probe>();
    Step(2);
    EXPECT_EQ(p->log, (std::vector<std::string>{"late 1", "end of frame", "late 2"}));
}

// Counts frames and notes when its frame is torn down.
struct Guard {
    bool* gone;
    ~Guard() { *gone = true; }
};
Routine Counter(int* ticks, bool* gone) {
    // The loop below never ends, so this local's destructor can run only when the coroutine frame
    // itself is destroyed. That makes the flag a witness for the release of the frame.
    Guard g{gone};
    while (true) {
        // Counting comes before the wait, so the start itself gives the first tick.
        ++*ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponentOrObjectButNotWhenDisabled) {
    struct Case {
        const char* name;
        std::function<void(Component*, Coroutine)> act;
        bool keepsRunning;
    };
    std::vector<Case> cases = {
        {"object deactivated", [](Component* c, Coroutine) { c->sceneObject()->SetActive(false); }, false},
        {"parent deactivated",
         [](Component* c, Coroutine) { c->transform()->parent()->sceneObject()->SetActive(false); }, false},
        {"component destroyed", [](Component* c, Coroutine) { Object::Destroy(c); }, false},
        {"object destroyed", [](Component* c, Coroutine) { Object::Destroy(c->sceneObject()); }, false},
        {"stopped by handle", [](Component* c, Coroutine r) { c->StopCoroutine(r); }, false},
        {"all stopped", [](Component* c, Coroutine) { c->StopAllCoroutines(); }, false},
        {"component disabled", [](Component* c, Coroutine) { c->setEnabled(false); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Component* host = MakeHost("Parent");
        // The routine runs on the child, so that one case can deactivate the object above it and
        // show that this stops the routine too.
        Component* child = SceneObject::Create("Child", host->transform())->AddComponent<Host>();
        int ticks = 0;
        bool gone = false;
        Coroutine r = child->StartCoroutine(Counter(&ticks, &gone));
        Step(2);
        // One tick from the start and one from each of the two frames.
        EXPECT_EQ(ticks, 3);
        EXPECT_TRUE(r.isRunning());
        c.act(child, r);
        Step(3);
        if (c.keepsRunning) {
            // Three more frames on top of the three earlier ticks; disabling the component costs
            // none.
            EXPECT_EQ(ticks, 6);
            EXPECT_TRUE(r.isRunning());
        } else {
            // One further tick is tolerated, because a destruction that is put off to the end of
            // the frame lets the routine run once more.
            EXPECT_LE(ticks, 4);
            EXPECT_FALSE(r.isRunning());
            EXPECT_TRUE(gone) << "the routine's frame and its locals are destroyed";
        }
        // In the disabled case the routine is still running and points at the tick counter and
        // flag of this iteration, so it has to go before they do.
        Object::DestroyImmediate(host->sceneObject());
    }
}

TEST_F(RoutineTest, TimedWaitsResumeInTimeOrder) {
    std::vector<int> order;
    struct Note {
        static Routine After(std::vector<int>* order, int id, float s) {
            co_await WaitForSeconds{s};
            order->push_back(id);
        }
    };
    Host* host = MakeHost();
    // A fixed seed gives the same waits in every run, so a failure can be repeated.
    RandomStream rng(42);
    std::vector<std::pair<float, int>> expected;
    for (int i = 0; i < 2000; ++i) {
        // The draw is 1 to 199, which makes waits of 0.05 to 9.95 seconds, all over within the 10
        // seconds advanced below. Spreading 2000 routines over 199 lengths guarantees ties.
        float s = static_cast<float>(rng.Range(1, 200)) / 20.0f;  // whole frames of 1/20 s, many ties
        host->StartCoroutine(Note::After(&order, i, s));
        expected.emplace_back(s, i);
    }
    // Stability matters here: routines due at the same time are expected to resume in the order
    // they were started, which is the order of their ids.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    setFrameSeconds(1.0 / 20.0);
    Advance(10.0);
    // Stops the test on a mismatch, because the loop below indexes both vectors by the same
    // position.
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], expected[i].second) << i;
}

TEST_F(RoutineTest, AwaitingAStartedRoutineAndFailures) {
    struct Worker {
        static Routine Slow(bool* done) {
            co_await WaitForSeconds{1.0f};
            *done = true;
        }
        static Routine Waiter(Coroutine other, bool* slowDone, bool* sawDone) {
            // The flag is copied only after the wait is over, so it comes out true only if the
            // awaited routine had already finished by then.
            co_await other;
            *sawDone = *slowDone;
        }
        static Routine Fails(int* reached) {
            ++*reached;
            // Waiting first moves the throw out of StartCoroutine and into a later resume by the
            // frame loop, which has to catch and log it.
            co_await NextFrame{};
            throw std::runtime_error("routine fault");
        }
    };
    Host* host = MakeHost();
    bool slowDone = false, sawDone = false;
    Coroutine slow = host->StartCoroutine(Worker::Slow(&slowDone));
    host->StartCoroutine(Worker::Waiter(slow, &slowDone, &sawDone));
    int reached = 0;
    Coroutine failing = host->StartCoroutine(Worker::Fails(&reached));
    Advance(1.1);
    EXPECT_TRUE(sawDone);
    // The count stays at one because a failed routine is ended, not started again.
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(failing.isRunning());
    EXPECT_TRUE(LoggedError("routine fault"));

    // An inactive object cannot start routines.
    host->sceneObject()->SetActive(false);
    // A refused start returns an empty handle, which converts to false.
    EXPECT_FALSE(host->StartCoroutine(Worker::Slow(&slowDone)));
    EXPECT_TRUE(LoggedError("inactive"));
}

TEST_F(RoutineTest, InvokesCallMessagesByNameUntilCancelled) {
    // Its handlers are registered by name in the constructor, and the invokes below use the same
    // names to reach them.
    struct Target : Component {
        int once = 0, repeated = 0;
        Target() {
            RegisterMessage("Once", [this] { ++once; });
            RegisterMessage("Repeat", [this] { ++repeated; });
        }
    };
    Target* t = MakeHost()->sceneObject()->AddComponent<Target>();
    t->Invoke("Once", 0.5f);
    t->InvokeRepeating("Repeat", 1.0f, 0.25f);
    EXPECT_TRUE(t->IsInvoking("Once"));
    t->StopAllCoroutines();  // leaves invokes alone
    Advance(0.5);
    EXPECT_EQ(t->once, 1);
    EXPECT_FALSE(t->IsInvoking("Once"));
    t->setEnabled(false);  // invokes run on disabled components
    Advance(1.0);          // t = 1.5: repeats at 1.0, 1.25, 1.5
    EXPECT_EQ(t->repeated, 3);
    t->CancelInvoke("Repeat");
    // Without a name the query covers every pending invoke: Once has fired and Repeat was just
    // cancelled.
    EXPECT_FALSE(t->IsInvoking());
    // This second would hold four more repeats, at 1.75, 2.0, 2.25 and 2.5, so an unchanged count
    // shows that the cancel worked.
    Advance(1.0);
    EXPECT_EQ(t->repeated, 3);
}

TEST_F(RoutineTest, EngineRoutinesRunWithoutAComponent) {
    bool done = false;
    // The engine itself starts this routine, so there is no component whose end could stop it; it
    // finishes by returning.
    Coroutine r = engine().StartRoutine(AfterSeconds(&done, 0.5f));
    Advance(0.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(r.isRunning());
}

}  // namespace

// Temporaries of a co_await expression (the wait and its closure) are destroyed exactly once, whether the
// wait is over at once or after frames; a compiler that destroys them twice drops the count of what
// they captured below what is still held.
Routine AwaitOwningTemporaries(std::shared_ptr<int> shared, bool* done) {
    co_await WaitUntil{[shared] { return *shared > 0; }};   // over at once
    co_await WaitWhile{[shared] { return *shared < 2; }};    // over after a frame or more
    *done = true;
}

TEST_F(RoutineTest, AwaitedTemporariesAreDestroyedOnce) {
    auto shared = std::make_shared<int>(1);
    bool done = false;
    MakeHost()->StartCoroutine(AwaitOwningTemporaries(shared, &done));
    EXPECT_EQ(shared.use_count(), 3);  // the test's, the routine's argument, the waiting closure
    // The value is still 1, so the second wait is tested on these frames and goes on.
    Step(2);
    *shared = 2;
    Step(2);
    EXPECT_TRUE(done);
    // Finishing has released the routine's frame with its argument and closure, which leaves the
    // test's own pointer.
    EXPECT_EQ(shared.use_count(), 1);
}

namespace {
// The id is logged before the hook runs, so an entry written by a routine that the hook starts
// comes after this one's.
Routine EveryFrameLogging(std::vector<int>* log, int id, std::function<void()> each = {}) {
    for (;;) {
        log->push_back(id);
        if (each) each();
        co_await NextFrame{};
    }
}
}  // namespace

TEST_F(RoutineTest, RoutinesStoppedWhileWaitingForTheNextFrameAreSkippedAndTheRestKeepTheirOrder) {
    Host* host = MakeHost();
    std::vector<int> log;
    Coroutine third;
    // The first stops the third during its own resume, before the third's turn in the same frame.
    bool stopThird = false;
    // The closure takes the third handle by reference because it is assigned only after this
    // routine has started and already run once.
    host->StartCoroutine(EveryFrameLogging(&log, 1, [&] {
        if (stopThird) host->StopCoroutine(third);
    }));
    Coroutine second = host->StartCoroutine(EveryFrameLogging(&log, 2));
    third = host->StartCoroutine(EveryFrameLogging(&log, 3));
    host->StartCoroutine(EveryFrameLogging(&log, 4));
    // Each routine logged its id when it was started; clearing leaves only what the coming frame
    // adds.
    log.clear();
    Step(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));

    // Stopped between frames; routines started in the same frame run after the others, every frame.
    host->StopCoroutine(second);
    host->StartCoroutine(EveryFrameLogging(&log, 5));
    host->StartCoroutine(EveryFrameLogging(&log, 6));
    log.clear();
    Step(1);
    EXPECT_EQ(log, (std::vector<int>{1, 3, 4, 5, 6}));

    // The switch stays on, so in later frames the first routine stops one that has already ended,
    // which must have no effect on the others.
    stopThird = true;
    log.clear();
    Step(1);
    EXPECT_EQ(log, (std::vector<int>{1, 4, 5, 6}));
    EXPECT_FALSE(second.isRunning());
    EXPECT_FALSE(third.isRunning());

    // By now two stopped routines have dropped out of the queue. A new one must still join at the
    // end, and running two frames shows that the order holds from one to the next.
    host->StartCoroutine(EveryFrameLogging(&log, 7));
    log.clear();
    Step(2);
    EXPECT_EQ(log, (std::vector<int>{1, 4, 5, 6, 7, 1, 4, 5, 6, 7}));
}

TEST_F(RoutineTest, ARoutineStartedDuringTheNextFrameWalkRunsFromTheNextFrameInTheOrderItWasQueued) {
    Host* host = MakeHost();
    std::vector<int> log;
    bool startOne = false;
    // The second starts the fifth during its own resume: the fifth logs at once, and from the next frame
    // on it comes after the first and before the second, whose wait was queued after it.
    host->StartCoroutine(EveryFrameLogging(&log, 1));
    host->StartCoroutine(EveryFrameLogging(&log, 2, [&] {
        if (!startOne) return;
        // Cleared before the start, so that later resumes of the second routine don't start
        // another copy.
        startOne = false;
        host->StartCoroutine(EveryFrameLogging(&log, 5));
    }));
    host->StartCoroutine(EveryFrameLogging(&log, 3));
    host->StartCoroutine(EveryFrameLogging(&log, 4));
    log.clear();
    startOne = true;
    Step(1);
    // The 5 is written inside the start call, in the middle of the second routine's turn, and the
    // frame's walk doesn't resume it a second time.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 5, 3, 4}));
    log.clear();
    // Two frames show that the new order is kept and not just passed through once.
    Step(2);
    EXPECT_EQ(log, (std::vector<int>{1, 5, 2, 3, 4, 1, 5, 2, 3, 4}));
}
