/*
 * Finds the entry for a requested state and raises its events. setSwitchState keeps the request
 * and the entry's index, which the lookups use; Initialize only shows the state, Switch also
 * reports it.
 */
#include "foundation/widgets/SwitchButton.h"

eSwitchState SwitchButton::SwitchState() const {
    // The index is checked at each read because the public list may shrink after it was found.
    if (current_ >= 0 && static_cast<size_t>(current_) < _OnStateEvents.size()) {
        return _OnStateEvents[static_cast<size_t>(current_)].State;
    }
    return requested_;
}

void SwitchButton::setSwitchState(eSwitchState value) {
    requested_ = value;
    // -1 stands for no match; of two entries with the same state the first is taken.
    current_ = -1;
    for (size_t i = 0; i < _OnStateEvents.size(); ++i) {
        if (_OnStateEvents[i].State == value) {
            current_ = static_cast<int>(i);
            break;
        }
    }
}

SwitchStateEvent* SwitchButton::_OnCurrentStatus() {
    if (current_ < 0 || static_cast<size_t>(current_) >= _OnStateEvents.size()) return nullptr;
    return &_OnStateEvents[static_cast<size_t>(current_)];
}

void SwitchButton::Initialize(bool init) {
    setSwitchState(init ? eSwitchState::eTurnOn : eSwitchState::eTurnOff);
    if (SwitchStateEvent* current = _OnCurrentStatus()) current->OnUIState.Invoke();
}

void SwitchButton::Switch(bool init) {
    setSwitchState(init ? eSwitchState::eTurnOn : eSwitchState::eTurnOff);
    SwitchStateEvent* current = _OnCurrentStatus();
    if (!current) return;
    current->OnUIState.Invoke();
    current->OnEvent.Invoke(init);
}
