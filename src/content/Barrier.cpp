/*
 * Keeps a list of named flags; a SetTrigger call that finds them all set starts a coroutine that
 * waits, raises the finish event and clears the flags for the next round. Registering a name never
 * starts a finish.
 */
#include "content/Barrier.h"

#include <algorithm>

void Barrier::RegisterNewTrigger(const std::string& name) {
    for (Trigger& t : triggers) {
        if (t.Name == name) {
            t.Value = false;
            return;
        }
    }
    triggers.push_back({name, false});
}

void Barrier::SetTrigger(const std::string& name) {
    auto it = std::find_if(triggers.begin(), triggers.end(), [&](const Trigger& t) { return t.Name == name; });
    if (it == triggers.end()) return;
    it->Value = true;
    const bool all = std::all_of(triggers.begin(), triggers.end(), [](const Trigger& t) { return t.Value; });
    // The running check keeps a repeated set from starting a second finish during the wait.
    if (all && !_finish.isRunning()) _finish = StartCoroutine(Finish());
}

void Barrier::StartDownloadBundleTrigger() {
    for (BundleTrigger& b : bundleTriggers) {
        RegisterNewTrigger(b.Name);
        b._OnDownloadObject.Invoke();
    }
}

platform::Routine Barrier::Finish() {
    co_await platform::WaitForSeconds{_waitTime};
    // The triggers are not checked again after the wait.
    _OnAllFinish.Invoke();
    for (Trigger& t : triggers) t.Value = false;
}
