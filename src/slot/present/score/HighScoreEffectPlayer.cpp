/*
 * Takes an effect from the pool, ties its events to the two counters and starts it. The listeners
 * must be in place before the effect's own Play, which raises OnAddInfo and OnAddControl during
 * the call. The counters' durations are saved at the start, overwritten when those events arrive
 * and restored by the end handler.
 */
#include "slot/present/score/HighScoreEffectPlayer.h"

#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/present/score/HighScoreEffect.h"

namespace SlotModule {

void HighScoreEffectPlayer::Play(double value, bool AutoSkip) {
    (void)AutoSkip;
    InitialInfoDuration = _InfoChip ? _InfoChip->Duration() : 0.0f;
    InitialControlDuration = _CountrolChip ? _CountrolChip->Duration() : 0.0f;
    // The previous effect's OnEffectStop left both counters set to skip; without the reset that
    // would still hold when this win is added.
    if (_InfoChip) _InfoChip->Skip(false);
    if (_CountrolChip) _CountrolChip->Skip(false);

    platform::SceneObject* object = nullptr;
    if (GameObjectPool::IsExist())
        object = GameObjectPool::Instance()->GetGameObject(_EffectName, _Parent.get(), _Parent.get());
    HighScoreEffect* effect = object ? object->GetComponent<HighScoreEffect>() : nullptr;
    // Nothing has to be restored on this path, since the durations have been read but not yet
    // changed.
    if (!effect) {
        // Nothing to show: the chain goes on.
        if (object) GameObjectPool::Instance()->DesGameObject(object, 0);
        _Stop.Invoke();
        return;
    }

    platform::Ref<HighScoreEffect> handle = effect;
    platform::Ref<platform::SceneObject> held = object;
    effect->OnEnd.AddListener(this, [this, handle, held] {
        if (_InfoChip) _InfoChip->Duration(InitialInfoDuration);
        if (_CountrolChip) _CountrolChip->Duration(InitialControlDuration);
        if (held && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(held.get(), 0);
        _Stop.Invoke();
        if (handle) ClearListeners(handle.get());
    });
    // Raised after a skip and also when the time has simply run out, so a counter that still lags
    // behind is told to finish in both cases.
    effect->OnEffectStop.AddListener(this, [this] {
        if (_InfoChip) _InfoChip->Skip(true);
        if (_CountrolChip) _CountrolChip->Skip(true);
    });
    effect->OnAddInfo.AddListener(this, [this](double delta, float duration) {
        if (!_InfoChip) return;
        _InfoChip->Duration(duration);
        // delta is the whole win, added to what the counter holds, and not a new total.
        _InfoChip->PlayAdd(delta);
    });
    effect->OnAddControl.AddListener(this, [this](double delta, float duration) {
        if (!_CountrolChip) return;
        _CountrolChip->Duration(duration);
        _CountrolChip->PlayAdd(delta);
    });
    object->SetActive(true);
    effect->Play(value, false);
}

void HighScoreEffectPlayer::ClearListeners(HighScoreEffect* effect) {
    if (!effect) return;
    effect->OnEnd.RemoveAllListeners();
    effect->OnEffectStop.RemoveAllListeners();
    effect->OnAddInfo.RemoveAllListeners();
    effect->OnAddControl.RemoveAllListeners();
}

}  // namespace SlotModule
