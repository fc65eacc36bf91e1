#include "foundation/effects/AnimationEffectEvent.h"

#include <variant>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

AnimationEffectEvent::AnimationEffectEvent() {
    RegisterMessage("Begin", [this](const platform::MessageArg& arg) {
        if (const std::string* key = std::get_if<std::string>(&arg)) Begin(*key);
    });
    RegisterMessage("End", [this](const platform::MessageArg& arg) {
        if (const std::string* key = std::get_if<std::string>(&arg)) End(*key);
    });
    RegisterMessage("OnSpawn", [this] { OnSpawn(); });
    RegisterMessage("OnDespawn", [this] { OnDespawn(); });
}

// ---- properties ----

platform::Animator* AnimationEffectEvent::Animator() {
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
    return _Animator.get();
}

float AnimationEffectEvent::Boost() {
    platform::Animator* animator = Animator();
    return animator ? animator->GetFloat("Boost") : 0.0f;
}

void AnimationEffectEvent::setBoost(float value) {
    if (platform::Animator* animator = Animator()) animator->SetFloat("Boost", value);
}

// ---- playing ----

void AnimationEffectEvent::Play() {
    if (platform::Animator* animator = Animator()) animator->setEnabled(true);
}

void AnimationEffectEvent::Stop() {
    if (platform::Animator* animator = Animator()) animator->setEnabled(false);
}

// ---- the keyed messages ----

void AnimationEffectEvent::Begin(const std::string& value) {
    EffectEventStatus* entry = FindStatus(value);
    if (!entry) return;
    entry->Status = EffectStatus::Play;
    entry->OnPlay.Invoke(this);
    entry->OnPlayEffect.Invoke(this);
}

void AnimationEffectEvent::End(const std::string& value) {
    EffectEventStatus* entry = FindStatus(value);
    if (!entry || entry->Status != EffectStatus::Play) return;
    entry->Status = EffectStatus::Stop;
    entry->OnStop.Invoke(this);
    entry->OnStopEffect.Invoke(this);
}

// ---- pool notifications and life cycle ----

void AnimationEffectEvent::OnSpawn() {
    if (platform::Animator* animator = Animator()) animator->setEnabled(false);
}

void AnimationEffectEvent::Awake() {
    _Animator = GetComponent<platform::Animator>();
    CaptureInitialScale();
}

void AnimationEffectEvent::OnDespawn() {
    for (EffectEventStatus& entry : effectEventStatus) {
        entry.OnPlay.RemoveAllListeners();
        entry.OnStop.RemoveAllListeners();
        entry.Status = EffectStatus::None;
    }
}
