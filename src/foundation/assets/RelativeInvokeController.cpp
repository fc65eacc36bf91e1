/*
 * Flips the turn from a copy taken before the event, so a listener's change to _Flag is
 * overwritten.
 */
#include "foundation/assets/RelativeInvokeController.h"

void RelativeInvokeController::Play() {
    const bool flag = _Flag;
    for (auto& entry : _RelativeInvoke) {
        if (entry._Trigger == flag) {
            entry._OnInvoke.Invoke(flag);
            break;
        }
    }
    _Flag = !flag;
}
