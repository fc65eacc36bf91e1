// The scheme players that work cell by cell (steps shared with the others in SchemeSteps.h):
//
//   SchemeEntrancePlayer  a gate: with a cell of schemeType, OnPlay, then waits for OnExtranceEffectStop
//                         (the entrance animation's end) and raises OnStop; without, OnStop at once. One
//                         entrance at a time.
//   GiveWildPlayer        random wilds: an effect on every Wild_Rand cell, in cell order, with a pause of
//                         delayTime after each; _OnStop once all have ended.
//   GiveWildController    plays its effect PlayEffectTime times in a row at its root.
//   WildExpandPlayer      expanding wilds: on a Wild_Expand spin, an effect on each WildAll symbol (or, with a
//                         count table, on the last WildAll of each run of cells, by the run's count).
//   GiveWildPlayer_V2     the random wilds on a layout of its own (one rect per cell, Init), the flag chosen;
//                         with _IsEffectStop it waits for its effects (each effect's play raises _OnStopReel
//                         with its cell), else it ends specialDelayTime after the last cell.
//   ReSetSiblingIndexPlayer  regroups the effects that carry their cell as z-order under one node per row.
//   AddRibbonsWildEffect  one ribbon effect (EffectName[SpEffect − 1]) per reel position.
//
// These players lay effects over the window and raise events: they change no reel, shown rank or record.
// The waits on effects and on the entrance's end are bounded (SchemeSteps::kMaxWaitSeconds).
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

class Effect;
class SlotModule_Symbol;

namespace SlotModule {

using SchemeResponse = std::shared_ptr<SlotModule_SlotsResponse>;

class SchemeEntrancePlayer : public platform::Component {
  public:
    // ---- scene data ----
    Scheme schemeType = Scheme::All_Same;
    SlotModule_SlotsResponseEvent OnPlay;
    SlotModule_SlotsResponseEvent OnStop;  // the entrance's end, and its pass
    // ---- run-time state ----
    bool _EffectStop = false;
    platform::Coroutine _routine;

    void Play(SchemeResponse response);
    void OnExtranceEffectStop() { _EffectStop = true; }

  private:
    platform::Routine Entrance(SchemeResponse response);
};

class GiveWildPlayer : public platform::Component {
  public:
    // ---- scene data ----
    bool HasOtherEffect = false;
    std::string _EffectName;
    platform::Ref<platform::Transform> _EffectRoot;
    float delayTime = 0;  // after each flagged cell (also when 0: the next cell waits a frame)
    SlotModule_SlotsResponseEvent _OnStart;
    Event<> _OnEffectStart;
    Event<> _OnEffectEnd;
    SlotModule_SlotsResponseEvent _OnStop;
    SlotModule_SlotsResponseEvent _OnPass;
    // ---- run-time state ----
    bool _OtherEffectStop = false;
    std::vector<platform::Ref<SlotModule_Symbol>> _windowsSymbol;

    void Play(SchemeResponse response);
    void OtherEffectStop() { _OtherEffectStop = true; }
    void ClearAllEffect() { SchemeSteps::EndAllEffects(_EffectRoot.get()); }

  protected:
    void Start() override;

  private:
    platform::Routine WildRoutine(SchemeResponse response);
    SchemeEffectCounter counter_;
};

class GiveWildController : public platform::Component {
  public:
    // ---- scene data ----
    std::string _EffectName;
    platform::Ref<platform::Transform> _effectRoot;  // the effect's place and parent
    int32_t PlayEffectTime = 1;
    Event<> _OnEffectDespawn;
    // ---- run-time state ----
    int32_t _effectCount = 0;
    platform::Coroutine _routine;
    platform::Ref<Effect> effect;

    const std::string& EffectName() const { return _EffectName; }
    void EffectName(std::string v) { _EffectName = std::move(v); }
    void Play();
    void OnDespawn();

  private:
    platform::Routine Repeat();
};

struct ExpandCountEffect {
    int32_t ExpandCount = 0;
    std::string EffectName;
};

class WildExpandPlayer : public platform::Component {
  public:
    // ---- scene data ----
    std::string _expandEffectName;
    std::vector<ExpandCountEffect> _expandCountEffect;
    platform::Ref<platform::Transform> _EffectRoot;  // none: each effect is its symbol's child
    float _effectDelayTime = 0;
    SlotModule_SlotsResponseEvent _OnStart, _OnExpand, _OnStop, _OnPass;
    // ---- run-time state ----
    std::vector<platform::Ref<Effect>> _effects;
    platform::Coroutine _routine;

    void Play(SchemeResponse response);
    void DespawnAllEffect();

  private:
    platform::Routine ExpandRoutine(SchemeResponse response);
    // The symbols and effect names to expand on: by the count table, else every WildAll.
    std::vector<std::pair<SlotModule_Symbol*, std::string>> Targets(const SlotModule_SlotsResponse& response) const;
    SchemeEffectCounter counter_;
};

class GiveWildPlayer_V2 : public platform::Component {
  public:
    // ---- scene data ----
    Scheme SchemeType = Scheme::Wild_Rand;
    bool HasOtherEffect = false;
    std::string _EffectName;
    platform::Ref<platform::Transform> _EffectRoot;
    bool _IsEffectStop = false;
    float specialDelayTime = 0;
    platform::Ref<platform::Transform> Layout;  // its direct children: one rect per window cell
    float delayTime = 0;
    SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    Event<> _OnEffectStart, _OnEffectEnd;
    EffectEvent _OnEveryEffectStart;
    IntEvent _OnStopReel;
    // ---- run-time state ----
    bool _OtherEffectStop = false;
    bool _IsInit = false;
    std::vector<platform::Ref<SlotModule_Symbol>> _windowsSymbol;
    std::vector<platform::Ref<platform::Transform>> _rectLayouts;
    platform::Coroutine _routine;

    void Init();
    void Play(SchemeResponse response);
    void OtherEffectStop() { _OtherEffectStop = true; }
    void ClearAllEffect() { SchemeSteps::EndAllEffects(_EffectRoot.get()); }
    void AnimationEffectStop() { SchemeSteps::DespawnAllEffects(_EffectRoot.get()); }

  private:
    platform::Routine WildRoutine(SchemeResponse response);
    SchemeEffectCounter counter_;
};

class ReSetSiblingIndexPlayer : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Transform>> _ZorderRoot;  // one per window row
    platform::Ref<platform::Transform> _effectRoot;

    void changeZorder();
};

class AddRibbonsWildEffect : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    std::vector<platform::Ref<platform::Transform>> _ReelPos;  // one per ribbon, in order
    float _EffectSpeed = 4;
    std::vector<std::string> EffectName;
    Event<> _OnAudio;
    Event<> _OnStop;
    int32_t _SpEffect = 0;  // 1-based index into EffectName

    int32_t SpEffect() const { return _SpEffect; }
    void SpEffect(int32_t v) { _SpEffect = v; }
    // A SpEffect outside EffectName plays no ribbon: the player raises its events and ends.
    void WildPlay(SchemeResponse response);

  private:
    platform::Routine RibbonRoutine();
    SchemeEffectCounter counter_;
};

}  // namespace SlotModule
