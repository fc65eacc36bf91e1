/*
 * Passes on only a toggle to true; a false one raises nothing.
 */
#include "foundation/widgets/ToggleSetting.h"

void ToggleSetting::Trigger(bool toggle) {
    if (toggle) _OnToggle.Invoke(true);
}
