// The give-wild spin steps: on machines that give whole wild columns they take the place of the spin step.
// They start every reel on the spin's sequences, play a sequence of effects over the columns that turn
// wild and stop those columns first, then stop the other reels one by one with listen stops, clear Spin
// and hand the response on.
//
// GiveWildSpinPlayer reads the wild columns from GiveWildIndices: one column, two columns, or (three or
//   more) the three-wild presentation on its own GiveThreeUpWild columns with listen music, a speed-up of
//   every reel and an optional listen sequence. An empty list passes (_OnPass) without starting the reels.
// GiveWildSpinPlayer2 reads GiveWildIndices2: entry 0 the column stopped first, entries 1 to 3 the x2
//   wilds (an event each when non-zero, a marker effect when 1); without an entry of 1 it passes.
// StopAllEffect (the skip) cuts the effect waits, the hold before the listen stops, the listen waits and
// the gaps between stops. A ListenReelStopCount of 0 or less switches the listen stops off; a column
// outside the machine and a missing effect show nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
class SceneObject;
class Transform;
}  // namespace platform
class Reel;
namespace Classic {
class ReelStopAudioPlayer;
}

struct WildSetting {
    std::string EffectName;
    float WaitTime = 0;  // waited after the effect has started
};

// What both give-wild steps share: the reels' start and stop, the listen, the speed-up and the skip.
class GiveWildSpinBase : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    // ---- scene data ----
    std::shared_ptr<const ListenSymbolFlowParameter> _listenSymbolFlowParameter;
    bool _listenNeedChangeSymbolFlow = false;
    platform::Ref<platform::Transform> _EffectRoot;
    float _StartSpinDuration = 0;
    float _StartSpinWildDuration = 0;
    float _StopSpinDuration = 0;
    float _ListenDuration = 0;
    int32_t ListenReelStopCount = 0;
    float _speedUpTime = 0;
    std::vector<platform::Ref<platform::SceneObject>> WildReelFrameRoot;  // one per column
    float ListenReelMulti = 0;
    std::vector<int32_t> GiveThreeUpWild;
    std::vector<WildSetting> OneWildGoEffect;
    float OneWildReelStopTime = 0;
    float _threeWildListenReelStopDuration = 0;
    SymbolRank _ListenSymbolRank{};
    int32_t AtLeastScatterCount = 2;
    Event<> _PlayReelListenMusic, _StopReelListenMusic, _PlayOneWildEvent;
    Event<> _OnHint, _jackpotGetting;
    SlotsResponseEvent _OnStart, _OnStop, _OnPass;

    // ---- state ----
    std::vector<ReelRank> _reelRanks;
    bool _skipAnimation = true;
    int32_t _ReelStopCount = 0;
    int32_t ScatterListenCount = 0;
    bool LetAllReelAcceel = false;
    float InitialReelSpeed = 0;
    bool _reelsStarted = false;  // every reel of the spin has been started

    SymbolRank ListenSymbolRank() const { return _ListenSymbolRank; }
    // The skip: when not already skipping, skipping and every effect under the root despawned.
    void StopAllEffect();

  protected:
    explicit GiveWildSpinBase(bool finalSpeedOnSkip) : finalSpeedOnSkip_(finalSpeedOnSkip) {}
    // the wait for the reel-stop sound before a listen stop once listen mode is on (GiveWildSpinPlayer)
    virtual float ListenAudioDelay() const { return 0; }

    void ResetSpin();
    platform::Routine _PlayReel(Response response);
    platform::Routine _StopReel(Response response, float gap, bool restore);
    platform::Routine _Listen(int32_t i, const std::vector<SymbolAndAttachementRank>& window);
    platform::Routine _SpeedUpListen(platform::Ref<platform::Animator> animator);
    // A wait of `seconds` that the skip cuts.
    platform::Routine CutWait(float seconds);
    void StopColumn(int32_t column);
    void CountReel(int32_t i, const std::vector<SymbolAndAttachementRank>& window);
    // The end of a presentation: listeners gone, speeds back, Spin cleared.
    void FinishSpin(const Response& response);
    void RemoveRunTimeListeners();
    platform::Transform* FrameOf(int32_t column) const;
    std::vector<Reel*> ColumnReels(int32_t column) const;

  private:
    std::vector<std::pair<platform::Ref<Reel>, int>> listeners_;
    bool finalSpeedOnSkip_;
};

class GiveWildSpinPlayer : public GiveWildSpinBase {
  public:
    GiveWildSpinPlayer() : GiveWildSpinBase(false) {}

    platform::Ref<Classic::ReelStopAudioPlayer> _ReelStopAudioPlayer;
    std::vector<WildSetting> TwoWildGoEffect, ThreeWildGoEffect;
    float TwoWildReelStopTime = 0, ThreeWildReelStopTime = 0;
    Event<> _PlayThreeWildEvent, _PlayTwoWildEvent;

    void Play(Response response);
    void EffectSelfSpawn(const std::string& name);

  protected:
    float ListenAudioDelay() const override;

  private:
    // one wild column, or two: the same steps with each count's event, effects and stop time
    platform::Routine _PlayOneWild(Response response, std::vector<int32_t> columns);
    platform::Routine _PlayTwoWild(Response response, std::vector<int32_t> columns);
    platform::Routine PlayWildColumns(Response response, std::vector<int32_t> columns, Event<>& started,
                                      const std::vector<WildSetting>& effects, float stopTime);
    platform::Routine _PlayThreeWild(Response response, std::vector<int32_t> columns);
};

class GiveWildSpinPlayer2 : public GiveWildSpinBase {
  public:
    GiveWildSpinPlayer2() : GiveWildSpinBase(true) {}

    std::vector<IntEvent> _PlayWildEvent;                       // one per x2 position
    std::vector<platform::Ref<platform::Transform>> Wildx2Pos;  // the x2 positions
    std::string Wildx2AnimationName;

    void Play(Response response);
    void EffectSelfSpawn(int32_t index);
    // whether an entry of the list is 1: the spin has an x2 wild to give
    static bool IsWild(const std::vector<int32_t>& list);

  private:
    platform::Routine _PlayWild(Response response, std::vector<int32_t> list);
};
