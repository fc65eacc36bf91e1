/*
 * Play sends the caption and score out within the call and leaves the sound, the wait and the end
 * to a coroutine.
 */
#include "classic_slot/results/KindOfKindEffect.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void KindOfKindEffect::Play() {
    _OnStart.Invoke();
    skip_ = false;
    _OnText.Invoke(KeyString);
    if (Score >= 1) _OnScore.Invoke(Score);
    sceneObject()->SetActive(true);
    StartCoroutine(PlayRoutine());
}

platform::Routine KindOfKindEffect::PlayRoutine() {
    if (_StartDuration > 0) co_await platform::WaitForSeconds{_StartDuration};
    if (_AudioSource) _AudioSource->Play();
    // A clip's length wins over _TimeDuration: a 0.5 s clip holds the card 0.5 s, counted after
    // the start delay.
    const float length = _AudioSource && _AudioSource->clip() ? _AudioSource->clip()->length() : _TimeDuration;
    for (float t = 0;; t += platform::Time::deltaTime()) {
        if (skip_) {
            _OnSkip.Invoke();
            break;
        }
        if (_CanSkip && t >= length) break;
        co_await platform::NextFrame{};
    }
    auto* animator = GetComponent<platform::Animator>();
    if (animator) animator->SetTrigger("Exit");
    _CanSkip = true;
    // With an animator the routine finishes without End, so _OnStop comes only when something else
    // calls it.
    if (!animator) End();
}

void KindOfKindEffect::End() {
    if (_AudioSource) _AudioSource->Stop();
    _OnStop.Invoke();
}
