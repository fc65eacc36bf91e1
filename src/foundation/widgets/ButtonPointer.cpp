/*
 * Pointer events only set a flag; Update turns it into one event per frame.
 */
#include "foundation/widgets/ButtonPointer.h"

#include "platform/core/Time.h"

void ButtonPointer::OnPointerDown(platform::PointerEventData&) {
    DownState = true;
}

void ButtonPointer::OnPointerUp(platform::PointerEventData&) {
    DownState = false;
}

void ButtonPointer::OnPointerExit(platform::PointerEventData&) {
    // Leaving the object ends the hold; coming back needs a new press.
    DownState = false;
}

void ButtonPointer::Update() {
    if (DownState) {
        // Added before the event, so listeners read a time that includes this frame.
        timer += platform::Time::deltaTime();
        _OnDownState.Invoke();
    } else {
        timer = 0;
        _OnUpState.Invoke();
    }
}
