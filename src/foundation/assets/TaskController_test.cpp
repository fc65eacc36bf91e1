/*
 * Runs a real TaskController frame by frame and checks which events it raises and when. Build
 * makes the controller and notes the start time; each listener logs the task's index and the game
 * time through Began, and At builds the expected entry from an offset to startedAt. Entries are
 * compared as text, so the delays have to end exactly on a frame, and startedAt must be taken
 * again before a later start is checked.
 */
#include "foundation/assets/TaskController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"

using platform::Ref;
using platform::SceneObject;

namespace {

// A controller of three tasks whose events write "<task>@<game time>" into a log.
class TaskControllerTest : public platform::testing::EngineFixture {
  protected:
    void Build(std::vector<float> delays) {
        LoadScene([this, delays](platform::Scene&) {
            controller = SceneObject::Create("Tasks")->AddComponent<TaskController>();
            for (size_t i = 0; i < delays.size(); ++i) {
                TaskInfo task;
                task._BeginDelay = delays[i];
                // `i` is copied into the listener, because the loop variable is gone by the time
                // the event is raised.
                task._OnBegin.AddListener([this, i] { began.push_back(Began(i)); });
                controller->_Tasks.push_back(std::move(task));
            }
        });
        // Frames of a quarter second land exactly on the delays used here.
        setFrameSeconds(0.25);
        // startedAt is read after this frame, so it is the moment at which a StartTasks called
        // straight after Build begins to count.
        Step();
        startedAt = platform::Time::time();
    }

    static std::string Began(size_t task) {
        return std::to_string(task) + "@" + std::to_string(platform::Time::time());
    }
    std::string At(size_t task, double since) const {
        return std::to_string(task) + "@" + std::to_string(startedAt + since);
    }

    Ref<TaskController> controller;
    std::vector<std::string> began;
    double startedAt = 0;
};

TEST_F(TaskControllerTest, DelaysAddUpInGameTimeAndTheSequenceEndsAfterTheLastTask) {
    Build({1.0f, 0.5f, 2.0f});
    controller->StartTasks();
    EXPECT_TRUE(controller->IsRunning());

    // Three frames, one short of the first delay.
    Advance(0.75);
    EXPECT_TRUE(began.empty());
    // 3.75 s in total, past the last event at 3.5 s, so RunTasks has also cleared its handle.
    Advance(3.0);
    EXPECT_EQ(began, (std::vector<std::string>{At(0, 1.0), At(1, 1.5), At(2, 3.5)}));
    EXPECT_FALSE(controller->IsRunning());

    // A finished sequence can be played again, whole.
    began.clear();
    startedAt = platform::Time::time();
    controller->StartTasks();
    Advance(4.0);
    EXPECT_EQ(began, (std::vector<std::string>{At(0, 1.0), At(1, 1.5), At(2, 3.5)}));
}

TEST_F(TaskControllerTest, TheTimeScaleStretchesTheDelays) {
    Build({1.0f, 0.5f});
    platform::Time::setTimeScale(0.5f);
    controller->StartTasks();
    AdvanceRealtime(2.5);
    // 2.5 s of real time are 1.25 s of game time: only the first task has begun.
    ASSERT_EQ(began.size(), 1u);
    // 3 s of real time are 1.5 s of game time, just when the second task is due (1 + 0.5).
    AdvanceRealtime(0.5);
    EXPECT_EQ(began.size(), 2u);
}

TEST_F(TaskControllerTest, StartWhileRunningKeepsTheRunningTiming) {
    Build({1.0f, 0.5f, 2.0f});
    controller->StartTasks();
    // Between the first event at 1 s and the second at 1.5 s; a restart here would log task 0
    // again at 2.25 s.
    Advance(1.25);
    controller->StartTasks();  // ignored: the first task's timing stays
    Advance(3.0);
    EXPECT_EQ(began, (std::vector<std::string>{At(0, 1.0), At(1, 1.5), At(2, 3.5)}));
}

TEST_F(TaskControllerTest, StopEndsTheSequenceAndTheWaitingTaskNeverBegins) {
    struct Case {
        const char* name;
        bool stopFromFirstEvent;  // else stopped from outside after the first event
    };
    for (const Case& c : {Case{"from outside", false}, Case{"from the first task's event", true}}) {
        SCOPED_TRACE(c.name);
        began.clear();
        Build({1.0f, 0.5f, 2.0f});
        if (c.stopFromFirstEvent) {
            // This stop comes from inside RunTasks, while it is still raising the event, so the
            // loop must not get past its next wait.
            controller->_Tasks[0]._OnBegin.AddListener([this] { controller->StopTasks(); });
        }
        controller->StartTasks();
        Advance(1.25);
        ASSERT_EQ(began.size(), 1u);
        controller->StopTasks();
        EXPECT_FALSE(controller->IsRunning());
        // Longer than the 2.5 s of delays still left, so a sequence that survived the stop would
        // show itself.
        Advance(5.0);
        EXPECT_EQ(began.size(), 1u);
        controller->StopTasks();  // nothing runs: nothing happens
        EXPECT_FALSE(controller->IsRunning());
    }
}

// Even a wait of zero seconds resumes in a later frame, so two such tasks take two frames and
// begin at 0.25 s and 0.5 s.
TEST_F(TaskControllerTest, ZeroDelayStillLetsAFramePass) {
    Build({0.0f, 0.0f});
    controller->StartTasks();
    EXPECT_TRUE(began.empty());
    Step();
    EXPECT_EQ(began, (std::vector<std::string>{At(0, 0.25)}));
    Step();
    EXPECT_EQ(began, (std::vector<std::string>{At(0, 0.25), At(1, 0.5)}));
}

TEST_F(TaskControllerTest, EmptyListEndsAtOnceAndChangesToTheListDoNotReachARunningSequence) {
    Build({});
    // RunTasks ends inside StartCoroutine here, so StartTasks is left with an empty handle.
    controller->StartTasks();
    EXPECT_FALSE(controller->IsRunning());

    TaskInfo first;
    first._BeginDelay = 1.0f;
    first._OnBegin.AddListener([this] { began.push_back(Began(0)); });
    controller->_Tasks.push_back(first);
    controller->StartTasks();
    // Had the running sequence picked this up, a second entry would appear at 2 s.
    controller->_Tasks.push_back(first);  // not in the running sequence
    Advance(3.0);
    EXPECT_EQ(began, (std::vector<std::string>{At(0, 1.0)}));
}

TEST_F(TaskControllerTest, ASequenceStoppedWithItsObjectCanBeStartedAgain) {
    Build({1.0f});
    controller->StartTasks();
    // Deactivation ends the coroutine before RunTasks reaches the line that clears _taskRoutine.
    // IsRunning therefore asks the handle itself, and the stale handle does not block the next
    // StartTasks.
    controller->sceneObject()->SetActive(false);
    EXPECT_FALSE(controller->IsRunning());
    controller->sceneObject()->SetActive(true);
    startedAt = platform::Time::time();
    controller->StartTasks();
    Advance(1.0);
    EXPECT_EQ(began, (std::vector<std::string>{At(0, 1.0)}));
}

}  // namespace
