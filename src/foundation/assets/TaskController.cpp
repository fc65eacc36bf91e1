#include "foundation/assets/TaskController.h"

#include <utility>

bool TaskController::IsRunning() const {
    return _taskRoutine && _taskRoutine.isRunning();
}

void TaskController::StartTasks() {
    if (IsRunning()) return;
    platform::Coroutine started = StartCoroutine(RunTasks(_Tasks));
    // A sequence with nothing to wait for has already ended and cleared the handle.
    _taskRoutine = started.isRunning() ? started : platform::Coroutine{};
}

void TaskController::StopTasks() {
    if (!IsRunning()) return;
    StopCoroutine(_taskRoutine);
    _taskRoutine = {};
}

platform::Routine TaskController::RunTasks(std::vector<TaskInfo> tasks) {
    // The copy taken at the start: listeners may change _Tasks while the sequence runs.
    for (TaskInfo& task : tasks) {
        co_await platform::WaitForSeconds{task._BeginDelay};
        task._OnBegin.Invoke();
    }
    _taskRoutine = {};
}
