/*
 * Passes a click on to the scene's listeners, without its event data.
 */
#include "foundation/widgets/PointerEvents.h"

void PointerEvents::OnPointerClick(platform::PointerEventData&) {
    _OnPointerClick.Invoke();
}
