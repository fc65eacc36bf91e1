/*
 * Play and Stop only command the sound source; status and events follow in Update, which compares
 * the source's playing state with _Status.
 */
#include "foundation/effects/AudioEffect.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

void AudioEffect::Play() {
    if (_AudioSource) _AudioSource->Play();
}

void AudioEffect::Stop() {
    if (_AudioSource) _AudioSource->Stop();
}

void AudioEffect::Awake() {
    _AudioSource = GetComponent<platform::AudioSource>();
    _Status = EffectStatus::Stop;
}

void AudioEffect::Update() {
    if (_Status != EffectStatus::Play && _AudioSource && _AudioSource->isPlaying()) RaiseBegin();
    if (_Status == EffectStatus::Stop) return;
    // Asked again: a play listener may have stopped the source.
    if (!_AudioSource || !_AudioSource->isPlaying()) RaiseEnd();
}
