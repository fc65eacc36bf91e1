#include "foundation/assets/DelayInvokeController.h"

void DelayInvokeController::PlayDelayInvoke(const std::string& key) {
    for (size_t i = 0; i < _keyAndInvokes.size(); ++i) {
        if (_keyAndInvokes[i].Key == key) {
            StartCoroutine(DelayInvoke(i, _keyAndInvokes[i].DelayTime));
            return;
        }
    }
}

platform::Routine DelayInvokeController::DelayInvoke(size_t entry, float delay) {
    co_await platform::WaitForSeconds{delay};
    // The table is the scene's; an entry removed meanwhile raises nothing.
    if (entry < _keyAndInvokes.size()) _keyAndInvokes[entry].Invoke.Invoke();
}
