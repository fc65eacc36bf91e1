/*
 * Applies one enabled state to all buttons of the group, skipping empty entries, and announces it.
 */
#include "foundation/widgets/ButtonGroup.h"

void ButtonGroup::setGroupEnable(bool value) {
    _GroupEnabled = value;
    for (const auto& button : _Buttons) {
        if (button) button->setInteractable(value);
    }
    _OnGroupEnable.Invoke(value);
    _OnGroupOpposite.Invoke(!value);
}

void ButtonGroup::Start() {
    // Brings the buttons in line with the scene's setting before _OnStartEvent is raised.
    setGroupEnable(_GroupEnabled);
    _OnStartEvent.Invoke();
}
