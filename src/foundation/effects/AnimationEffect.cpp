/*
 * Connects an Effect to the Animator on the same scene object. Messages sent by name reach the
 * methods through the handlers registered in the constructor. Play and Stop only switch the
 * Animator on or off, while Begin and End, which its states send, lead to the status changes and
 * events. Spawning switches the Animator off, and despawning clears listeners and status for the
 * next taker.
 */
#include "foundation/effects/AnimationEffect.h"

#include <variant>

#include "foundation/effects/EffectAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

AnimationEffect::AnimationEffect() {
    RegisterMessage("Begin", [this] { Begin(); });
    RegisterMessage("End", [this] { End(); });
    RegisterMessage("AnimationEnd", [this] { AnimationEnd(); });
    RegisterMessage("TriggerAniEvents", [this](const platform::MessageArg& arg) {
        // An animation event without a whole-number argument passes 0.
        const int* tag = std::get_if<int>(&arg);
        TriggerAniEvents(tag ? *tag : 0);
    });
    RegisterMessage("OnSpawn", [this] { OnSpawn(); });
    // The handler calls the virtual OnDespawn, so a derived class's override runs without
    // registering the message again.
    RegisterMessage("OnDespawn", [this] { OnDespawn(); });
}

// ---- properties ----

platform::Animator* AnimationEffect::Animator() {
    return CachedEffectAnimator(*this, _Animator);
}

float AnimationEffect::Boost() {
    return EffectBoost(Animator());
}

void AnimationEffect::setBoost(float value) {
    SetEffectBoost(Animator(), value);
}

// ---- playing ----

void AnimationEffect::Play() {
    SetEffectAnimatorRunning(Animator(), true);
}

void AnimationEffect::Stop() {
    SetEffectAnimatorRunning(Animator(), false);
}

// ---- messages ----

void AnimationEffect::Begin() {
    RaiseBegin();
}

void AnimationEffect::End() {
    RaiseEnd();
}

void AnimationEffect::AnimationEnd() {
    _OnAnimationEnd.Invoke();
}

void AnimationEffect::TriggerAniEvents(int32_t _Tag) {
    for (AnimationEvents& e : _TagEvents) {
        if (e.Tag == _Tag) {
            e.Event.Invoke();
            // With entries of tags 4, 3, 3, a call with 3 raises the second entry and leaves here,
            // so the third stays silent.
            return;
        }
    }
}

// ---- pool notifications and life cycle ----

void AnimationEffect::OnSpawn() {
    SetEffectAnimatorRunning(Animator(), false);
}

void AnimationEffect::Awake() {
    _Animator = GetComponent<platform::Animator>();
    CaptureInitialScale();
}

void AnimationEffect::OnDespawn() {
    // The listeners of OnPlayEffect and OnStopEffect stay: a clone taken again still calls them.
    _OnPlay.RemoveAllListeners();
    _OnStop.RemoveAllListeners();
    _OnAnimationEnd.RemoveAllListeners();
    // Set directly rather than through End, so this step raises no stop event for a clone that
    // still plays.
    _Status = EffectStatus::None;
}
