// The elimination steps of ZODevaz: the dispatch of a step's feature, the falling copies of the cells that
// stay, and the fall itself. The spin result names every cell that vanishes; the machine computes only how
// far each staying symbol falls inside its reel.
//
//   ZODevazGameProcessor.Play(r)   by the step's type: 3 _OnEliminate, 2 _OnRandom, 1 _OnChange, else _OnStop
//   ZODevazSameMachine.EliminateProcessPlay(r)    vanish set: the flagged "active_pos" cells → _OnProcessStop
//   ZODevazSameMachine.EliminatePayResultPlay(r)  vanish set: feature cells, and with a line win the
//                   multiplier + 1 and the line cells but the ones turned wild → _OnPayResultStop
//     a vanish set that is not empty: the window hidden, a falling copy ("Boost" _fallSpeed) for every
//     cell that stays and shows a rank, the result's jackpot positions cleared
//   ZODevazSameMachine.Play(r)     no copies: _OnSkip; else each copy's "Index" = its fall distance,
//                   _OnFallStop when one falls, every copy ended and no effect left under _effectRoot
//                   → _OnStop
//
// The waits of the fall are bounded by kZODevazFallWaitLimit seconds, so a copy that never ends delays
// the chain but never holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolAndAttachementRank.h"

namespace platform {
class Animator;
class Image;
class Transform;
}  // namespace platform
class Effect;
class ZODevazProcessPlayer;

class ZODevazGameProcessor : public platform::Component {
  public:
    SlotModule::SlotModule_SlotsResponseEvent _OnChange, _OnRandom, _OnEliminate, _OnStop;

    void Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
};

// The view of one falling copy of a window symbol.
class ZODevazSameSymbol : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;  // integer "Index": the cells to fall
    SlotModule::SlotModule_SymbolRank _Rank = SlotModule::SlotModule_SymbolRank::Zero;
    platform::Ref<platform::Transform> _HintRoot;
    platform::Ref<platform::Image> _Image;

    platform::Image* SymbolImage() const;
    SlotModule::SlotModule_SymbolRank Rank() const { return _Rank; }
    void Rank(SlotModule::SlotModule_SymbolRank value);
    platform::Transform* HintRoot() const { return _HintRoot.get(); }
    void HintRoot(platform::Transform* value) { _HintRoot = value; }
    SlotModule::SlotModule_SymbolAndAttachementRank SymbolAndAttachementRank() const { return {_Rank, {}}; }
    void SymbolAndAttachementRank(const SlotModule::SlotModule_SymbolAndAttachementRank& pair) { Rank(pair.Rank); }

    void FallIndex(int32_t index);
    void PlayHintEffect();
};

class ZODevazSameMachine : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kZODevazFallWaitLimit = 10.0f;  // seconds

    // ---- scene data ----
    platform::Ref<ZODevazProcessPlayer> _PayResultProcessPlayer;
    float _fallSpeed = 1.0f;
    std::string _symbolName;
    platform::Ref<platform::Transform> _symbolRoot;
    platform::Ref<platform::Transform> _effectRoot;
    SlotModule::SlotModule_SlotsResponseEvent _OnProcessStop, _OnPayResultStop, _OnFallStop, _OnStop, _OnSkip;

    // ---- run-time state ----
    int32_t effectCount = 0;
    std::vector<int32_t> _surviveIndexList;
    std::vector<platform::Ref<Effect>> _surviveEffectList;

    // ---- operations ----
    void EliminateProcessPlay(Response response);
    void EliminatePayResultPlay(Response response);
    void Play(Response response);
    void StopAllEffect();

    // The fall distance of each staying cell of `survive` (ascending cell numbers, reel-major, R cells per
    // reel), in the same order: the cells of its reel below it that do not stay.
    static std::vector<int32_t> FallDistances(const std::vector<int32_t>& survive, int32_t cellsPerReel);

  private:
    enum class Kind { Process, PayResult };
    void BuildSurvivors(Kind kind, const std::vector<int32_t>& vanish, const Response& response);
    platform::Routine FallRoutine(Response response);
};
