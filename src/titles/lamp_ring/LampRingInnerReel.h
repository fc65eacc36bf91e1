// The four small reels inside the lamp ring of DozevUvorad, Radureride and DodirAdad. They run on no reel
// strip: while spinning they show symbols drawn from a fixed weighted table, and they stop on whatever the
// bonus placed in their result slot (slot 1). Spinning and stopping are triggers of the reel's own
// animator; a state callback on that animator turns the column once per loop of "ReelKeepSpin".
//
// The column holds the symbol components that are direct children of the reel, in child order (nine for
// the lamp ring: slot 0 at the top). Slot 3 is the one visible at rest, slot 2 scrolls in while spinning.
//
// The three titles share this code under their own class names (DozevUvorad_SlotModule_Reel with
// DozevUvorad_ReelState, and so on); each state callback is registered under its class name.
//
//   reel->StartSpin();                          // trigger "StartSpin"
//   reel->_Symbols[1]->Rank(result);            // the bonus places the result
//   reel->StopSpin();                           // trigger "StopSpin"; leaving "ReelStopSpin" shows slot 1
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "slot/core/SlotModule_SymbolAndAttachementRank.h"

namespace platform {
class Animator;
}
class SlotModule_Symbol;

namespace SlotModule {

class LampRingInnerReel : public platform::Component {
  public:
    using Pair = SlotModule_SymbolAndAttachementRank;

    // ---- scene data and state ----
    platform::Ref<platform::Animator> _Animator;  // from the same scene object at start-up
    std::vector<platform::Ref<SlotModule_Symbol>> _Symbols;
    bool _IsSpin = false;
    int32_t _OrderIndex = 0;
    Event<> _OnSpinStart, _OnLoopStart, _OnLoopStop, _OnSpinStop;
    IntEvent _OnFeatureEvent;
    int32_t _ReelSymbolCount = 0;
    int32_t _ReelIndex = 0, _ReelMode = 0, _ReelStartPos = 0;
    int32_t nextRank = 0;  // the last symbol number the draw accepted

    bool IsSpin() const { return _IsSpin; }
    Event<>& OnSpinStop() { return _OnSpinStop; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    int32_t ReelIndex() const { return _ReelIndex; }
    void ReelIndex(int32_t v) { _ReelIndex = v; }
    int32_t ReelMode() const { return _ReelMode; }
    void ReelMode(int32_t v) { _ReelMode = v; }
    int32_t ReelStartPos() const { return _ReelStartPos; }
    void ReelStartPos(int32_t v) { _ReelStartPos = v; }

    // ---- triggers ----
    void StartSpin();
    void StartSpinUp();
    void StopSpin();
    void StopSpinUp();
    void Down();
    void Up();

    // ---- column views (values top to bottom) ----
    Pair TopSymbol() const;
    void TopSymbol(const Pair& v);
    Pair BottonSymbol() const;
    void BottonSymbol(const Pair& v);
    Pair WindoiwTopSymbol() const;
    void WindoiwTopSymbol(const Pair& v);
    std::vector<Pair> FinalSymbols() const;
    void FinalSymbols(const std::vector<Pair>& v);
    std::vector<Pair> FrontSymbols() const;
    void FrontSymbols(const std::vector<Pair>& v);
    std::vector<Pair> BackSymbols() const;
    void BackSymbols(const std::vector<Pair>& v);

    // ---- operations ----
    void Initialize(const std::vector<Pair>& ranks, int32_t GetReelSymbolCount, const Pair& topRanks);
    std::vector<SlotModule_Symbol*> GetWindowSymbols() const;
    // One turn: slot 3 takes slot 2, slot 2 a newly drawn symbol; the argument is not used.
    void TurnSymbol(int32_t index);
    void SymbolRolling(bool isRolling);
    void _InternalOnSpinStart() { _OnSpinStart.Invoke(); }
    void _InternalOnLoopStart() { _OnLoopStart.Invoke(); }
    void _InternalOnLoopStop() { _OnLoopStop.Invoke(); }
    void _InteranlOnSpinStop();
    // Slot 3 takes the result of slot 1.
    void _OnSpinStopResult();
    // 1: the column moves up by one, 0: down by one; the far end repeats its neighbour.
    void ReelMove(int32_t mode);

    // ---- the weighted draw ----
    // The table index of a value 0..599 (580..599 give index 0).
    static int32_t DrawIndex(int32_t value);
    // The next shown symbol number from two draws of 0..599 (the second used only on a repeat).
    int32_t NextSymbolNumber(int32_t firstValue, int32_t secondValue);
    // The same from the reel's own look-only generator.
    int32_t NextSymbolNumber();
    platform::RandomStream& random() { return random_; }

  protected:
    void Awake() override;

  private:
    Pair Slot(int32_t i) const;
    void Slot(int32_t i, const Pair& v);
    SlotModule_Symbol* SymbolAt(int32_t i) const;
    std::vector<Pair> Range(int32_t first, int32_t count) const;
    void Range(int32_t first, const std::vector<Pair>& v);
    int32_t SlotCount() const { return static_cast<int32_t>(_Symbols.size()); }
    platform::RandomStream random_;
};

class DozevUvorad_SlotModule_Reel : public LampRingInnerReel {};
class Radureride_SlotModule_Reel : public LampRingInnerReel {};
class DodirAdad_SlotModule_Reel : public LampRingInnerReel {};

// The state callback of an inner reel's animator.
class LampRingReelState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;  // whole loops of "ReelKeepSpin" already handled

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

  private:
    platform::Ref<LampRingInnerReel> reel_;
    LampRingInnerReel* Reel(platform::Animator* animator);
};

class DozevUvorad_ReelState : public LampRingReelState {};
class Radureride_ReelState : public LampRingReelState {};
class DodirAdad_ReelState : public LampRingReelState {};

// Registers the three state callbacks under their class names (again is harmless).
void RegisterLampRingReelStates();

}  // namespace SlotModule
