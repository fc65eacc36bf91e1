// DelayInvokeController: raises an entry's event a delay (in game seconds) after it is asked by key.
// Every call runs its own wait; waits end with the component's object (deactivated or destroyed).
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

struct KeyAndInvoke {
    float DelayTime = 0;  // seconds of game time
    std::string Key;
    Event<> Invoke;
};

class DelayInvokeController : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<KeyAndInvoke> _keyAndInvokes;

    // ---- operations ----
    // Nothing when no entry has the key.
    void PlayDelayInvoke(const std::string& key);

  private:
    platform::Routine DelayInvoke(size_t entry, float delay);
};
