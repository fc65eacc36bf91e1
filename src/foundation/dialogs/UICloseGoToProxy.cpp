#include "foundation/dialogs/UICloseGoToProxy.h"

const UICloseGoToProxy::GoToEvent* UICloseGoToProxy::_OnCurrentStatus() const {
    if (chosen_ < 0 || static_cast<size_t>(chosen_) >= _OnStateEvents.size()) return nullptr;
    return &_OnStateEvents[static_cast<size_t>(chosen_)];
}

void UICloseGoToProxy::SetKey(const std::string& key) {
    chosen_ = -1;
    for (size_t i = 0; i < _OnStateEvents.size(); ++i) {
        if (_OnStateEvents[i].key == key) {
            chosen_ = static_cast<int32_t>(i);
            return;
        }
    }
}

std::string UICloseGoToProxy::State() const {
    const GoToEvent* entry = _OnCurrentStatus();
    return entry ? entry->key : std::string();
}

void UICloseGoToProxy::RunKey() {
    const GoToEvent* entry = _OnCurrentStatus();
    if (!entry) return;
    // The choice is cleared before the entry runs, so that it runs once even when its listener closes
    // another panel, and a key its listener chooses stays chosen.
    Event<> run = entry->OnEvent;
    chosen_ = -1;
    run.Invoke();
}
