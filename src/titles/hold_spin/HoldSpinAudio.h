// The hold-and-spin titles' own looping tracks, addressed by key and switched by fading (one step per
// frame), and ZORadav's listen-sound chooser, which picks a reel's anticipation sound by the number of
// counted symbols already landed on the reels before it.
//
// A fade-out whose speed is 0 or less could never reach silence: it pauses the track at once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

// Fades looping tracks in and out by key, and picks a reel's listen sound from the symbols already
// landed. Each track entry ties a key to its source and the volume a fade-in climbs to. The player
// holds one fade-in and one fade-out routine, shared by all its keys, and both move the source's
// volume frame by frame. The chooser is separate from the fades: it reads the machine's reels and
// raises events with the reel index.
struct HoldSpinCustomizedAudio {
    std::string Key;
    std::shared_ptr<platform::AudioClip> AudioClip;
    platform::Ref<platform::AudioSource> AudioSource;
    float MaxVolume = 0;
};
using DizaraDuziCustomizedAudio = HoldSpinCustomizedAudio;
using ZizurUzurCustomizedAudio = HoldSpinCustomizedAudio;

class HoldSpinAudioPlayer : public platform::Component {
  public:
    float _PauseWaitForSec = 0;
    float _DecreaseSpeed = 0;
    float _IncreaseSpeed = 0;
    std::vector<HoldSpinCustomizedAudio> _CustomizedAudios;

    void StartCustomizedAudio(const std::string& key) {
        // One fade-in runs at a time: a new key replaces the running one, whose track stays at the
        // volume it had reached.
        if (fadeIn_.isRunning()) StopCoroutine(fadeIn_);
        fadeIn_ = StartCoroutine(FadeIn(key));
    }
    void PauseCustomizedAudio(const std::string& key) {
        // While a fade-out runs, its wait included, further requests are dropped, even for another
        // key.
        if (fadeOut_.isRunning()) return;
        fadeOut_ = StartCoroutine(FadeOut(key));
    }
    // Silences and pauses within the call, without the wait or the fade; an unknown key does
    // nothing.
    void QuickPauseCustomizedAudio(const std::string& key) {
        auto* a = Find(key);
        if (!a || !a->AudioSource) return;
        a->AudioSource->setVolume(0);
        a->AudioSource->Pause();
    }
    // Stops the fade where it stands: the volume keeps its current value and the track is not
    // paused.
    void StopPauseRoutine() {
        if (fadeOut_.isRunning()) StopCoroutine(fadeOut_);
        fadeOut_ = {};
    }
    bool FadingOut() const { return fadeOut_.isRunning(); }

  private:
    HoldSpinCustomizedAudio* Find(const std::string& key) {
        for (auto& a : _CustomizedAudios)
            if (a.Key == key) return &a;
        return nullptr;
    }
    platform::Routine FadeIn(std::string key) {
        auto* a = Find(key);
        if (!a || !a->AudioSource) co_return;
        // A copy of the reference, so the loop does not depend on the list entry after a
        // suspension; it is tested again each frame in case the source is gone.
        platform::Ref<platform::AudioSource> source = a->AudioSource;
        const float max = a->MaxVolume;
        source->UnPause();
        while (source) {
            const float v = source->volume();
            if (v >= max) co_return;
            // The last 0.2 is taken in one step: with a maximum of 1, a volume of 0.85 goes
            // straight to 1, and the next frame's check ends the routine.
            source->setVolume(v >= max - 0.2f ? max : v + _IncreaseSpeed);
            co_await platform::NextFrame{};
        }
    }
    platform::Routine FadeOut(std::string key) {
        auto* a = Find(key);
        if (!a || !a->AudioSource) co_return;
        platform::Ref<platform::AudioSource> source = a->AudioSource;
        const float until = platform::Time::time() + _PauseWaitForSec;
        while (platform::Time::time() < until) co_await platform::NextFrame{};
        if (!source) co_return;
        if (_DecreaseSpeed <= 0) source->setVolume(0);  // no speed: silence at once
        while (source && source->volume() > 0) {
            source->setVolume(source->volume() - _DecreaseSpeed);
            co_await platform::NextFrame{};
        }
        if (source) source->Pause();
    }
    platform::Coroutine fadeIn_, fadeOut_;
};
class ZORadav_AudioPlayer : public HoldSpinAudioPlayer {};
class ZiriroDoror_AudioPlayer : public HoldSpinAudioPlayer {};

struct HoldSpinListenIndexAndInvoke {
    int32_t Index = 0;
    IntEvent Invoke;
};

class ZORadav_ListenReelAudioPlayer : public platform::Component {
  public:
    SlotModule_SymbolRank CheckRank{};
    std::vector<HoldSpinListenIndexAndInvoke> _indexAndInvokes;
    IntEvent _defaultEvent;

    void Play(int32_t index) {
        if (SlotsMachine::IsExist() && !SlotsMachine::Instance()->SlotModule_Reels.empty()) {
            const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
            int32_t count = 0;
            // Counts only reels before index: for index 2, two matches on reel 0 and one on reel 1
            // give 3, so the first entry with Index 3 is invoked with 2.
            for (int32_t r = 0; r < index && static_cast<size_t>(r) < reels.size(); ++r)
                if (reels[static_cast<size_t>(r)])
                    for (const auto& p : reels[static_cast<size_t>(r)]->FinalSymbols())
                        if (p.Rank == CheckRank) ++count;
            for (auto& e : _indexAndInvokes)
                if (e.Index == count) {
                    e.Invoke.Invoke(index);
                    break;
                }
        }
        // Raised on each call, whether or not an entry matched.
        _defaultEvent.Invoke(index);
    }
};

}  // namespace SlotModule
