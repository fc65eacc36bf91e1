// ScatterPayResultsPlayer: the scatter show of the slot chain: a hit effect on each scatter cell of each
// feature result, and the feature prizes, booked into CurrentScore once the effects have ended (see
// LineOnlyPayResultsPlayer.h for its companion). It passes without feature results.
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class SlotModule_Symbol;

namespace SlotModule {

class ScatterPayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    bool _disregardRank = false;
    bool _alwaysShowEffect = false;
    bool _isSymbolImageEnable = false;
    platform::Ref<platform::Transform> _EffectRoot;  // none: a hit effect becomes its symbol's child
    float _effectDelayTime = 0;
    float _Speed = 1;

    // ---- run-time state ----
    bool _skipAnimation = true;
    std::vector<platform::Ref<SlotModule_Symbol>> _symbols;

    // ---- events ----
    SlotModule_SlotsResponseEvent _OnPlay;
    SlotModule_SymbolRankArrayEvent _OnFeatureRanks;
    DoubleEvent _OnScatterWinPrize;
    Event<> _OnEndDespawnPointEvent;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    float Speed() const { return _Speed; }
    void Speed(float v) { _Speed = v; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }

    void Play(Response response);

  private:
    platform::Routine ScatterShow(Response response);

    std::vector<platform::Ref<Effect>> running_;
};

}  // namespace SlotModule
