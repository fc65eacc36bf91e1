/*
 * Runs several named sub-effects off one Animator, each with its own status and events. A message
 * carries the key of an entry in effectEventStatus; the handlers registered in the constructor
 * unpack it, and Begin or End looks the entry up and moves only that one. Play, Stop and the spawn
 * step act on the shared Animator and leave the entries alone.
 */
#include "foundation/effects/AnimationEffectEvent.h"

#include <variant>

#include "foundation/effects/EffectAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

AnimationEffectEvent::AnimationEffectEvent() {
    RegisterMessage("Begin", [this](const platform::MessageArg& arg) {
        // get_if gives null when the argument is not a string, so such a message is dropped here.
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
    return CachedEffectAnimator(*this, _Animator);
}

float AnimationEffectEvent::Boost() {
    return EffectBoost(Animator());
}

void AnimationEffectEvent::setBoost(float value) {
    SetEffectBoost(Animator(), value);
}

// ---- playing ----

void AnimationEffectEvent::Play() {
    SetEffectAnimatorRunning(Animator(), true);
}

void AnimationEffectEvent::Stop() {
    SetEffectAnimatorRunning(Animator(), false);
}

// ---- the keyed messages ----

void AnimationEffectEvent::Begin(const std::string& value) {
    EffectEventStatus* entry = FindStatus(value);
    if (!entry) return;
    // The status changes before the listeners run, so a listener that calls End for the same key
    // finds the entry playing.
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
    SetEffectAnimatorRunning(Animator(), false);
}

void AnimationEffectEvent::Awake() {
    _Animator = GetComponent<platform::Animator>();
    CaptureInitialScale();
}

void AnimationEffectEvent::OnDespawn() {
    for (EffectEventStatus& entry : effectEventStatus) {
        entry.OnPlay.RemoveAllListeners();
        entry.OnStop.RemoveAllListeners();
        // After this, an End that arrives late finds the entry not playing and raises nothing.
        entry.Status = EffectStatus::None;
    }
}
