// UICloseGoToProxy: remembers, by a key chosen when a panel opens, what should happen when that panel
// closes, and runs it once. The entries are scene data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class UICloseGoToProxy : public platform::Component {
  public:
    struct GoToEvent {
        std::string key;
        Event<> OnEvent;
    };

    // ---- fields ----
    std::vector<GoToEvent> _OnStateEvents;  // scene data

    // The chosen entry, or null.
    const GoToEvent* _OnCurrentStatus() const;

    // ---- choosing and running ----
    // Chooses the first entry of `key` (exact comparison); a key no entry holds chooses none.
    void SetKey(const std::string& key);
    void State(const std::string& key) { SetKey(key); }
    // The chosen entry's key; "" when none is chosen.
    std::string State() const;
    // Raises the chosen entry's OnEvent and clears the choice; nothing when none is chosen.
    void RunKey();

  private:
    int32_t chosen_ = -1;  // index of the chosen entry in _OnStateEvents
};
