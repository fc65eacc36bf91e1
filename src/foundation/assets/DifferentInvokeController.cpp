/*
 * Plays an index only when it differs from _currentInt, while Init raises its event even if
 * nothing changed.
 */
#include "foundation/assets/DifferentInvokeController.h"

void DifferentInvokeController::Init() {
    _currentInt = _defaultInt;
    _defaultEvent.Invoke(_defaultInt);
}

void DifferentInvokeController::Play(int32_t index) {
    if (index == _currentInt) return;
    _OnStartEvent.Invoke(index);
    _DifferentInvoke.Invoke(index);
    // Set last, so listeners still find the previous value in _currentInt.
    _currentInt = index;
}
