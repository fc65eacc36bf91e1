/*
 * Gives null-tolerant access to an effect's animator and its speed parameter.
 */
#include "foundation/effects/EffectAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

platform::Animator* CachedEffectAnimator(const platform::Component& owner, platform::Ref<platform::Animator>& cache) {
    // An empty cache is looked up again on each call, so an animator added later is still found.
    if (!cache) cache = owner.GetComponent<platform::Animator>();
    return cache.get();
}

float EffectBoost(const platform::Animator* animator) {
    // Without an animator the speed reads as 0.
    return animator ? animator->GetFloat("Boost") : 0.0f;
}

void SetEffectBoost(platform::Animator* animator, float value) {
    if (animator) animator->SetFloat("Boost", value);
}

void SetEffectAnimatorRunning(platform::Animator* animator, bool running) {
    if (animator) animator->setEnabled(running);
}
