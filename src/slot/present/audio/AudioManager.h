// SlotModule::AudioManager: the sound table of a slot scene. The players raise their events and scene
// data binds each to one of the operations below with its key; every lookup takes the first entry of its
// table that matches (keys exact and case-sensitive) and does nothing when none does.
//
//   reel stops:   PlayReelStopAudio / PlayReelSkipAudio / PlayReelListenAudio(order index)
//   hints:        PlayHintAudio(hint number, rank): the number picks the clip, so successive scatters
//                 climb through the rank's list; a number past the list plays nothing
//   game sounds:  Play("BigWin"), Stop("SpinReel"), ... by the GameAudioList member's name
//   keyed sets:   one clip, a random pick, an ordered cycle, a loop, fades, a sound with an end call
//
// "Play once" is a one-shot on the entry's source (several may sound together), "stop" ends everything on
// the source. One fade runs at a time for the whole manager. A random loop runs one chain per key: a call
// while that key's chain runs starts no second one.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/present/CustomizedArrayAudio.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace SlotModule {

using AudioClipRef = std::shared_ptr<platform::AudioClip>;
using AudioSourceRef = platform::Ref<platform::AudioSource>;

enum class GameAudioList : int32_t {
    SpinReel = 0,
    ListenReel = 1,
    Jackpot4 = 2,
    Jackpot5 = 3,
    LinePay = 4,
    FeaturePay = 5,
    FeatureGame = 6,
    GigaWin = 7,
    MegaWin = 8,
    SuperWin = 9,
    BigWin = 10,
    Jackpot3 = 11,
};
// The member's name ("BigWin"); empty for a value outside the list.
std::string GameAudioListName(GameAudioList type);

struct ReelAudio {
    AudioClipRef ReelStop;
    AudioClipRef ReelSkip;
    AudioClipRef ReelListen;
    AudioSourceRef AudioSource;
};
struct HintAudio {
    AudioClipRef Hint;
    AudioSourceRef AudioSource;
};
struct HintAudioList {
    SlotModule_SymbolRank rank{};
    std::vector<HintAudio> hitaudio;  // one per hint number
};
struct GameAudio {
    GameAudioList AudioType = GameAudioList::SpinReel;
    AudioClipRef AudioClip;
    AudioSourceRef AudioSource;
};
struct LineAudio {
    AudioClipRef AudioClip;
    AudioSourceRef AudioSource;
};
struct FeatureGameTransAudio {
    int32_t FeatureID = 0;
    AudioClipRef AudioClip;
    AudioSourceRef AudioSource;
};
struct RankCountAudio {
    SlotModule_SymbolRank Rank{};
    int32_t Count = 0;
    HintAudio Audio;
};
struct RankAudio {
    SlotModule_SymbolRank Rank{};
    AudioClipRef AudioClip;
    AudioSourceRef AudioSource;
};
struct LineCountAudio {
    int32_t Count = 0;
    HintAudio Audio;
};
struct CustomizedAudio {
    std::string Key;
    AudioClipRef AudioClip;
    AudioSourceRef AudioSource;
};
struct CustomizedCallBackAudio {
    std::string Key;
    AudioClipRef AudioClip;
    AudioSourceRef AudioSource;
    Event<> Invoke;
};
struct RandomLoopAudio {
    std::string Key;
    float RandomTime = 0;
    AudioSourceRef AudioSource;
    std::vector<AudioClipRef> AudioClip;
};

class AudioManager : public platform::Component {
  public:
    // ---- scene data ----
    float _delayTime = 0;
    float _fadeTime = 0.1f;
    float _fadeValue = 0.1f;
    std::vector<GameAudio> _GameAudio;
    std::vector<ReelAudio> _EachReelAudio;
    std::vector<HintAudioList> _EachScatterHintAudio;
    std::vector<LineAudio> _LineHintAudio;
    std::vector<FeatureGameTransAudio> _FeatureGameTransAudio;
    std::vector<RankCountAudio> _RankCountAudios;
    std::vector<RankAudio> _RankAudios;
    std::vector<LineCountAudio> _LineCountAudios;
    std::vector<CustomizedAudio> _CustomizedAudios;
    std::vector<CustomizedArrayAudio> _CustomizedRamdonAudios;
    std::vector<RandomLoopAudio> _RandomLoopAudios;
    std::vector<CustomizedCallBackAudio> _CustomizedCallBackAudios;
    std::vector<CustomizedArrayAudio> _CustomizedOrderAudios;

    void DelayTime(float v) { _delayTime = v; }

    // ---- game sounds ----
    void Play(const std::string& type);
    void PlayClip(const std::string& type);
    void Stop(const std::string& type);

    // ---- keyed single clips ----
    void PlayCustomizedAudio(const std::string& key);
    void StopCustomizedAudio(const std::string& key);
    void DelayPlayCustomizedAudio(const std::string& key);
    void PlayLoopCustomizedAudio(const std::string& key);
    void DelayPlayLoopCustomizedAudio(const std::string& key);
    void CheckPlayLoopCustomizedAudio(const std::string& key);
    void StopLoopCustomizedAudio(const std::string& key);
    void PauseCustomizedAudio(const std::string& key);
    void UnPauseCustomizedAudio(const std::string& key);
    void FadeInPauseCustomizedAudio(const std::string& key);
    void FadeOutAndPauseCustomizedAudio(const std::string& key);

    // ---- keyed sets ----
    void PlayRandomCustomizedAudio(const std::string& key);
    void StopRandomCustomizedAudio(const std::string& key);
    void PlayRandomCustomizedLoopAudio(const std::string& key);
    void PlayOrderCustomizedAudio(const std::string& key);
    void StopOrderCustomizedAudio(const std::string& key);
    void PlayOrderLoopCustomizedAudio(const std::string& key);
    void StopOrderLoopCustomizedAudio(const std::string& key);
    void PlayAudioCallBack(const std::string& _Key);

    // ---- by rank, count, reel, line and feature ----
    void PlayHintAudio(int32_t count, SlotModule_SymbolRank rank);
    void PlayRankCountAudio(int32_t count, SlotModule_SymbolRank rank);
    void PlayRankAudio(SlotModule_SymbolRank rank);
    void PlayLineCountAudio(int32_t count);
    void PlayReelStopAudio(int32_t Index);
    void PlayReelSkipAudio(int32_t Index);
    void PlayReelListenAudio(int32_t Index);
    void PlayLineAudio(int32_t Index);
    void PlayFeatureGameTransAudio(int32_t CheckID);
    void EnableReelAudio(bool isOn);

    bool IsFading() const { return fade_.isRunning(); }
    bool IsRandomLoopRunning(const std::string& key) const { return randomLoops_.count(key) > 0; }

  protected:
    void OnDisable() override;

  private:
    CustomizedAudio* FindCustomized(const std::string& key);
    static CustomizedArrayAudio* FindArray(std::vector<CustomizedArrayAudio>& table, const std::string& key);
    GameAudio* FindGame(const std::string& type);
    static void PlayOnce(const AudioSourceRef& source, const AudioClipRef& clip);
    static void StopSource(const AudioSourceRef& source);
    // Stops the reel's source and plays one of its clips once.
    void PlayReel(int32_t Index, AudioClipRef ReelAudio::*clip);
    void StopFade();
    platform::Routine Delayed(std::string key, bool loop);
    platform::Routine FadeIn(AudioSourceRef source);
    platform::Routine FadeOut(AudioSourceRef source);
    platform::Routine RandomLoop(std::string key);
    platform::Routine CallBack(float seconds, std::string key);

    platform::Coroutine fade_;
    std::set<std::string> randomLoops_;  // keys whose random-loop chain runs
};

}  // namespace SlotModule
