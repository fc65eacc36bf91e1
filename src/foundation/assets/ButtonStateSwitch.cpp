/*
 * Maps a flag or a state text to events; for a text, _stateType and _stateEvent are read in
 * parallel by position.
 */
#include "foundation/assets/ButtonStateSwitch.h"

#include "foundation/core/Debug.h"

void ButtonStateSwitch::StateChange(bool state) {
    if (state) {
        _stateTrue.Invoke();
    } else {
        _stateFalse.Invoke();
    }
}

void ButtonStateSwitch::StateChange(const std::string& state) {
    // Copied because a listener may change the string behind the reference, for example an element
    // of _stateType, while the loop still compares against it.
    const std::string value = state;
    for (size_t p = 0; p < _stateType.size(); ++p) {
        if (_stateType[p] != value) continue;
        if (p >= _stateEvent.size()) {
            Debug::LogErrorFormat("ButtonStateSwitch on {0}: the state \"{1}\" at {2} has no event", name(), value,
                                  static_cast<int64_t>(p));
            continue;
        }
        _stateEvent[p].Invoke();
    }
}
