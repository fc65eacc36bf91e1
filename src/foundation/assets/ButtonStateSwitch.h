// ButtonStateSwitch: raises its true or false event for a flag, or, for a state text, the event at every
// position whose state type is that text. A state type without an event at its position raises nothing
// and logs an error.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class ButtonStateSwitch : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<std::string> _stateType;
    std::vector<Event<>> _stateEvent;  // position p belongs to _stateType[p]
    Event<> _stateTrue;
    Event<> _stateFalse;

    // ---- operations ----
    void StateChange(bool state);
    void StateChange(const std::string& state);
};
