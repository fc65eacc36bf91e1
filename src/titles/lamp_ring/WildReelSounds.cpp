/*
 * Plays the clips through coroutines where a wait is needed, while the spin player alternates its
 * two clips by a flag kept between calls; the source is tested again after a wait because it may
 * be gone by then.
 */
#include "titles/lamp_ring/WildReelSounds.h"

#include "platform/audio/AudioSource.h"

namespace {

constexpr int kWildReelSoundsRounds = 4;
constexpr float kWildReelSoundsRepeat = 2.0f;

}  // namespace

void ChangeReelAudio::Play() {
    StartCoroutine(PlayRoutine());
}

platform::Routine ChangeReelAudio::PlayRoutine() {
    if (!_audio || _audioClip.empty()) co_return;
    // Three clips give 4 * 3 = 12 plays, each followed by `delay` seconds, and the closing clip
    // makes 13.
    for (int round = 0; round < kWildReelSoundsRounds; ++round) {
        for (const auto& clip : _audioClip) {
            if (_audio) _audio->PlayOneShot(clip);
            co_await platform::WaitForSeconds{delay};
        }
    }
    if (_audio) _audio->PlayOneShot(_audioClip.front());
}

void PlayEffectAudio::PlayAudio(int32_t index) {
    if (!_audio || index < 1 || static_cast<size_t>(index) > _audionClip.size()) return;
    StartCoroutine(PlayRoutine(_audionClip[static_cast<size_t>(index - 1)]));
}

platform::Routine PlayEffectAudio::PlayRoutine(std::shared_ptr<platform::AudioClip> clip) {
    _audio->PlayOneShot(clip);
    // Real time, so a paused or slowed game clock does not delay the repeat.
    co_await platform::WaitForSecondsRealtime{kWildReelSoundsRepeat};
    if (_audio) _audio->PlayOneShot(clip);
}

void SpinAudioPlayer::PlaySpinAudio() {
    if (!_audio || _audionClip.size() < 2) return;
    _audio->PlayOneShot(_audionClip[audioindex ? 1 : 0]);
    audioindex = !audioindex;
}
