/*
 * Runs three scene components: an effect whose start and end come from its animation, a delayed
 * hide and a shaking position. ReelAnimation registers its methods as named messages; Play merely
 * enables the state machine, and the effect's own begin and end follow when the Begin and End
 * messages arrive. The other two work in coroutines, and the shake's flags are shared between its
 * callers and its loop.
 */
#include "titles/small/SmallPresentation.h"

#include <cmath>

#include "foundation/effects/EffectAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

// ---- ReelAnimation ----

ReelAnimation::ReelAnimation() {
    RegisterMessage("Begin", [this] { Begin(); });
    RegisterMessage("End", [this] { End(); });
    RegisterMessage("AnimationEnd", [this] { AnimationEnd(); });
    RegisterMessage("OnSpawn", [this] { OnSpawn(); });
    RegisterMessage("OnDespawn", [this] { OnDespawn(); });
}

void ReelAnimation::Awake() {
    _Animator = GetComponent<platform::Animator>();
    OnCreate();
}

platform::Animator* ReelAnimation::Machine() {
    return CachedEffectAnimator(*this, _Animator);
}

float ReelAnimation::Boost() {
    return EffectBoost(Machine());
}

void ReelAnimation::Boost(float value) {
    SetEffectBoost(Machine(), value);
}

void ReelAnimation::Play() {
    SetEffectAnimatorRunning(Machine(), true);
}

void ReelAnimation::Stop() {
    SetEffectAnimatorRunning(_Animator.get(), false);
}

void ReelAnimation::Begin() {
    RaiseBegin();
}

// An End that arrives in another status, for example after OnDespawn has set None, raises nothing.
void ReelAnimation::End() {
    if (_Status == EffectStatus::Play) RaiseEnd();
}

void ReelAnimation::OnSpawn() {
    SetEffectAnimatorRunning(_Animator.get(), false);
}

void ReelAnimation::OnDespawn() {
    _OnPlay.RemoveAllListeners();
    _OnStop.RemoveAllListeners();
    _Status = EffectStatus::None;
}

// ---- ScoreTextClose ----

void ScoreTextClose::OnEnable() {
    if (_Close) StartCoroutine(CloseRoutine(_CloseTime));
}

void ScoreTextClose::TextClose(float time) {
    StartCoroutine(CloseRoutine(time));
}

platform::Routine ScoreTextClose::CloseRoutine(float time) {
    co_await platform::WaitForSeconds{time};
    sceneObject()->SetActive(false);
}

// ---- CameraShake ----

void CameraShake::StartShack() {
    if (_shaking) return;  // one shake at a time: a second start would lose the place to return to
    _end = false;
    StartCoroutine(ShakeRoutine());
}

platform::Routine CameraShake::ShakeRoutine() {
    // Leaving here keeps _shaking false, so StartShack can try again once a target is set.
    if (!_targetTransform) co_return;
    _shaking = true;
    const platform::Vector3 home = _targetTransform->localPosition();
    while (!_end && _targetTransform) {
        // a point drawn uniformly inside the unit sphere
        platform::Vector3 p{};
        // Points of the cube outside the sphere are drawn again: (0.9, 0.9, 0) gives 1.62 and is
        // rejected, (0.5, 0.5, 0.5) gives 0.75 and is kept.
        do {
            p = {platform::Random::Range(-1.0f, 1.0f), platform::Random::Range(-1.0f, 1.0f),
                 platform::Random::Range(-1.0f, 1.0f)};
        } while (p.x * p.x + p.y * p.y + p.z * p.z > 1.0f);
        _targetTransform->setLocalPosition({p.x * _quake, p.y * _quake, 0});
        co_await platform::WaitForSeconds{_waitTime};
    }
    // The target may have gone during the wait, so it is tested again before the write.
    if (_targetTransform) _targetTransform->setLocalPosition(home);
    _shaking = false;
}
