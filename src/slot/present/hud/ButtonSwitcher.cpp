/*
 * Keeps one named state current and sends clicks to that state's own event. Changing the state by
 * name raises the entry event of the new pair and then the general change event.
 */
#include "slot/present/hud/ButtonSwitcher.h"

#include "foundation/core/Debug.h"
#include "platform/input/Input.h"

// Before a state is chosen this gives the empty pair, so callers can raise its events without a
// check.
ButtonSwitcher::StateEventPair& ButtonSwitcher::Current() {
    if (current_ >= 0 && static_cast<size_t>(current_) < _StateEvents.size()) return _StateEvents[current_];
    return empty_;
}

const std::string& ButtonSwitcher::State() const {
    if (current_ >= 0 && static_cast<size_t>(current_) < _StateEvents.size()) return _StateEvents[current_].State;
    return empty_.State;
}

void ButtonSwitcher::State(const std::string& value) {
    if (value == State()) return;
    for (size_t i = 0; i < _StateEvents.size(); ++i) {
        if (_StateEvents[i].State != value) continue;
        // The index moves before the events, so a listener that reads State() gets the new name.
        current_ = static_cast<int>(i);
        _StateEvents[i].OnEnter.Invoke();
        _OnStateChanged.Invoke(value);
        return;
    }
    Debug::LogErrorFormat("ButtonSwitcher: no state {0}", value);
}

void ButtonSwitcher::Click() {
    Current().OnClick.Invoke();
}

// Raises the entry event again without _OnStateChanged, since the state itself stays the same.
void ButtonSwitcher::RefreshState() {
    Current().OnEnter.Invoke();
}

#ifdef GLIX_TESTER_TOOLS
void ButtonSwitcher::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Space)) Click();
}
#endif
