// The VevavAdivez title's players of its wild reels (whole columns the slot engine marks Wild_Row):
//   VevavAdivezPlayer            the title's intro effect of a spin, and the give-wild sound (one call of
//                                three or more wild reels in the main game, else a random one)
//   VevavAdivezWildRow           one intro effect, then an effect over each wild reel, one after the other
//   VevavAdivezReelListenPlayer  stops the reels one by one, holding suspense on the reels where a scatter
//                                prize is still possible (on every reel with three or more wild reels)
//   VevavAdivezReelStopEven      passes its reel's stop on only when the reel is not wild
//   VevavAdivezAudio             one of its first two clips at random
// Every wait ends: an effect that never stops is waited for at most _EffectWaitLimit seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class AudioClip;
class AudioSource;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace platform
class SpinPlayer;
class ReelStopEventManager;
class SlotsMachine;

namespace SlotModule {

class VevavAdivezPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    std::string EffectName;
    platform::Ref<platform::Transform> _EffectRoot;  // none: at the origin, without a parent
    std::vector<std::shared_ptr<platform::AudioClip>> GiveWildAudio;
    platform::Ref<platform::AudioSource> GiveWildAudioSource;
    std::shared_ptr<platform::AudioClip> GiveThreeWildAudio;
    SlotModule_SlotsResponseEvent _OnStart, _OnStop;
    float _EffectWaitLimit = 10.0f;

    void Play(Response response);
    void PlayGiveWildAudio();
    platform::RandomStream& random() { return random_; }

  private:
    platform::Routine PlayRoutine(Response response);
    platform::RandomStream random_;
};

class VevavAdivezWildRow : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    std::string EffectName;
    std::string WildEffectName;
    float delayTime = 0;
    platform::Ref<platform::Transform> _EffectRoot2;            // the intro effect's parent
    platform::Ref<platform::Transform> _EffectRoot;             // the reel effects' parent
    std::vector<platform::Ref<platform::Transform>> _ReelRoot;  // one anchor per reel
    Event<> _OnStop, _OnPass;
    float _EffectWaitLimit = 10.0f;

    void Play(Response response);
    void ClearAllEffect();
    // The pauses after each reel of the show (in units of delayTime): the number of wild reels shown so far.
    static std::vector<int32_t> ReelPauses(const std::vector<int32_t>& wildColumns, int32_t reelCount);

  private:
    platform::Routine ShowRoutine(Response response);
};

class VevavAdivezReelListenPlayer : public platform::Component {
  public:
    struct ListenSymbolRankStruct {
        SlotModule_SymbolRank ListenSymbolRank{};
        uint32_t ScatterCount = 0;
        int32_t AtLeastScatterCount = 0;
        int32_t StartReelIndex = 0;  // from 1
        int32_t EndReelIndex = 0;    // from 1
    };
    platform::Ref<SpinPlayer> _SpinPlayer;                      // on the same object, taken at creation
    platform::Ref<ReelStopEventManager> _ReelStopEventManager;  // likewise
    std::vector<ListenSymbolRankStruct> _ListenSymbolRankList;
    bool ListenReelOneSelf = false;
    float ReelMulti = 1;
    float _ListenDuration = 0;  // real seconds
    platform::Ref<platform::AudioSource> _ThreeListenAudio;
    IntEvent _ReelListenPlay, _ReelListenStop, _ReelStop;

    const std::vector<ListenSymbolRankStruct>& ListenSymbolRankList() const { return _ListenSymbolRankList; }
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    void PlayThreeListenAudio(int32_t index);
    // One flag per reel: listened. `reelSymbols[j]` are the final ranks of reel j. A scatter position
    // without a rule is skipped.
    static std::vector<bool> ListenSet(const SlotModule_SlotsResponse* response,
                                       const std::vector<ListenSymbolRankStruct>& rules,
                                       const std::vector<std::vector<SlotModule_SymbolRank>>& reelSymbols,
                                       uint32_t cellsPerReel);

  protected:
    void Awake() override;

  private:
    platform::Routine StopRoutine();
    platform::Routine Listen(int32_t index);
    platform::Routine StopStep(SlotsMachine& machine, int32_t position, bool threeWild);
};

class VevavAdivezReelStopEven : public platform::Component {
  public:
    Event<> _OnStop;
    void Play();
};

class VevavAdivezAudio : public platform::Component {
  public:
    std::vector<std::shared_ptr<platform::AudioClip>> _audio;  // at least 2
    platform::Ref<platform::AudioSource> _source;
    void playAudio();
    platform::RandomStream& random() { return random_; }

  private:
    platform::RandomStream random_;
};

}  // namespace SlotModule
