/*
 * Keeps an index to the current page entry and raises page events around each change of it. With
 * no valid index, _CurrentState stands in.
 */
#include "boot/FeatureMainUI.h"

FeatureMainUI::FeatureStateEvent& FeatureMainUI::Current() {
    return _current >= 0 && _current < static_cast<int>(_StateEvents.size()) ? _StateEvents[_current] : _CurrentState;
}

const FeatureMainUI::FeatureStateEvent& FeatureMainUI::Current() const {
    return _current >= 0 && _current < static_cast<int>(_StateEvents.size()) ? _StateEvents[_current] : _CurrentState;
}

// Also moves _current to the first entry that matches; without a match the index is untouched.
FeatureMainUI::FeatureStateEvent* FeatureMainUI::EntryOf(eFeatureState state) {
    for (size_t i = 0; i < _StateEvents.size(); ++i) {
        if (_StateEvents[i].UIState == state) {
            _current = static_cast<int>(i);
            return &_StateEvents[i];
        }
    }
    return nullptr;
}

void FeatureMainUI::CurrentState(eFeatureState state) {
    if (state == CurrentState()) return;
    const int before = _current;
    FeatureStateEvent& previous = Current();
    if (!EntryOf(state)) return;
    const int next = _current;
    // EntryOf has already moved the index, so it is put back while the close event runs. Listeners
    // that ask for the current state then see the page being closed, and the new one during its
    // open event.
    _current = before;
    previous.OnCloseEvent.Invoke();
    _current = next;
    Current().OnOpenEvent.Invoke();
}

void FeatureMainUI::OpenMainFeatureUI() {
    // The menu starts on the settings page whatever was open before, and its open event is raised
    // even if that page was already current.
    FeatureStateEvent* entry = EntryOf(eFeatureState::Setting);
    _OpenMainFeatureUI.Invoke();
    if (entry) entry->OnOpenEvent.Invoke();
}

void FeatureMainUI::CloseMainFeatureUI() {
    Current().OnCloseEvent.Invoke();
    _CloseMainFeatureUI.Invoke();
}

void FeatureMainUI::OpenSpecialPanel(const std::string& tag) {
    CurrentState(tag == "QA" ? eFeatureState::QA : eFeatureState::Setting);
}
