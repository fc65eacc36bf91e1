/*
 * Each operation fetches the machine through _animatorInfo and passes on the record's key, with
 * its value or flag where needed.
 */
#include "foundation/effects/AnimatorCtrl.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

platform::Animator* AnimatorCtrl::_animatorInfo() {
    // An empty result is not final: the next call searches again, so a machine added later is
    // found.
    if (!_animator) _animator = GetComponent<platform::Animator>();
    return _animator.get();
}

void AnimatorCtrl::SetInteger(const AnimatorCtrlInfo& info) {
    if (platform::Animator* animator = _animatorInfo()) animator->SetInteger(info.key, info.value);
}

void AnimatorCtrl::SetBool(const AnimatorCtrlInfo& info) {
    if (platform::Animator* animator = _animatorInfo()) animator->SetBool(info.key, info.flag);
}

void AnimatorCtrl::SetTrigger(const AnimatorCtrlInfo& info) {
    if (platform::Animator* animator = _animatorInfo()) animator->SetTrigger(info.key);
}
