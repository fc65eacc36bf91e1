/*
 * Runs status changes in two stages: the setter starts a coroutine that raises the exit event,
 * waits for the delay flag, then raises the enter event.
 */
#include "foundation/assets/StatusDelayInvokeController.h"

size_t StatusDelayInvokeController::Find(const std::string& status) const {
    for (size_t i = 0; i < _StatusEvent.size(); ++i) {
        if (_StatusEvent[i].Status == status) return i;
    }
    return std::string::npos;
}

void StatusDelayInvokeController::Status(const std::string& value) {
    if (value == _CurrentEvent.Status) {
        size_t old = Find(_CurrentEvent.Status);
        if (old != std::string::npos) _StatusEvent[old].DoEvent.Invoke();
        return;
    }
    StartCoroutine(Change(value));
}

platform::Routine StatusDelayInvokeController::Change(std::string value) {
    size_t old = Find(_CurrentEvent.Status);
    // Stored before the exit event, so exit listeners already read the new status.
    _CurrentEvent.Status = value;
    if (old != std::string::npos) _StatusEvent[old].ExitEvent.Invoke();
    // Cleared after the exit event, so a flag set by an exit listener does not end the wait.
    delayDone_ = false;
    co_await platform::WaitUntil{[this] { return delayDone_; }};
    size_t next = Find(_CurrentEvent.Status);
    if (next != std::string::npos) _StatusEvent[next].EnterEvent.Invoke();
}
