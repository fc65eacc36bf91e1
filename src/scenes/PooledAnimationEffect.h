// The moving parts of a pooled effect that plays an animation: an animator on the animation's state
// machine and the effect, which goes back to its pool 0.1 s after the animation ends.
#pragma once

#include <memory>

#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"

namespace scenes {

// Adds to `root` the animator on `controller` (none without one) and then the effect of type
// `EffectType`; gives the animator, which the effect's views may follow.
template <typename EffectType>
platform::Animator* AddPooledAnimationEffect(platform::SceneObject& root,
                                             const std::shared_ptr<platform::AnimatorController>& controller) {
    auto* animator = root.AddComponent<platform::Animator>();
    if (controller) animator->setRuntimeAnimatorController(controller);
    auto* effect = root.AddComponent<EffectType>();
    effect->_DelaySecend = 0.1f;
    effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
    return animator;
}

}  // namespace scenes
