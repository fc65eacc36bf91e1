// Barrier: the scene-start barrier. It waits for a set of named triggers (the scene's start requests, its
// asset loads and bundle downloads) and raises _OnAllFinish once all of them are set. Names compare
// exactly and appear at most once; triggers are never removed, so a barrier that has finished needs every
// trigger set again before it finishes again.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class Barrier : public platform::Component {
  public:
    struct Trigger {
        std::string Name;
        bool Value = false;
    };
    // A bundle download of the scene data and the event that starts it.
    struct BundleTrigger {
        std::string Name;
        Event<> _OnDownloadObject;
    };

    // ---- fields ----
    std::vector<Trigger> triggers;
    std::vector<BundleTrigger> bundleTriggers;
    Event<> _OnAllFinish;
    float _waitTime = 0.0f;  // seconds between the last trigger and _OnAllFinish; a scene may set its own

    // ---- triggers ----
    // Clears the trigger of that name, or adds it cleared.
    void RegisterNewTrigger(const std::string& name);
    // Sets the trigger of that name (unknown names are ignored); once all are set and no finish is pending,
    // the finish follows _waitTime seconds later, on a later frame.
    void SetTrigger(const std::string& name);
    // Registers each bundle trigger's name and raises its download event, in list order.
    void StartDownloadBundleTrigger();

    bool finishPending() const { return _finish.isRunning(); }

  private:
    platform::Routine Finish();
    platform::Coroutine _finish;
};
