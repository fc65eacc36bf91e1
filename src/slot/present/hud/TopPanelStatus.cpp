/*
 * Finds the first pair carrying a state, keeps only its index, and reads the current state back
 * through that index; selecting raises no event, only Initialize does.
 */
#include "slot/present/hud/TopPanelStatus.h"

#include <string>

#include "foundation/core/Debug.h"

eTopPanelState TopPanelStatus::TopPanelState() const {
    // The list is public and can shrink after a selection, so the index is checked against its
    // present size.
    if (_current < 0 || static_cast<size_t>(_current) >= _OnStateEvents.size()) return eTopPanelState::eLobby;
    return _OnStateEvents[static_cast<size_t>(_current)].State;
}

void TopPanelStatus::TopPanelState(eTopPanelState state) {
    for (size_t i = 0; i < _OnStateEvents.size(); ++i) {
        if (_OnStateEvents[i].State != state) continue;
        _current = static_cast<int32_t>(i);
        return;
    }
    Debug::LogError("TopPanelStatus: no events for state " + std::to_string(static_cast<int32_t>(state)));
}

void TopPanelStatus::Initialize() {
    TopPanelState(_state);
    // When no pair has ever matched, _current is still -1 and nothing is raised.
    if (_current >= 0 && static_cast<size_t>(_current) < _OnStateEvents.size())
        _OnStateEvents[static_cast<size_t>(_current)].OnEvent.Invoke();
}
