/*
 * Passes a left click on to onClick's listeners if the button is active and interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace platform
