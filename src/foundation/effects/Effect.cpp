/*
 * Implements the shared begin, end and pool-return steps of effects, with _Status deciding whether
 * an end is still due.
 */
#include "foundation/effects/Effect.h"

#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

void Effect::Despawn() {
    // Without isAwake, an effect that captured no scale would be given the default initialScale.
    if (_ReturnRect && isAwake) transform()->setLocalScale(initialScale);
    PrefabPool::Despawn(sceneObject(), DelaySecend());
}

void Effect::RaiseBegin() {
    _Status = EffectStatus::Play;
    _OnPlay.Invoke();
    _OnPlayEffect.Invoke(this);
}

void Effect::RaiseEnd() {
    if (_Status != EffectStatus::Play) return;
    // Set before the events, so an end requested again by a listener is ignored.
    _Status = EffectStatus::Stop;
    _OnStop.Invoke();
    _OnStopEffect.Invoke(this);
}

void Effect::CaptureInitialScale() {
    initialScale = transform()->localScale();
    isAwake = true;
}

void Effect::ResetForPool() {
    _OnPlay.RemoveAllListeners();
    _OnPlayEffect.RemoveAllListeners();
    _OnStop.RemoveAllListeners();
    _OnStopEffect.RemoveAllListeners();
    _OnAnimationEnd.RemoveAllListeners();
    _Status = EffectStatus::None;
}
