#include "foundation/effects/AnimatorReset.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

void AnimatorReset::ResetAnimator(const std::string& aninName) {
    if (!_animator) return;
    _animator->Play(aninName, 0, 0.0f);
    _animator->Update(0.0f);
    // The advance may run state callbacks that take the machine away.
    if (!_animator) return;
    _animator->setEnabled(false);
    _OnResetAnimator.Invoke();
}
