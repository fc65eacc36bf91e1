// PandaReelListen: Rivad's stop sequence. Bound to the spin player's listen event, it stops the fifteen
// cell reels one after another in cell order: a listening cell (one that may still complete a scatter
// count, or an outer column when three or more columns are wholly wild) first speeds up for the
// listening time; with three or more full wild columns the first stop step stops every reel at once.
// Under the spin player's Skip every reel still starting or spinning stops in the same frame.
//
// PandaStopReel stops the cells that a feature flag stops early and passes on the reel-stop sound only
// for the cells no feature stopped. PandaSpinAudioPlayer cycles through its sounds, PandaPlayEffectAudio
// plays one sound twice, 2 s apart.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class SlotModule_Reel;
class SpinPlayer;
namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace Rivad {

class PandaReelListen : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // One scatter kind whose count is listened for (editor data).
    struct ListenSymbolRankStruct {
        SlotModule::SlotModule_SymbolRank ListenSymbolRank{};
        uint32_t ScatterCount = 0;  // kept with the editor data
        int32_t AtLeastScatterCount = 0;
        int32_t StartReelIndex = 1;  // counted from 1
        int32_t EndReelIndex = 15;   // counted from 1
        bool ListenContinuou = false;
    };

    // ---- fields ----
    platform::Ref<SpinPlayer> _SpinPlayer;                      // found on the same object at creation
    std::vector<ListenSymbolRankStruct> _ListenSymbolRankList;  // one per scatter kind, scatter_count order
    bool ListenReelOneSelf = true;
    float ReelMulti = 2.0f;
    float _ListenDuration = 1.0f;  // unscaled seconds
    IntEvent _ReelListenPlay;
    IntEvent _ReelListenStop;
    IntEvent _StopReelSpin;
    Event<> _PlayListenAudio;
    int32_t WildRowCount = 0;

    const std::vector<ListenSymbolRankStruct>& ListenSymbolRankList() const { return _ListenSymbolRankList; }
    void ListenSymbolRankList(std::vector<ListenSymbolRankStruct> v) { _ListenSymbolRankList = std::move(v); }

    // ---- the sequence ----
    void Play(Response response);
    platform::Routine ReelListen(Response response);
    // The listen flag of every reel on the current result.
    std::vector<bool> ReelListen();
    platform::Routine _Listen(int32_t ReelIndex);
    platform::Routine _Stop(platform::Ref<SlotModule_Reel> reel, int32_t i);
    // The slot below the window of the machine's reel at `orderIndex` takes the size of its rank again
    // (nothing when the machine has no such reel).
    void ResetRank(int32_t orderIndex);

  protected:
    void Awake() override;

  private:
    std::vector<bool> _listenFlags;
    bool _allStopped = false;  // the stop of all reels ended the sequence
};

class PandaStopReel : public platform::Component {
  public:
    SlotModule::Scheme _Scheme = SlotModule::Scheme::None;
    IntEvent ReelIndexNotSkip;

    SlotModule::Scheme Scheme() const { return _Scheme; }
    void Scheme(SlotModule::Scheme v) { _Scheme = v; }
    void StopReel();
    void PlayReelAudio(int32_t a);
};

class PandaSpinAudioPlayer : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audionClip;
    int32_t audioindex = 0;

    void PlaySpinAudio();
};

class PandaPlayEffectAudio : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audionClip;

    platform::Routine PlayAudio(int32_t index);
};

}  // namespace Rivad
