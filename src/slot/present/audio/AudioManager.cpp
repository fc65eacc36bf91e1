/*
 * Plays, loops, fades and stops the clips of a slot scene's sound tables. A call finds its entry
 * by key, name, number or position and acts on that entry's source, either with a one-shot or by
 * putting the clip on the source and looping it. Delays, fades, random chains and end calls run as
 * coroutines. Those that work by key search their table after the wait, so they act on the table
 * as it then is. OnDisable ends them all and resets the fade handle and the set of running chains.
 */
#include "slot/present/audio/AudioManager.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace SlotModule {

std::string GameAudioListName(GameAudioList type) {
    // The names must stand in the order of the enum's values, as the value is the index: BigWin is
    // 10 and so the eleventh name. A new member needs its name here too, or FindGame can't match
    // it.
    static const char* const kAudioManagerNames[] = {"SpinReel", "ListenReel", "Jackpot4",    "Jackpot5",
                                                     "LinePay",  "FeaturePay", "FeatureGame", "GigaWin",
                                                     "MegaWin",  "SuperWin",   "BigWin",      "Jackpot3"};
    const auto i = static_cast<int32_t>(type);
    if (i < 0 || i >= static_cast<int32_t>(std::size(kAudioManagerNames))) return {};
    return kAudioManagerNames[i];
}

// ---- lookups and the two ways of playing ----

CustomizedAudio* AudioManager::FindCustomized(const std::string& key) {
    // The pointer returned leads into the vector, so it must not be kept across a wait or a change
    // of the table.
    auto it = std::find_if(_CustomizedAudios.begin(), _CustomizedAudios.end(),
                           [&key](const CustomizedAudio& a) { return a.Key == key; });
    return it == _CustomizedAudios.end() ? nullptr : &*it;
}

// The table is a parameter because the random sets and the ordered sets share this entry type but
// are kept apart; the same key may stand in both.
CustomizedArrayAudio* AudioManager::FindArray(std::vector<CustomizedArrayAudio>& table, const std::string& key) {
    auto it = std::find_if(table.begin(), table.end(), [&key](const CustomizedArrayAudio& a) { return a.Key == key; });
    return it == table.end() ? nullptr : &*it;
}

GameAudio* AudioManager::FindGame(const std::string& type) {
    auto it = std::find_if(_GameAudio.begin(), _GameAudio.end(),
                           [&type](const GameAudio& a) { return GameAudioListName(a.AudioType) == type; });
    return it == _GameAudio.end() ? nullptr : &*it;
}

// An entry with no source or no clip is silently skipped, so callers need not check either.
void AudioManager::PlayOnce(const AudioSourceRef& source, const AudioClipRef& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

void AudioManager::StopSource(const AudioSourceRef& source) {
    if (source) source->Stop();
}

// ---- game sounds ----

void AudioManager::Play(const std::string& type) {
    if (GameAudio* a = FindGame(type)) {
        // Stopping first makes a repeated game sound start afresh instead of sounding over itself.
        // It also cuts off other entries that share the source, and it happens even when this
        // entry has no clip.
        StopSource(a->AudioSource);
        PlayOnce(a->AudioSource, a->AudioClip);
    }
}

void AudioManager::PlayClip(const std::string& type) {
    if (GameAudio* a = FindGame(type)) StopSource(a->AudioSource);
}

void AudioManager::Stop(const std::string& type) {
    if (GameAudio* a = FindGame(type)) StopSource(a->AudioSource);
}

// ---- keyed single clips ----

void AudioManager::PlayCustomizedAudio(const std::string& key) {
    // There is no stop before the one-shot, so quick repeats of a key overlap.
    if (CustomizedAudio* a = FindCustomized(key)) PlayOnce(a->AudioSource, a->AudioClip);
}

void AudioManager::StopCustomizedAudio(const std::string& key) {
    if (CustomizedAudio* a = FindCustomized(key)) StopSource(a->AudioSource);
}

void AudioManager::DelayPlayCustomizedAudio(const std::string& key) {
    StartCoroutine(Delayed(key, false));
}

void AudioManager::DelayPlayLoopCustomizedAudio(const std::string& key) {
    StartCoroutine(Delayed(key, true));
}

// The key is taken by value because the coroutine outlives the call, and the caller's string may
// be gone when the wait ends. The coroutine's handle is not kept, so a stop call for the key
// during the wait doesn't cancel the play to come.
platform::Routine AudioManager::Delayed(std::string key, bool loop) {
    co_await platform::WaitForSeconds{_delayTime};
    if (loop) {
        PlayLoopCustomizedAudio(key);
    } else {
        PlayCustomizedAudio(key);
    }
}

void AudioManager::PlayLoopCustomizedAudio(const std::string& key) {
    CustomizedAudio* a = FindCustomized(key);
    if (!a || !a->AudioSource) return;
    // A loop needs the clip on the source itself, unlike a one-shot. Both settings stay there
    // until StopLoopCustomizedAudio takes them off; StopCustomizedAudio only stops the sound.
    a->AudioSource->setLoop(true);
    a->AudioSource->setClip(a->AudioClip);
    // Stop followed by Play starts the loop from its beginning even if it was already running.
    // CheckPlayLoopCustomizedAudio is the call that leaves a running loop alone.
    a->AudioSource->Stop();
    a->AudioSource->Play();
}

void AudioManager::CheckPlayLoopCustomizedAudio(const std::string& key) {
    CustomizedAudio* a = FindCustomized(key);
    if (!a) return;
    const auto& source = a->AudioSource;
    // Clips are compared by name, so another clip object of the same name counts as the one
    // already playing. A paused or stopped source falls through and the loop is started anew.
    if (source && source->isPlaying() && source->clip() && a->AudioClip &&
        source->clip()->name() == a->AudioClip->name())
        return;
    PlayLoopCustomizedAudio(key);
}

void AudioManager::StopLoopCustomizedAudio(const std::string& key) {
    CustomizedAudio* a = FindCustomized(key);
    if (!a || !a->AudioSource) return;
    a->AudioSource->setLoop(false);
    a->AudioSource->setClip(nullptr);
    a->AudioSource->Stop();
}

void AudioManager::PauseCustomizedAudio(const std::string& key) {
    if (CustomizedAudio* a = FindCustomized(key); a && a->AudioSource) a->AudioSource->Pause();
}

void AudioManager::UnPauseCustomizedAudio(const std::string& key) {
    if (CustomizedAudio* a = FindCustomized(key); a && a->AudioSource) a->AudioSource->UnPause();
}

// ---- fades ----

void AudioManager::StopFade() {
    // A fade that is cut short leaves its source at the volume it had reached.
    if (fade_.isRunning()) StopCoroutine(fade_);
    fade_ = {};
}

void AudioManager::FadeInPauseCustomizedAudio(const std::string& key) {
    // The running fade ends before the lookup, so even a key that is not found stops it.
    StopFade();
    CustomizedAudio* a = FindCustomized(key);
    if (!a || !a->AudioSource) return;
    auto& source = a->AudioSource;
    // The clip is set only when it differs, so that a source paused on this very clip can go on
    // from its place.
    if (!source->clip() || source->clip() != a->AudioClip) source->setClip(a->AudioClip);
    if (!source->isPlaying()) {
        // Only a source that is not playing begins from silence. One caught amid a fade-out keeps
        // its volume and rises from there, for example from 0.4 to 0.5 at the first step.
        source->setVolume(0);
        // a paused source goes on from where it was
        if (source->isPaused()) {
            source->UnPause();
        } else {
            source->Play();
        }
    }
    fade_ = StartCoroutine(FadeIn(source));
}

// Raises the volume by _fadeValue after each _fadeTime, and sets it to exactly 1 once it has
// reached 0.9. With the default 0.1 for both, a rise from 0 takes about ten steps, or one second.
platform::Routine AudioManager::FadeIn(AudioSourceRef source) {
    if (source) source->UnPause();
    while (source) {
        co_await platform::WaitForSeconds{_fadeTime};
        // The source is tested again after the wait, before it is used.
        if (!source) break;
        if (source->volume() < 0.9f) {
            source->setVolume(source->volume() + _fadeValue);
        } else {
            source->setVolume(1);
            break;
        }
    }
    fade_ = {};
}

void AudioManager::FadeOutAndPauseCustomizedAudio(const std::string& key) {
    StopFade();
    CustomizedAudio* a = FindCustomized(key);
    if (!a || !a->AudioSource) return;
    fade_ = StartCoroutine(FadeOut(a->AudioSource));
}

// The mirror of FadeIn: the volume falls by _fadeValue per step until it is at most 0.1, and the
// next step sets it to 0.
platform::Routine AudioManager::FadeOut(AudioSourceRef source) {
    while (source) {
        co_await platform::WaitForSeconds{_fadeTime};
        if (!source) break;
        if (source->volume() > 0.1f) {
            source->setVolume(source->volume() - _fadeValue);
        } else {
            source->setVolume(0);
            // Pausing keeps the place in the clip for a later FadeInPauseCustomizedAudio. The
            // volume stays at 0, so UnPauseCustomizedAudio alone would go on in silence.
            source->Pause();
            break;
        }
    }
    fade_ = {};
}

// ---- keyed sets ----

void AudioManager::PlayRandomCustomizedAudio(const std::string& key) {
    CustomizedArrayAudio* a = FindArray(_CustomizedRamdonAudios, key);
    if (!a || a->AudioClip.empty()) return;
    // The pick relies on Range leaving out its upper bound: three clips give 0, 1 or 2. The empty
    // set was turned away above, as it has no valid index.
    const int32_t pick = platform::Random::Range(0, static_cast<int32_t>(a->AudioClip.size()));
    PlayOnce(a->AudioSource, a->AudioClip[static_cast<size_t>(pick)]);
}

void AudioManager::StopRandomCustomizedAudio(const std::string& key) {
    if (CustomizedArrayAudio* a = FindArray(_CustomizedRamdonAudios, key)) StopSource(a->AudioSource);
}

void AudioManager::PlayRandomCustomizedLoopAudio(const std::string& key) {
    // one chain per key: a second call while it runs would stack a chain that nothing ends
    if (!randomLoops_.insert(key).second) return;
    // The key is in the set before the chain starts, so a chain that ends at once, as for an
    // unknown key, takes it out again and a later call can try anew.
    StartCoroutine(RandomLoop(key));
}

platform::Routine AudioManager::RandomLoop(std::string key) {
    while (true) {
        auto it = std::find_if(_RandomLoopAudios.begin(), _RandomLoopAudios.end(),
                               [&key](const RandomLoopAudio& a) { return a.Key == key; });
        if (it == _RandomLoopAudios.end()) break;
        const float wait = it->RandomTime;
        co_await platform::WaitForSeconds{wait};
        // The entry is searched for again because the table may have changed during the wait,
        // which would leave the old iterator invalid. An entry that has gone ends the chain.
        it = std::find_if(_RandomLoopAudios.begin(), _RandomLoopAudios.end(),
                          [&key](const RandomLoopAudio& a) { return a.Key == key; });
        if (it == _RandomLoopAudios.end()) break;
        if (!it->AudioClip.empty()) {
            const int32_t pick = platform::Random::Range(0, static_cast<int32_t>(it->AudioClip.size()));
            PlayOnce(it->AudioSource, it->AudioClip[static_cast<size_t>(pick)]);
        } else if (wait <= 0) {
            break;  // nothing to play and no wait between: the loop would spin within one frame
        }
        // Without a wait time the chain gives up the rest of the frame here, so it plays at most
        // one clip per frame.
        if (wait <= 0) co_await platform::NextFrame{};
    }
    randomLoops_.erase(key);
}

void AudioManager::PlayOrderCustomizedAudio(const std::string& key) {
    CustomizedArrayAudio* a = FindArray(_CustomizedOrderAudios, key);
    if (!a || a->AudioClip.empty()) return;
    // The count is public scene data and the set may have shrunk, so a value outside the set
    // starts again at the first clip.
    if (a->OrderCount < 0 || static_cast<size_t>(a->OrderCount) >= a->AudioClip.size()) a->OrderCount = 0;
    PlayOnce(a->AudioSource, a->AudioClip[static_cast<size_t>(a->OrderCount)]);
    // Moves on to the next clip and wraps after the last: with three clips the calls play 0, 1, 2
    // and then 0 again. The count advances even when the entry has no source to play on.
    a->OrderCount = static_cast<size_t>(a->OrderCount) + 1 >= a->AudioClip.size() ? 0 : a->OrderCount + 1;
}

void AudioManager::StopOrderCustomizedAudio(const std::string& key) {
    if (CustomizedArrayAudio* a = FindArray(_CustomizedOrderAudios, key)) StopSource(a->AudioSource);
}

// Each call loops one clip and readies the next for the following call; the loop itself doesn't
// move through the set. It shares OrderCount with PlayOrderCustomizedAudio, so calls to either
// advance the same cycle. Without a source it returns early and the count stays.
void AudioManager::PlayOrderLoopCustomizedAudio(const std::string& key) {
    CustomizedArrayAudio* a = FindArray(_CustomizedOrderAudios, key);
    if (!a || a->AudioClip.empty() || !a->AudioSource) return;
    if (a->OrderCount < 0 || static_cast<size_t>(a->OrderCount) >= a->AudioClip.size()) a->OrderCount = 0;
    a->AudioSource->setLoop(true);
    a->AudioSource->setClip(a->AudioClip[static_cast<size_t>(a->OrderCount)]);
    a->AudioSource->Stop();
    a->AudioSource->Play();
    a->OrderCount = static_cast<size_t>(a->OrderCount) + 1 >= a->AudioClip.size() ? 0 : a->OrderCount + 1;
}

void AudioManager::StopOrderLoopCustomizedAudio(const std::string& key) {
    CustomizedArrayAudio* a = FindArray(_CustomizedOrderAudios, key);
    if (!a || !a->AudioSource) return;
    a->AudioSource->setLoop(false);
    a->AudioSource->setClip(nullptr);
    a->AudioSource->Stop();
}

void AudioManager::PlayAudioCallBack(const std::string& _Key) {
    auto it = std::find_if(_CustomizedCallBackAudios.begin(), _CustomizedCallBackAudios.end(),
                           [&_Key](const CustomizedCallBackAudio& a) { return a.Key == _Key; });
    if (it == _CustomizedCallBackAudios.end()) return;
    // The end is timed by the clip's length and not read from the source, so stopping the source
    // doesn't hold the event back. An entry without a clip waits 0 seconds and still raises it.
    StartCoroutine(CallBack(it->AudioClip ? it->AudioClip->length() : 0.0f, _Key));
    PlayOnce(it->AudioSource, it->AudioClip);
}

platform::Routine AudioManager::CallBack(float seconds, std::string key) {
    co_await platform::WaitForSeconds{seconds};
    auto it = std::find_if(_CustomizedCallBackAudios.begin(), _CustomizedCallBackAudios.end(),
                           [&key](const CustomizedCallBackAudio& a) { return a.Key == key; });
    if (it != _CustomizedCallBackAudios.end()) it->Invoke.Invoke();
}

// ---- by rank, count, reel, line and feature ----

void AudioManager::PlayHintAudio(int32_t count, SlotModule_SymbolRank rank) {
    auto it = std::find_if(_EachScatterHintAudio.begin(), _EachScatterHintAudio.end(),
                           [rank](const HintAudioList& a) { return a.rank == rank; });
    // The number counts from 0: in a list of three, 2 plays the last clip and 3 plays nothing.
    if (it == _EachScatterHintAudio.end() || count < 0 || static_cast<size_t>(count) >= it->hitaudio.size()) return;
    const HintAudio& hint = it->hitaudio[static_cast<size_t>(count)];
    StopSource(hint.AudioSource);
    PlayOnce(hint.AudioSource, hint.Hint);
}

void AudioManager::PlayRankCountAudio(int32_t count, SlotModule_SymbolRank rank) {
    // Rank and count must both match exactly. With entries for 3 and 4 of a rank, a count of 5
    // plays nothing.
    auto it = std::find_if(_RankCountAudios.begin(), _RankCountAudios.end(),
                           [&](const RankCountAudio& a) { return a.Rank == rank && a.Count == count; });
    if (it != _RankCountAudios.end()) PlayOnce(it->Audio.AudioSource, it->Audio.Hint);
}

void AudioManager::PlayRankAudio(SlotModule_SymbolRank rank) {
    auto it =
        std::find_if(_RankAudios.begin(), _RankAudios.end(), [rank](const RankAudio& a) { return a.Rank == rank; });
    if (it != _RankAudios.end()) PlayOnce(it->AudioSource, it->AudioClip);
}

void AudioManager::PlayLineCountAudio(int32_t count) {
    auto it = std::find_if(_LineCountAudios.begin(), _LineCountAudios.end(),
                           [count](const LineCountAudio& a) { return a.Count == count; });
    if (it != _LineCountAudios.end()) PlayOnce(it->Audio.AudioSource, it->Audio.Hint);
}

// The member pointer picks which of the reel's three clips to play. They share the reel's one
// source, so a stop or skip sound cuts off that reel's listening sound. If the chosen clip is
// missing, the source is still stopped.
void AudioManager::PlayReel(int32_t Index, AudioClipRef ReelAudio::*clip) {
    if (Index < 0 || static_cast<size_t>(Index) >= _EachReelAudio.size()) return;
    const ReelAudio& a = _EachReelAudio[static_cast<size_t>(Index)];
    StopSource(a.AudioSource);
    PlayOnce(a.AudioSource, a.*clip);
}

void AudioManager::PlayReelStopAudio(int32_t Index) {
    PlayReel(Index, &ReelAudio::ReelStop);
}

void AudioManager::PlayReelSkipAudio(int32_t Index) {
    PlayReel(Index, &ReelAudio::ReelSkip);
}

void AudioManager::PlayReelListenAudio(int32_t Index) {
    PlayReel(Index, &ReelAudio::ReelListen);
}

void AudioManager::PlayLineAudio(int32_t Index) {
    // Index is the position in the table, counted from 0.
    if (Index < 0 || static_cast<size_t>(Index) >= _LineHintAudio.size()) return;
    const LineAudio& a = _LineHintAudio[static_cast<size_t>(Index)];
    StopSource(a.AudioSource);
    PlayOnce(a.AudioSource, a.AudioClip);
}

void AudioManager::PlayFeatureGameTransAudio(int32_t CheckID) {
    // Features are matched by their id, so the order of this table matters only when an id is
    // repeated.
    auto it = std::find_if(_FeatureGameTransAudio.begin(), _FeatureGameTransAudio.end(),
                           [CheckID](const FeatureGameTransAudio& a) { return a.FeatureID == CheckID; });
    if (it == _FeatureGameTransAudio.end()) return;
    StopSource(it->AudioSource);
    PlayOnce(it->AudioSource, it->AudioClip);
}

void AudioManager::EnableReelAudio(bool isOn) {
    for (auto& a : _EachReelAudio)
        if (a.AudioSource) a.AudioSource->setEnabled(isOn);
}

void AudioManager::OnDisable() {
    // the random loops (and the fade) run until the manager is disabled
    StopAllCoroutines();
    fade_ = {};
    // Chains that were stopped from outside never reach their own erase. Keys left here would make
    // PlayRandomCustomizedLoopAudio refuse them once the manager is enabled again.
    randomLoops_.clear();
}

}  // namespace SlotModule
