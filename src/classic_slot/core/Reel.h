// Reel: one column of an older-layer machine. It holds a sequence of symbol ranks (its strip, or a spin's
// sequence) and rewrites its slots' ranks at the moments its animation calls back, so that the strip seems
// to scroll and ends on the result. The usual reel has N + 2 slots (its Symbol children, in child order):
// slot 0 above the window, slots 1 to N the window top to bottom, slot N + 1 below it.
//
// A spin: PrepareSpinRanks(result) → StartSpin → spin-start hook → TurnSymbol(i) per loop → StopSpin →
// loop-stop hook → spin-stop hook. After it the window reads the result's first N entries top to bottom.
// The hooks are public so that the animation's state behaviours (and tests) can call them.
#pragma once

#include <cstdint>
#include <vector>

#include "classic_slot/core/Symbol.h"
#include "classic_slot/core/SymbolRank.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

class Reel : public platform::Component {
  public:
    using Ranks = std::vector<SymbolAndAttachementRank>;

    // ---- scene data and state ----
    int32_t _OrderIndex = 0;  // reported when the reel stops
    Ranks _SymbolAndAttachementRanks;
    platform::Ref<platform::Animator> _Animator;  // found when the component is created
    std::vector<platform::Ref<Symbol>> _Symbols;  // the Symbol children, in child order
    Event<> _OnSpinStart, _OnSpinStop, _OnLoopStart, _OnLoopStop;
    IntEvent _OnFeatureEvent;  // the order index, once the reel has stopped
    bool _IsSpin = false;
    int32_t _ReelSymbolCount = 0;  // N
    int32_t _SegmentIndex = 0;
    Ranks _seeSymbolRank;  // the ranks kept by ChangeSymbolFlow
    int32_t _turnSymbolCount = 0;

    // ---- properties ----
    bool IsSpin() const { return _IsSpin; }
    const Ranks& SymbolAndAttachementRanks() const { return _SymbolAndAttachementRanks; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    int32_t SegmentIndex() const { return _SegmentIndex; }
    // Stores the value's remainder by the sequence length (a negative value counts from the end).
    void SegmentIndex(int32_t value);
    Event<>& OnSpinStop() { return _OnSpinStop; }

    // ---- rank views of the slots (element order as documented in each) ----
    Ranks TopSymbol() const;  // slot 0
    void TopSymbol(const Ranks& ranks);
    Ranks BottonSymbol() const;  // the last slot
    void BottonSymbol(const Ranks& ranks);
    Ranks FrontSymbols() const;  // the window, bottom row first
    void FrontSymbols(const Ranks& ranks);
    Ranks BackSymbols() const;  // the window shifted one slot up, bottom first
    void BackSymbols(const Ranks& ranks);
    Ranks FinalSymbols() const;  // slots N down to 1
    void FinalSymbols(const Ranks& ranks);
    // The window's symbols, top to bottom.
    std::vector<Symbol*> GetWindowSymbols() const;

    // ---- the sequence ----
    void Initialize(const Ranks& ranks, int32_t reelSymbolCount);
    // N entries read backwards from `index` (wrapping); element 0 goes to the bottom window row.
    Ranks GetSegmentRanks(int32_t index) const;
    void PrepareSpinRanks(const Ranks& ranks);
    void ChangeSymbolFlow(const Ranks& ranks);

    // ---- spinning ----
    void StartSpin();
    void StopSpin();
    void StopReelTopDown();
    void StopReelDownTop();
    void TurnSymbol(int32_t index);
    void TurnSymbol();
    void SymbolRolling(bool isRolling);

    // ---- the animation's call-backs ----
    void _InternalOnSpinStart();
    void _InternalOnLoopStart() { _OnLoopStart.Invoke(); }
    void _InternalOnLoopStop();
    void _InteranlOnSpinStop();

  protected:
    void Awake() override;

  private:
    std::vector<int32_t> FrontSlots() const;
    std::vector<int32_t> BackSlots() const;
    std::vector<int32_t> FinalSlots() const;
    Ranks Read(const std::vector<int32_t>& slots) const;
    void Write(const std::vector<int32_t>& slots, const Ranks& ranks);
    void Trigger(const char* name);
};
