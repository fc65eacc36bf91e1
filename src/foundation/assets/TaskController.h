// TaskController: plays a list of timed steps one after another. Each step waits its own delay in game
// time (the time scale applies) and then raises its event; the delays add up, so steps of 1 s, 0.5 s and
// 2 s raise their events 1 s, 1.5 s and 3.5 s after StartTasks. Scenes fill _Tasks and bind StartTasks and
// StopTasks to other components' events.
#pragma once

#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// One timed step.
struct TaskInfo {
    float _BeginDelay = 0;  // seconds of game time before _OnBegin
    Event<> _OnBegin;
};

class TaskController : public platform::Component {
  public:
    // ---- fields ----
    std::vector<TaskInfo> _Tasks;  // in editor order

    // ---- the sequence ----
    // True while a sequence runs. A sequence stopped with its object (deactivated) no longer counts, so
    // that a later StartTasks can play the list again.
    bool IsRunning() const;
    // Starts a sequence of the tasks as they are now; while one runs, does nothing. With no tasks the
    // sequence ends at once and IsRunning stays false.
    void StartTasks();
    // Stops the running sequence: the task whose delay is running raises nothing, and no later task
    // begins.
    void StopTasks();

  private:
    platform::Routine RunTasks(std::vector<TaskInfo> tasks);

    platform::Coroutine _taskRoutine;  // the running sequence; empty when none runs
};

// A component without behaviour, kept for the scenes that carry it.
class TaskRepeater : public platform::Component {};
