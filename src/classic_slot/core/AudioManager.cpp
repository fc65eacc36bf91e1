/*
 * Answers a sound request by finding one entry in the scene's tables, by kind name, position,
 * symbol or feature id, and handing its source and clip to one shared helper. Nothing is recorded
 * here about what is playing; that state lives in the sources. Entries that name the same source
 * therefore cut each other off.
 */
#include "classic_slot/core/AudioManager.h"

#include "platform/audio/AudioSource.h"

namespace {

void AudioManagerPlayOn(const platform::Ref<platform::AudioSource>& source,
                        const std::shared_ptr<platform::AudioClip>& clip) {
    if (!source) return;
    // Stopped before the clip is tested, so an entry with a source but no clip still silences what
    // that source was playing.
    source->Stop();
    if (!clip) return;
    source->setClip(clip);
    source->Play();
}

}  // namespace

const char* GameAudioListName(GameAudioList type) {
    // The enum value is the index, so the order must follow GameAudioList: Jackpot3 is 11 and
    // stands last, far from Jackpot4 at 2. A new kind needs a name here and a higher bound below.
    static constexpr const char* kNames[] = {"SpinReel", "ListenReel", "Jackpot4",    "Jackpot5",
                                             "LinePay",  "FeaturePay", "FeatureGame", "GigaWin",
                                             "MegaWin",  "SuperWin",   "BigWin",      "Jackpot3"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 12 ? kNames[i] : "";
}

const AudioManager::GameAudio* AudioManager::FindGameAudio(const std::string& type) const {
    // The first entry wins when a kind is listed twice. The returned pointer reaches into
    // _GameAudio and holds until that vector changes.
    for (const auto& entry : _GameAudio)
        if (type == GameAudioListName(entry.AudioType)) return &entry;
    return nullptr;
}

void AudioManager::Play(const std::string& type) {
    if (const auto* entry = FindGameAudio(type)) AudioManagerPlayOn(entry->AudioSource, entry->AudioClip);
}

void AudioManager::PlayClip(const std::string& type) {
    Stop(type);
}

void AudioManager::Stop(const std::string& type) {
    if (const auto* entry = FindGameAudio(type); entry && entry->AudioSource) entry->AudioSource->Stop();
}

void AudioManager::PlayHintAudio(int32_t count, SymbolRank rank) {
    for (const auto& list : _EachScatterHintAudio) {
        if (list.rank != rank) continue;
        // count is a zero-based position: with three hints, 2 plays the last and 3 plays nothing.
        // The first list of the rank settles the request, even when it is too short.
        if (count >= 0 && static_cast<size_t>(count) < list.hitaudio.size()) {
            const auto& hint = list.hitaudio[static_cast<size_t>(count)];
            AudioManagerPlayOn(hint.AudioSource, hint.Hint);
        }
        return;
    }
}

void AudioManager::PlayReelStopAudio(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _EachReelAudio.size()) return;
    const auto& entry = _EachReelAudio[static_cast<size_t>(index)];
    AudioManagerPlayOn(entry.AudioSource, entry.ReelStop);
}

// Uses the same source as the reel's stop sound, so the later of the two requests cuts the other
// off.
void AudioManager::PlayReelSkipAudio(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _EachReelAudio.size()) return;
    const auto& entry = _EachReelAudio[static_cast<size_t>(index)];
    AudioManagerPlayOn(entry.AudioSource, entry.ReelSkip);
}

void AudioManager::PlayLineAudio(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _LineHintAudio.size()) return;
    const auto& entry = _LineHintAudio[static_cast<size_t>(index)];
    AudioManagerPlayOn(entry.AudioSource, entry.AudioClip);
}

void AudioManager::PlayFeatureGameTransAudio(int32_t id) {
    for (const auto& entry : _FeatureGameTransAudio) {
        if (entry.FeatureID != id) continue;
        AudioManagerPlayOn(entry.AudioSource, entry.AudioClip);
        return;
    }
}
