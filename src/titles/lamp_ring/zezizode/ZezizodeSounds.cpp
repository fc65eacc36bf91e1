/*
 * Plays a title's music as start clip, loop and end clip, chooses between small and big win
 * sounds, and makes a picture flicker. The music is one coroutine that polls isEnding, so callers
 * only set that flag. The win sounds share no state with it and go by the score, the bet in play
 * and BetGate.
 */
#include "titles/lamp_ring/zezizode/ZezizodeSounds.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/math/Noise.h"
#include "platform/ui/Image.h"
#include "titles/lamp_ring/WildReelColumns.h"

namespace SlotModule {

namespace {

constexpr float kZezizodeNoiseSpan = 150.0f;

}  // namespace

// ---- Zezizode_BackgroundMusic ----

void Zezizode_BackgroundMusic::Start() {
    StartCoroutine(Music());
}

void Zezizode_BackgroundMusic::PlayClip(const std::shared_ptr<platform::AudioClip>& clip) {
    if (!_AudioManager) return;
    _AudioManager->setClip(clip);
    _AudioManager->Play();
}

platform::Routine Zezizode_BackgroundMusic::Music() {
    isEnding = false;
    if (_AudioManager) _AudioManager->setLoop(false);
    PlayClip(_StartClip);
    const float length = _StartClip ? _StartClip->length() : 0;
    float sum = 0;
    while (sum < length) {
        co_await platform::NextFrame{};
        sum += platform::Time::deltaTime();
    }
    if (_AudioManager) _AudioManager->setLoop(true);
    // An end asked for during the start clip takes effect here: the loop clip starts, then begins
    // to fade at once.
    PlayClip(_LoopClip);
    while (!isEnding) co_await platform::NextFrame{};
    co_await End();
}

platform::Routine Zezizode_BackgroundMusic::End() {
    while (_AudioManager && _AudioManager->volume() > 0) {
        _AudioManager->setVolume(_AudioManager->volume() - platform::Time::deltaTime());
        co_await platform::NextFrame{};
    }
    if (!_AudioManager) co_return;
    _AudioManager->setLoop(false);
    // The fade left the volume at 0, so without this the end clip would be silent.
    _AudioManager->setVolume(1);
    PlayClip(_EndClip);
}

// ---- Zezizode_WinAudio ----

double Zezizode_WinAudio::Multiple(double score) {
    const auto response = WildReelResponseInPlay();
    const double bet = response ? response->Bet : 0;
    return bet > 0 ? score / bet : 0;
}

void Zezizode_WinAudio::PlayHitAudio(double score) {
    if (!HitAudioSource) return;
    // With a gate of 15 and a bet of 2, a score of 29 gives 14.5 and the small clip, while 30
    // gives 15 and the big one.
    HitAudioSource->setClip(Multiple(score) < BetGate ? SmallHitClip : BigHitClip);
    HitAudioSource->Play();
}

void Zezizode_WinAudio::PlayWinAudio(double score) {
    if (!WinAudioSource) return;
    WinAudioSource->setClip(Multiple(score) < BetGate ? SmallWinClip : BigWinClip);
    WinAudioSource->Play();
}

void Zezizode_WinAudio::StopHitAudio() {
    if (HitAudioSource) HitAudioSource->Stop();
}

void Zezizode_WinAudio::StopWinAudio() {
    if (WinAudioSource) WinAudioSource->Stop();
}

// ---- Zezizode_FireBlinking ----

void Zezizode_FireBlinking::Start() {
    if (!_image) _image = GetComponent<platform::Image>();
    StartCoroutine(Blink());
}

platform::Routine Zezizode_FireBlinking::Blink() {
    while (true) {
        // The noise position is drawn anew each frame, so the opacity jumps instead of drifting.
        // The clamp keeps it within the two intensities: noise 0.5 gives 0.25 + 0.5 * 0.25 = 0.375
        // by default.
        const float n = std::clamp(
            platform::PerlinNoise(random_.Range(0.0f, kZezizodeNoiseSpan), static_cast<float>(platform::Time::time())),
            0.0f, 1.0f);
        if (_image) _image->setColor({1, 1, 1, minIntensity + n * (maxIntensity - minIntensity)});
        co_await platform::NextFrame{};
    }
}

}  // namespace SlotModule
