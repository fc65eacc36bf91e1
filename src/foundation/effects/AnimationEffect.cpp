#include "foundation/effects/AnimationEffect.h"

#include <variant>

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
    RegisterMessage("OnDespawn", [this] { OnDespawn(); });
}

// ---- properties ----

platform::Animator* AnimationEffect::Animator() {
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
    return _Animator.get();
}

float AnimationEffect::Boost() {
    platform::Animator* animator = Animator();
    return animator ? animator->GetFloat("Boost") : 0.0f;
}

void AnimationEffect::setBoost(float value) {
    if (platform::Animator* animator = Animator()) animator->SetFloat("Boost", value);
}

// ---- playing ----

void AnimationEffect::Play() {
    if (platform::Animator* animator = Animator()) animator->setEnabled(true);
}

void AnimationEffect::Stop() {
    if (platform::Animator* animator = Animator()) animator->setEnabled(false);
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
            return;
        }
    }
}

// ---- pool notifications and life cycle ----

void AnimationEffect::OnSpawn() {
    if (platform::Animator* animator = Animator()) animator->setEnabled(false);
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
    _Status = EffectStatus::None;
}
