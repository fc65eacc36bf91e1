// SwitchButton: shows one of two switch states (off, on) through the scene's per-state events, and
// reports a change by the player. A state without an entry in _OnStateEvents leaves no current entry:
// it is still the state read back, and nothing is shown or reported for it.
#pragma once

#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

enum class eSwitchState { eTurnOff = 0, eTurnOn = 1 };

struct SwitchStateEvent {
    eSwitchState State = eSwitchState::eTurnOff;
    Event<> OnUIState;  // shows the state
    BoolEvent OnEvent;  // reports a change
};

class SwitchButton : public platform::Component {
  public:
    SwitchButton() = default;

    std::vector<SwitchStateEvent> _OnStateEvents;

    eSwitchState SwitchState() const;
    void setSwitchState(eSwitchState value);
    // The current entry, null when the state has none.
    SwitchStateEvent* _OnCurrentStatus();

    // Sets the state (true: on) and shows it.
    void Initialize(bool init);
    // Sets the state (true: on), shows it and reports the change.
    void Switch(bool init);

  private:
    eSwitchState requested_ = eSwitchState::eTurnOff;
    int current_ = -1;  // index into _OnStateEvents; -1: none
};
