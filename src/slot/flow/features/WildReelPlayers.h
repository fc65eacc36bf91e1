// GiveWildReelPlayer_V2: wild reels. A column is full-wild when every cell of it carries SchemeType
// (Wild_Row) in the current script entry. While the spin player holds those columns' reels in their loop
// ("ReelKeepSpin"), the player picks one rule (EffectEvents) by the number of full-wild columns (and, with
// _CheckEffectRank, by the rank they show), plays the rule's effect over each column (or one over all of
// them) and stops each column's reels when its effect stops, so that the reels land under the effects.
//
//   Play → no SchemeType cell: _OnPass. Else _OnStart, _afterStartDelay, the rule:
//     CheckSingleAndMore: a rule of _Count n fits; a fallback rule (_SpawnSingleAndMoreEffect) fits any n,
//     unless the full-wild columns form one unbroken run and some rule has _Count n.
//   rule → _OnEffectStart, _OnEffectCount, effects (each: _OnStartEffect, its stop stops its reels) →
//     effects ended → reels stopped → _OnEffectStop, _OnStop.
//
// A spin with flags but no full-wild column, or with no fitting rule, ends with _OnStop at once (its chain
// must go on). An effect the pool lacks stops its reels at once; the waits are bounded.
//
// GiveWildReelPlayer is the plain form: one _EffectName per full-wild column (Wild_Row), placed on the
// column's first reel, whose animation end stops that column's reels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/features/SchemeSteps.h"

class SlotModule_Reel;
class SpinPlayer;

namespace SlotModule {

class GiveWildReelPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    bool HasOtherEffect = false;
    std::string _EffectName;
    platform::Ref<platform::Transform> _EffectRoot;
    float delayTime = 0;
    SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    Event<> _OnEffectStart, _OnEffectEnd;
    // ---- run-time state ----
    int32_t effectCount = 0;
    bool _OtherEffectStop = false;

    void Play(Response response);
    void StopReel(const std::vector<platform::Ref<SlotModule_Reel>>& reels);
    void ClearAllEffect() { SchemeSteps::EndAllEffects(_EffectRoot.get()); }
    void OtherEffectStop() { _OtherEffectStop = true; }

  private:
    platform::Routine WildRoutine(Response response);
};

// One rule of the wild reels (editor data).
struct EffectEvents {
    std::string _EffectName;
    int32_t _Count = 0;  // full-wild columns the rule is for
    SlotModule_SymbolRank _EffectRank = SlotModule_SymbolRank::WildAll;
    bool _SpawnSingleAndMoreEffect = false;  // a fallback for other counts
    bool _SpawnSingleEffect = false;         // one effect over all the columns
    bool _WaitOtherEffect = false;
    bool _WaitAllStopReel = false;  // the effects stay under the root at the end
    float _effectDelayTime = 0;
    float _DelayTime = 0;  // after each effect, only when above 0
    float _DelayEffect = 0;
    SlotModule_SlotsResponseEvent _OnEffectStart;
    IntEvent _OnEffectCount;
    EffectEvent _OnStartEffect;
    IntEvent _OnStartEffectOutputIndex;
    IntEvent _OnEffectIndex;
    SlotModule_SlotsResponseEvent _OnEffectStop;
};

struct CheckDllIndex {
    bool IsNextDllIndexSymbol = false;
};

class GiveWildReelPlayer_V2 : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    std::vector<EffectEvents> _EffectNames;          // the rules, in priority order
    platform::Ref<platform::Transform> _EffectRoot;  // parent of the effects; its rect places a single one
    float _afterStartDelay = 0;
    Scheme SchemeType = Scheme::Wild_Row;
    bool _CheckEffectRank = false;
    CheckDllIndex _CheckDllIndex;
    bool _CanSkipAnimation = false;
    bool _CloseReelStopAudio = false;
    SlotModule_SlotsResponseEvent _OnStart;
    SlotModule_SlotsResponseEvent _OnAnimationEnd;
    bool _NeedPlayStopAnimation = true;
    IntEvent _StopReelSpin;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    // ---- run-time state ----
    int32_t wildCount = 0;
    int32_t effectCount = 0;
    std::vector<int32_t> reelCountCheck;  // the full-wild columns, ascending
    platform::Ref<SpinPlayer> _SpinPlayer;
    std::vector<platform::Ref<SlotModule_Reel>> _Reels;
    SlotModule_SymbolRank _currentEffectRank{};
    bool _OtherEffectStop = false;

    bool CanSkipAnimation() const { return _CanSkipAnimation; }
    void CanSkipAnimation(bool v) { _CanSkipAnimation = v; }

    // ---- the chain ----
    void Play(Response response);
    void StopReel(const std::vector<platform::Ref<SlotModule_Reel>>& reels);
    // Withdraws a stop asked of the reels and not yet taken.
    void StopReelAnimation();
    void ClearAllEffect() { SchemeSteps::EndAllEffects(_EffectRoot.get()); }
    void OtherEffectStop() { _OtherEffectStop = true; }
    void AnimationEffectStop() { SchemeSteps::DespawnAllEffects(_EffectRoot.get()); }
    // The count the rule is tested with (see above); public for the rule tests.
    int32_t CheckSingleAndMore(const EffectEvents& rule, const std::vector<int32_t>* scheme, int32_t rows) const;
    // The index of the rule chosen for the current reelCountCheck and _currentEffectRank; -1 when none fits.
    int32_t ChooseRule(const std::vector<int32_t>* scheme, int32_t rows) const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine Choose(Response response);
    platform::Routine EffectPlay(Response response, size_t rule);
    void StopAllReel();
    void ReelAudio(const EffectEvents& rule, int32_t column, bool on);
    std::vector<platform::Ref<SlotModule_Reel>> Group(const EffectEvents& rule, bool single, size_t k) const;
    void Finish(const Response& response);
};

}  // namespace SlotModule
