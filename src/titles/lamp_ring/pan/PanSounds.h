// The Pan title's sounds, beside the framework's reels and pay presentation:
//   Pan_ReelListenAudioController  one call per stopping reel (reels turned wild as a whole are not
//                                  listened): the reel's own "still whole" call while the line from the
//                                  left holds, counting wilds, else the "broken" call; a longer pause
//                                  between the stops while it runs
//   Pan_FeatureGameAudioController a sound event a set number of times at a set interval
// Every wait ends: the first listened reel's stop is waited for at most _StopWaitLimit seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform
class SpinPlayer;
class SlotModule_Reel;

namespace SlotModule {

class Pan_ReelListenAudioController : public platform::Component {
  public:
    using Clip = std::shared_ptr<platform::AudioClip>;
    float _StopSpinDuration = 0;
    float _RecordDuration = 0;
    platform::Ref<SpinPlayer> _spinPlayer;
    std::vector<Clip> _reelWinClip;
    Clip _reelLoseClip;
    Clip _reelSkipClip;
    platform::Ref<platform::AudioSource> _reelSource;
    Event<> _OnPlay, _OnStart, _OnStop;
    std::vector<platform::Ref<SlotModule_Reel>> reels;
    SlotModule_SymbolRank rank = SlotModule_SymbolRank::WildAll;
    float _StopWaitLimit = 30.0f;

    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    void StopSpinSetDuration();
    void StopSpinResetDuration();
    // The clip of each listened reel, by the reels' first window symbols: a win clip index, or -1 for the
    // broken line.
    static std::vector<int32_t> Calls(const std::vector<SlotModule_SymbolRank>& firstSymbols, bool allKind);

  private:
    platform::Routine Listen(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Coroutine routine_;
};

class Pan_FeatureGameAudioController : public platform::Component {
  public:
    int32_t _audioTime = 0;
    float _audioPlayDuration = 0;
    Event<> _OnPlay;

    void Play();

  private:
    platform::Routine PlayRoutine();
};

}  // namespace SlotModule
