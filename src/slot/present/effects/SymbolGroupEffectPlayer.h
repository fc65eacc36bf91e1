// SymbolGroupEffectPlayer: shows every winning cell of a script entry as one group. It gathers the
// distinct cells of the line wins and/or the scatter cells of the feature results, sums their prizes and
// plays one effect on all gathered cells at once, EffectTimes cycles, lighting the winning pay lines while
// the effects run. A skip during the show plays the group once more, all at once, and reports the total.
//
//   Play → OnInitial (gathering) → _OnPass (nothing gathered, or a skip it may take)
//        → _OnWinTotalPrize → cycles (PlayEffect, _AudioEvent, effects, lines) → [skip show: _OnSkip] → _OnStop
//
// Without _EffectRoot no effect is spawned and each cycle ends at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/present/pay/PayCells.h"

class Effect;
class Line;

namespace SlotModule {

class SymbolGroupEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    GroupPlayerType _GroupPlayerType = GroupPlayerType::LineResult;
    EffectPlayerType _EffectPlayerType = EffectPlayerType::HitEffect;
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    bool _CanSkip = false;
    bool _NeedShowLine = false;
    int32_t EffectTimes = 1;
    platform::Ref<platform::Transform> _EffectRoot;
    float _effectDelayTime = 0.032f;
    platform::Vector2 _effectSize{};

    // ---- run-time state ----
    std::vector<platform::Ref<Line>> _Lines;
    std::vector<int32_t> _ShowLines;
    std::vector<int32_t> _symbolsPosList;
    double _totalWin = 0;
    int32_t highestWinCount = 0;
    bool SkipAnimation = true;

    // ---- events ----
    Event<> _OnInitialEvent;  // raised by OnInitial
    DoubleEvent _OnWinTotalPrize;
    SlotModule_SlotsResponseEvent PlayEffect;
    DoubleEvent _AudioEvent;
    DoubleEvent _OnSkip;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }

    // ---- operations ----
    void Play(Response response);
    void OnInitial(const Response& response);
    void StopAllEffect();
    void SetLinesActive(bool active);

  protected:
    void Awake() override;

  private:
    platform::Routine Show(Response response);
    // Spawns and plays the group's effects once, into running_.
    void PlayGroup();

    std::vector<platform::Ref<Effect>> running_;
};

}  // namespace SlotModule
