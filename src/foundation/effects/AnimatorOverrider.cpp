/*
 * Awake finds the machine and its override controller; SetNewAnimation then stores a clip and has
 * SetAnimation put it into that controller.
 */
#include "foundation/effects/AnimatorOverrider.h"

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

void AnimatorOverrider::Awake() {
    _Animator = GetComponentInParent<platform::Animator>();
    // The cast gives null for any other kind of controller, and SetAnimation then logs an error.
    _OverrideController =
        _Animator
            ? std::dynamic_pointer_cast<platform::AnimatorOverrideController>(_Animator->runtimeAnimatorController())
            : nullptr;
}

void AnimatorOverrider::SetAnimation() {
    if (!_OverrideController) {
        Debug::LogError("AnimatorOverrider: " + name() + " has no clip-override controller");
        return;
    }
    _OverrideController->SetOverride("B", _AnimationClip);
}

void AnimatorOverrider::SetNewAnimation(std::shared_ptr<platform::AnimationClip> animationClip) {
    // Stored first because SetAnimation reads the field; the clip stays stored even if the swap is
    // refused.
    _AnimationClip = std::move(animationClip);
    SetAnimation();
}

void AnimatorOverrider::SetAnimator(std::shared_ptr<platform::AnimatorOverrideController> controller) {
    if (_Animator) _Animator->setRuntimeAnimatorController(std::move(controller));
}
