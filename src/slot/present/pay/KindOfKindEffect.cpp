/*
 * Three components run on coroutines and events: a card that times its own stay, a control that
 * borrows such a card from the pool, and a player of hit effects on the window's cells. The
 * control fills the card and listens to it before starting it, and the card's end event leads back
 * into the control, which returns the object and drops its listeners. The hit player stands apart
 * and waits on its own effect counter.
 */
#include "slot/present/pay/KindOfKindEffect.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

// ---- KindOfKindEffect ----

void KindOfKindEffect::Play() {
    _OnStart.Invoke();
    // A card taken from the pool again may still carry the skip of its last showing.
    _Skip = false;
    _OnStringKey.Invoke(KeyString);
    if (Score >= 1) _OnScore.Invoke(Score);
    sceneObject()->SetActive(true);
    routine_ = StartCoroutine(Show());
}

platform::Routine KindOfKindEffect::Show() {
    co_await platform::WaitForSeconds{_StartDuration};
    float duration = _TimeDuration;
    if (_AudioSource) {
        _AudioSource->Play();
        // The clip's length replaces _TimeDuration: with a 6 second clip and a setting of 4, the
        // card stays 6 seconds.
        if (_AudioSource->clip()) duration = _AudioSource->clip()->length();
    }
    float elapsed = 0;
    while (true) {
        // Tested before the time and without regard to _CanSkip, so a skip raises _OnSkip even on
        // the frame the time runs out. One set during the start delay takes effect here on the
        // first pass.
        if (_Skip) {
            _OnSkip.Invoke();
            break;
        }
        if (_CanSkip && elapsed >= duration) break;
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    if (_Animator) _Animator->SetTrigger("Exit");
    // Turning _CanSkip off therefore holds for one showing only.
    _CanSkip = true;
    // Cleared before End, whose listeners may hand this card back to the pool.
    routine_ = {};
    if (!_Animator) End();
}

void KindOfKindEffect::End() {
    if (_AudioSource) _AudioSource->Stop();
    _OnEffectStop.Invoke();
}

// ---- KindOfKindEffectControl ----

void KindOfKindEffectControl::Play() {
    platform::SceneObject* object =
        GameObjectPool::IsExist() && _effectRoot
            ? GameObjectPool::Instance()->GetGameObject(_EffectName, _effectRoot.get(), _effectRoot.get())
            : nullptr;
    KindOfKindEffect* card = object ? object->GetComponent<KindOfKindEffect>() : nullptr;
    if (!card) {
        // no card to end the show: it counts as ended now
        Debug::LogError("KindOfKindEffectControl: no card \"" + _EffectName + "\" in the pool");
        // An object was found but has no card component, so it goes straight back.
        if (object) GameObjectPool::Instance()->DesGameObject(object, 0);
        _OnEffectDespawn.Invoke();
        return;
    }
    _effect = card;
    card->TimeDuration(_TimeDuration);
    // An empty _Clip replaces the card's own clip too; the card then stays for TimeDuration.
    if (card->_AudioSource) card->_AudioSource->setClip(_Clip);
    card->KeyString = _KeyString;
    card->Score = _Score;
    card->OnSkip().AddListener(this, [this] { _OnSkip.Invoke(); });
    platform::Ref<platform::SceneObject> held(object);
    // The object goes back to the pool before _OnEffectDespawn is raised; held is tested first in
    // case the object is gone by then.
    card->OnEffectStop().AddListener(this, [this, held] {
        if (held && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(held.get(), 0);
        OnDespawn();
    });
    card->Play();
}

void KindOfKindEffectControl::OnDespawn() {
    _OnEffectDespawn.Invoke();
    // The card may serve again from the pool, and listeners left on it would report a later
    // showing here as well.
    if (_effect) {
        _effect->OnEffectStop().RemoveAllListeners();
        _effect->OnSkip().RemoveAllListeners();
    }
}

// ---- KindOfKindHitPlayer ----

void KindOfKindHitPlayer::Play(Response response) {
    if (!response) return;
    if (!IsKindOfKindId(response->KindOfKindResult.KindID)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(HitRoutine(std::move(response)));
}

platform::Routine KindOfKindHitPlayer::HitRoutine(Response response) {
    _OnPlay.Invoke(response);
    counter_.Reset();
    const int32_t reels =
        SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelCount()) : 0;
    for (auto* symbol : SchemeSteps::WindowSymbols()) {
        if (!symbol) continue;
        Effect* e = SchemeSteps::SpawnAt(symbol->HitEffectName(), symbol, _effectRoot.get());
        if (!e) continue;
        SchemeSteps::SetEffectInt(e, "WinCount", reels);
        // Listeners from an earlier use go before counter_ takes the effect on, and counting comes
        // before playing.
        e->OnStop().RemoveAllListeners();
        counter_.Count(*e, this);
        SchemeSteps::PlayEffect(e, _effectDelayTime, 0);
    }
    _OnHitAudio.Invoke();
    co_await counter_.Wait("KindOfKindHitPlayer");
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
