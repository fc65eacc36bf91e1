// SlotModule_Reel: one reel of a slot machine. It owns the column of symbol views of that reel (view 0 at
// the top) and turns it while the reel spins: at each turn every symbol moves one view down and the next
// symbol of the reel's strip enters at the top, the strip position stepping backwards. It stops when the
// spin flow tells it to (NormalStop) or by itself (CheckStopPos) when a turn starts on the stop position
// after at least AtleastRollCount turns.
//
// Its animator drives the turns through the ReelState hook placed on its states: "ReelBasic_StartSpin"
// (spin start), "ReelKeepSpin" (one loop per turn), "ReelStopSpin" (and "ReelStopSpin2", "ReelStopSpin3")
// ending the spin; the triggers are "StartSpin" and "StopSpin".
//
// For a reel of L views and N window cells: top is view 0, window top view N + 1, bottom view L − 1,
// front the N views before the last, back the N views before the last two, final the N views from view 1
// (on a pachi-slot machine with a choice state, from the view of its state).
//
// Strip values are checked where they are put on the reel (SetStripValues): an index, mode, start or
// stop position outside the strip table is refused. A turn whose strip step still fails stops the reel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
}
class SlotModule_Symbol;
class SlotsMachineOutFrame;

enum class ReelStopType : int32_t { NormalStop = 1, CheckStopPos = 2 };

struct SpecialReelInfo {
    std::shared_ptr<const SlotModule::SlotModule_SingleReelParameter> _SlotModule_SingleReelParameter;
    SlotModule::SlotModule_SymbolRank _InputSymbolRank{};
};

class SlotModule_Reel : public platform::Component {
  public:
    using Pair = SlotModule::SlotModule_SymbolAndAttachementRank;

    // ---- scene data and state ----
    platform::Ref<platform::Animator> _Animator;
    platform::Ref<SlotsMachineOutFrame> _SlotsMachineOutFrame;  // the out-of-frame set the reel belongs to
    std::vector<platform::Ref<SlotModule_Symbol>> _Symbols;
    bool _IsSpecialReel = false;
    SpecialReelInfo _SpecialReelInfo;
    bool _IsSpin = false;
    bool _IsKeep = false;
    bool _IsListen = false;
    int32_t _OrderIndex = 0;
    ReelStopType _StopType = ReelStopType::NormalStop;
    int32_t _AtleastRollCount = 30;
    IntEvent _OnFirstSpinStart;
    IntEvent _OnSpinStart;
    Event<> _OnSpinStop;
    IntEvent _OnFeatureEvent;
    IntEvent _OnLoopStart;
    IntEvent _OnLoopStop;
    IntEvent _OnStartStop;
    IntIntIntIntEvent _OnTurnSymbol;  // (index, mode, start position, max range) before the turn
    IntEvent _StopSpinEvent;
    bool _reelStopHint = false;
    int32_t _ReelSymbolCount = 0;
    int32_t _ReelIndex = 0;
    int32_t _ReelMode = 0;
    int32_t _ReelStartPos = 0;
    int32_t _ReelStopPos = 0;
    int32_t _ReelMaxRange = 0;  // 0 or less: the strip's full length
    Pair _RemainderBottonSymbol;
    int32_t PachinFinalSymbolsType = 1;  // where the final window starts in choice state 1
    int32_t reelRollCount = 0;           // turns since the last StartSpin

    // ---- properties ----
    bool IsSpin() const { return _IsSpin; }
    void IsSpin(bool v) { _IsSpin = v; }
    bool IsKeep() const { return _IsKeep; }
    void IsKeep(bool v) { _IsKeep = v; }
    bool IsListen() const { return _IsListen; }
    void IsListen(bool v) { _IsListen = v; }
    ReelStopType StopType() const { return _StopType; }
    void StopType(ReelStopType v) { _StopType = v; }
    int32_t AtleastRollCount() const { return _AtleastRollCount; }
    void AtleastRollCount(int32_t v) { _AtleastRollCount = v; }
    bool ReelStopHint() const { return _reelStopHint; }
    void ReelStopHint(bool v) { _reelStopHint = v; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    int32_t ReelIndex() const { return _ReelIndex; }
    int32_t ReelMode() const { return _ReelMode; }
    int32_t ReelStartPos() const { return _ReelStartPos; }
    int32_t ReelStopPos() const { return _ReelStopPos; }
    int32_t ReelMaxRange() const { return _ReelMaxRange; }
    const Pair& RemainderBottonSymbol() const { return _RemainderBottonSymbol; }
    void RemainderBottonSymbol(const Pair& v) { _RemainderBottonSymbol = v; }
    Event<>& OnSpinStop() { return _OnSpinStop; }
    const std::shared_ptr<const SlotModule::SlotModule_SingleReelParameter>& SlotModule_SingleReelParameter() const {
        return _SpecialReelInfo._SlotModule_SingleReelParameter;
    }
    void SlotModule_SingleReelParameter(std::shared_ptr<const SlotModule::SlotModule_SingleReelParameter> p) {
        _SpecialReelInfo._SlotModule_SingleReelParameter = std::move(p);
    }
    SlotModule::SlotModule_SymbolRank InputSymbolRank() const { return _SpecialReelInfo._InputSymbolRank; }
    void InputSymbolRank(SlotModule::SlotModule_SymbolRank v) { _SpecialReelInfo._InputSymbolRank = v; }

    // ---- strip values ----
    // Puts the five strip values of a spin on the reel; false (and nothing changed) when the strip set,
    // its mode, the start or the stop position lies outside the strip table, or the range is longer
    // than the strip.
    bool SetStripValues(int32_t index, int32_t mode, int32_t startPos, int32_t stopPos, int32_t maxRange);

    // ---- views as pairs ----
    Pair TopSymbol() const;
    void TopSymbol(const Pair& pair);
    Pair WindoiwTopSymbol() const;
    void WindoiwTopSymbol(const Pair& pair);
    Pair BottonSymbol() const;
    void BottonSymbol(const Pair& pair);
    std::vector<Pair> FrontSymbols() const;
    void FrontSymbols(const std::vector<Pair>& pairs);
    std::vector<Pair> BackSymbols() const;
    void BackSymbols(const std::vector<Pair>& pairs);
    std::vector<Pair> FinalSymbols() const;
    void FinalSymbols(const std::vector<Pair>& pairs);
    SlotModule_Symbol* TopSlotModuleSymbol() const { return View(0); }
    SlotModule_Symbol* WindowTopSlotModuleSymbol() const { return View(_ReelSymbolCount + 1); }
    SlotModule_Symbol* ButtonSlotModuleSymbol() const { return View(ViewCount() - 1); }
    // The slot just below the window takes the size of its rank (out of frame or the machine's own).
    void _ResetOutFrame();
    // Whether the views outside the window (the top, the window-top and the last) may stand out of the
    // frame, on a machine with out-of-frame sets; a top view that may no longer takes its cell's size.
    void SetDesognationOutFrame(bool OutFrame);
    std::vector<SlotModule_Symbol*> FrontSymbol() const {
        return Views(ViewCount() - 1 - _ReelSymbolCount, _ReelSymbolCount);
    }
    std::vector<SlotModule_Symbol*> BackSymbol() const {
        return Views(ViewCount() - 2 - _ReelSymbolCount, _ReelSymbolCount);
    }
    std::vector<SlotModule_Symbol*> FinalSymbol() const { return Views(1, _ReelSymbolCount); }

    // ---- operations ----
    virtual void Initialize(const std::vector<Pair>& ranks, int32_t GetReelSymbolCount, const Pair& topRanks);
    void StartSpin();
    void StopSpin();
    // A pachi-slot stop in the given pose.
    void PachinStopSpin(int32_t type);
    void StopSpinWithoutAnimation();
    void StopSpinOutFrame() { _OnStartStop.Invoke(_OrderIndex); }
    virtual void TurnSymbol(int32_t index);
    void _InternalOnSpinStart() { _OnSpinStart.Invoke(_OrderIndex); }
    void _InternalOnLoopStart() { _OnLoopStart.Invoke(_OrderIndex); }
    // Raises the loop stop; on a pachi-slot machine in choice state 1 or 2 the final window is then
    // re-rolled from the strip.
    virtual void _InternalOnLoopStop();
    virtual void _InteranlOnSpinStop();
    std::vector<SlotModule_Symbol*> GetWindowSymbols() const;
    void SymbolRolling(bool isRolling);
    void SetReelTransparent(bool enable);
    // The strip ranks around the current position; empty when the strip values lie outside the table.
    std::vector<SlotModule::SlotModule_SymbolRank> GetSymbolRibbon(int32_t scope) const;
    // Gives each final view's attachment the row-major window index of its cell.
    void SymbolAttachSetFinalIndex();
    // Each window view's attachment shows the answer's value for its cell.
    void SymbolAttachReelStop();

  protected:
    void Awake() override;

  private:
    int32_t ViewCount() const { return static_cast<int32_t>(_Symbols.size()); }
    SlotModule_Symbol* View(int32_t i) const;
    // The first final view: 1, or on a pachi-slot machine with a choice state the view of its state.
    int32_t FinalStart() const;
    std::vector<SlotModule_Symbol*> Views(int32_t first, int32_t count) const;
    // The strip table this reel walks: its single-reel table's strips, else the engine's current strips.
    const SlotModule::SlotModule_ReelRankInfos* StripTable() const;
    SlotModule::SlotModule_SymbolRank Translate(SlotModule::SlotModule_SymbolRank rank) const;
    void WriteTranslated(SlotModule_Symbol* view, const Pair& pair) const;
    bool SameGameHides(SlotModule::SlotModule_SymbolRank rank) const;
    // On a reel of an out-of-frame set, blanks the views outside its window (see the .cpp).
    void ClearOutFrameSpares();
};

// The animation-state hook placed on a reel's states; registered as "ReelState".
class ReelState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;  // loops completed in the current "ReelKeepSpin"
    platform::Ref<SlotModule_Reel> _SlotModule_Reel;

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

// Registers ReelState with the animator's behaviour registry (again is harmless).
void RegisterReelStateBehaviour();
