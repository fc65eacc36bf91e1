/*
 * Searches the entries in order and raises the first match, so a later duplicate of the key stays
 * silent.
 */
#include "foundation/assets/KeyEventController.h"

void KeyEventController::Play(const std::string& key) {
    const std::string value = key;  // a listener may set Key meanwhile
    for (auto& entry : _keyEvents) {
        if (entry.Key == value) {
            entry.Event.Invoke(value);
            break;
        }
    }
    _defaultEvent.Invoke(value);
}
