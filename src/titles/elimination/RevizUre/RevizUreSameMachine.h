// The elimination machine of RevizUre on its 5 x 5 board: every winning cell of a step vanishes, the
// cells that stay fall inside their reel and new symbols (the top cells of the next step's window) drop
// into every reel from above. The spin result names every cell; the machine computes only the falls.
//
//   AllMatchPlay(r)   "all_combo_win" above 0: _OnAllComboStart, _OnAllComboWin(amount), the amount added
//                     to CurrentScore and handed to the combo list, the window hidden, wait for
//                     AllComboStopEffect; then EliminatePlay
//   EliminatePlay(r)  _OnStart; no line and no feature result: _OnEliminateStop. Else every feature and
//                     line cell vanishes: the window hidden, a falling copy for every other cell, per reel
//                     the cells that drop in next → _OnEliminateStop
//   Play(r)           the entry numbered _continueIndex: _OnSkip. Else the new cells of every emptied reel
//                     drop in, each staying copy falls its distance, all ended → _OnStop
//
// The waits are bounded by kRevizUreWaitLimit seconds, so a copy that never ends delays the chain but
// never holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "titles/elimination/ZODevaz/ZODevazSameMachine.h"

namespace platform {
class Transform;
}
class Effect;
class ReelStopEventManager;

// The falling copy's view: the ZODevaz view under the title's own name.
class RevizUreSameSymbol : public ZODevazSameSymbol {};

// A component the scene places beside the spin player; it has no behaviour of its own.
class RevizUreSameSpinPlayer : public platform::Component {};

class RevizUreSameReel : public platform::Component {
  public:
    std::string _symbolName = "RevizUreSymbol";
    std::vector<platform::Ref<Effect>> _Symbols;             // the copies dropped in last
    std::vector<platform::Ref<platform::Transform>> _roots;  // spawn points, the last child first

    // Drops `ranks` (the reel's new cells, top first) in: the lowest new cell on _roots[0]; each copy
    // falls as many cells as enter the reel.
    void Initial(const std::vector<SlotModule::SlotModule_SymbolRank>& ranks);

  protected:
    void Start() override;
};

class RevizUreSameMachine : public MonoSingleton<RevizUreSameMachine> {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kRevizUreWaitLimit = 10.0f;  // seconds

    // ---- scene data ----
    platform::Ref<ReelStopEventManager> _ReelStopEventManager;
    int32_t _continueIndex = 0;
    float _fallSpeed = 1.0f;
    std::string _symbolName = "RevizUreSymbol";
    platform::Ref<platform::Transform> _symbolRoot;
    platform::Ref<platform::Transform> _effectRoot;
    std::vector<platform::Ref<RevizUreSameReel>> _reels;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnSkip, _OnEliminateStop;
    Event<> _OnFallDown, _OnAllComboStart, _OnExtremelyAutoSpin, _OnDefaultAutoSpin;
    DoubleEvent _OnAllComboWin;

    // ---- run-time state ----
    std::vector<int32_t> _fallIndexList;
    std::vector<int32_t> _surviveIndexList;
    std::vector<platform::Ref<Effect>> _surviveEffectList;
    int32_t effectCount = 0;
    bool _isAllMatchFin = false;
    std::vector<SlotModule::SlotModule_SymbolRank> _HintRankArray;

    float FallSpeed() const { return _fallSpeed; }
    platform::Transform* EffectRoot() const { return _effectRoot.get(); }
    int32_t EffectCount() const { return effectCount; }
    void EffectCount(int32_t value) { effectCount = value; }
    const std::vector<SlotModule::SlotModule_SymbolRank>& HintRankArray() const { return _HintRankArray; }

    // ---- operations ----
    void AllMatchPlay(Response response);
    void EliminatePlay(Response response);
    void Play(Response response);
    void AllComboStopEffect() { _isAllMatchFin = true; }
    void SameHint(SlotModule::SlotModule_SymbolRank rank);
    void PlayFallAudio() { _OnFallDown.Invoke(); }
    void ClearAttacheRank(int32_t cell);
    void CheckAutoSpin();
    void StartAutoSpin();
    void StopAllEffect();

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine AllMatchRoutine(Response response, int64_t amount);
    platform::Routine FallRoutine(Response response);
};
