// The Duduv title's given reels: the slot engine marks whole columns with the watched flag (Wild_Row) in
// the first script entry of a spin, and plays a second match on a later entry of the same spin.
//   Duduv_SchemeTypeCheck         routes a spin to the give-reel chain, past it on a skip, or past it
//   Duduv_GiveReelSecMatch        the first match (the locking reel among the given ones, a fire frame, the
//                                 other reels stopped, suspense on the locking reel), the second match (an
//                                 effect per symbol of the locking reel and a big fire frame), and the free
//                                 games won in the first match held back and added to the second
//   Duduv_FeatureGameDataChange   the window's scatters and the second match's free-game count for the
//                                 feature presentation
//   Duduv_FeatureGameAudioChoose  the free-game call, or the title's own, by the trigger count
// Every wait ends: effects that never stop and reels that never stop are waited for at most
// _EffectWaitLimit seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Transform;
}
class SpinPlayer;

namespace SlotModule {

class Duduv_SchemeTypeCheck : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    Scheme SchemeType = Scheme::Wild_Row;
    platform::Ref<SpinPlayer> _SpinPlayer;
    SlotModule_SlotsResponseEvent _OnSchemeTrue, _OnSpinSkip, _OnPass;

    void Play(Response response);
};

class Duduv_GiveReelSecMatch : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    struct EffectData {
        SlotModule_SymbolRank _Rank{};
        std::string _EffectName;
    };
    platform::Ref<SpinPlayer> _SpinPlayer;
    Scheme SchemeType = Scheme::Wild_Row;
    std::vector<EffectData> _EffectData;
    std::string _FireFrameName;
    std::string _BigFireFrameName;
    platform::Ref<platform::Transform> _EffectRoot;
    float ListenReelBoost = 2.2f;
    float ListenReelDuration = 3;
    float ListenReelStopDuration = 1;
    SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    Event<> _OnFireFrameStart, _OnReelListenStart, _OnReelListenStop;
    SlotModule_SlotsResponseEvent _OnSecStart, _OnSecStop, _OnSecPass;
    Event<> _OnBigFireFrameStart;
    SlotModule_SlotsResponseEvent _FeatureGameResultDataChange;
    std::vector<int32_t> reelCountList;
    int32_t effectCount = 0;
    int32_t LockingReelIndex = -1;
    std::optional<std::vector<SlotModule_FeatureGameResult>> SaveFeatureGameResult;
    float _EffectWaitLimit = 15.0f;

    void Play(Response response);
    void SecPlay(Response response);
    void FeatureGameResultDataChange(Response response);
    void ChangeWindowSymbol();
    void ChangeWindowSymbol(Response response);
    void AnimationEffectStop();
    void ClearData();
    // The mean of the given columns, cut to its integer part; -1 without any.
    static int32_t LockingReel(const std::vector<int32_t>& columns);

  private:
    platform::Routine FirstMatch(Response response);
    platform::Routine StopReels();
    platform::Routine SecondMatch(Response response);
    bool firstStopsRunning_ = false;
};

class Duduv_FeatureGameDataChange : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    SlotModule_SlotsResponseEvent ChangeSymbolEffect, _ChangeFeatureResponseTimes;

    void ChangeWindowSymbol();
    void ChangeWindowSymbol(Response response);
    void ChangeFeatureResponseTimes(Response response);
};

class Duduv_FeatureGameAudioChoose : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    int32_t _ScatterCountCheck = -1;  // -1: no check
    Event<> _PlayFeatureGameAudio, _PlayCustomizedAudio;

    void AudioChoose();
    void AudioChoose(Response response);
};

}  // namespace SlotModule
