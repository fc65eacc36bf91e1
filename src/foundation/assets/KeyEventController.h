// KeyEventController: raises the event of the first entry with a key, then always the default event,
// both with the key.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class KeyEventController : public platform::Component {
  public:
    // The controller's own entry (the loading screen's key events are another record).
    struct KeyEvent {
        std::string Key;
        StringEvent Event;
    };

    // ---- scene data ----
    std::vector<KeyEvent> _keyEvents;
    StringEvent _defaultEvent;

    // ---- operations ----
    const std::string& Key() const { return key_; }
    void Key(std::string key) { key_ = std::move(key); }
    void Play(const std::string& key);
    void Play() { Play(key_); }

  private:
    std::string key_;  // unset: ""
};
