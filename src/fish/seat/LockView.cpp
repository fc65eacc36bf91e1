/*
 * Stores the lock flag before raising its on or off event, and sets the animator's firing integer,
 * skipping it when view or animator is unset.
 */
#include "fish/seat/LockView.h"

#include "platform/anim/Animator.h"

void LockView::IsLockMode(bool value) {
    _isLockMode = value;
    if (value)
        _OnLockTargetOn.Invoke(true);
    else
        _OnLockTargetOff.Invoke(false);
}

void LockTargetControl::LockTargetFireStart() {
    if (_lockView && _lockView->_animator) _lockView->_animator->SetInteger("Fire", 1);
}

void LockTargetControl::LockTargetFireEnd() {
    if (_lockView && _lockView->_animator) _lockView->_animator->SetInteger("Fire", 0);
}
