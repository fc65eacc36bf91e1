/*
 * Shows a long symbol sequence on a few symbol slots by rewriting the slots' ranks. The sequence
 * is consumed from its end towards its start, so its first entries are the window the reel stops
 * on. A spin runs in the order PrepareSpinRanks, _InternalOnSpinStart, repeated TurnSymbol,
 * _InternalOnLoopStop and _InteranlOnSpinStop. The slot lists decide which slots a step reads or
 * writes, and Read and Write are the common way to them.
 */
#include "classic_slot/core/Reel.h"

#include <cstdlib>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// The remainder of the value by the count, always in 0 .. count - 1 (0 for an empty count).
int32_t ReelWrap(int64_t value, int64_t count) {
    if (count <= 0) return 0;
    // In C++ the remainder takes the sign of the value: -1 % 9 is -1, which becomes 8 here.
    int64_t r = value % count;
    return static_cast<int32_t>(r < 0 ? r + count : r);
}

}  // namespace

void Reel::Awake() {
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
    // Symbols that are already set are kept; the children are searched only when the list is
    // empty.
    if (!_Symbols.empty()) return;
    platform::Transform* t = transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        if (auto* symbol = t->GetChild(i)->sceneObject()->GetComponent<Symbol>()) _Symbols.emplace_back(symbol);
    }
}

void Reel::SegmentIndex(int32_t value) {
    _SegmentIndex = ReelWrap(value, static_cast<int64_t>(_SymbolAndAttachementRanks.size()));
}

// ---- slot lists; a slot outside the reel (a reel with fewer slots than its rows need) is left out ----

std::vector<int32_t> Reel::FrontSlots() const {
    // Slots are listed from the bottom row up, leaving out the very last slot. With 8 slots and 3
    // rows the front is 6, 5, 4, the back 5, 4, 3 and the final rows 3, 2, 1.
    std::vector<int32_t> slots;
    const int32_t last = static_cast<int32_t>(_Symbols.size()) - 1;
    for (int32_t i = 0; i < _ReelSymbolCount; ++i) slots.push_back(last - 1 - i);
    return slots;
}

std::vector<int32_t> Reel::BackSlots() const {
    std::vector<int32_t> slots;
    const int32_t last = static_cast<int32_t>(_Symbols.size()) - 1;
    for (int32_t i = 0; i < _ReelSymbolCount; ++i) slots.push_back(last - 2 - i);
    return slots;
}

std::vector<int32_t> Reel::FinalSlots() const {
    std::vector<int32_t> slots;
    for (int32_t i = _ReelSymbolCount; i >= 1; --i) slots.push_back(i);
    return slots;
}

Reel::Ranks Reel::Read(const std::vector<int32_t>& slots) const {
    Ranks ranks;
    for (int32_t s : slots) {
        // A missing slot leaves no gap in the result, so the list can be shorter than the slots
        // asked for.
        if (s >= 0 && s < static_cast<int32_t>(_Symbols.size()) && _Symbols[s]) {
            ranks.push_back(_Symbols[s]->GetSymbolAndAttachementRank());
        }
    }
    return ranks;
}

void Reel::Write(const std::vector<int32_t>& slots, const Ranks& ranks) {
    for (size_t i = 0; i < slots.size() && i < ranks.size(); ++i) {
        int32_t s = slots[i];
        if (s >= 0 && s < static_cast<int32_t>(_Symbols.size()) && _Symbols[s]) {
            _Symbols[s]->SetSymbolAndAttachementRank(ranks[i]);
        }
    }
}

Reel::Ranks Reel::TopSymbol() const {
    return Read({0});
}
void Reel::TopSymbol(const Ranks& ranks) {
    Write({0}, ranks);
}
Reel::Ranks Reel::BottonSymbol() const {
    return Read({static_cast<int32_t>(_Symbols.size()) - 1});
}
void Reel::BottonSymbol(const Ranks& ranks) {
    Write({static_cast<int32_t>(_Symbols.size()) - 1}, ranks);
}
Reel::Ranks Reel::FrontSymbols() const {
    return Read(FrontSlots());
}
void Reel::FrontSymbols(const Ranks& ranks) {
    Write(FrontSlots(), ranks);
}
Reel::Ranks Reel::BackSymbols() const {
    return Read(BackSlots());
}
void Reel::BackSymbols(const Ranks& ranks) {
    Write(BackSlots(), ranks);
}
Reel::Ranks Reel::FinalSymbols() const {
    return Read(FinalSlots());
}
void Reel::FinalSymbols(const Ranks& ranks) {
    Write(FinalSlots(), ranks);
}

std::vector<Symbol*> Reel::GetWindowSymbols() const {
    std::vector<Symbol*> window;
    auto slots = FrontSlots();
    // FrontSlots runs from the bottom up, so walking it backwards gives the window from its top
    // row down.
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        if (*it >= 0 && *it < static_cast<int32_t>(_Symbols.size()) && _Symbols[*it]) {
            window.push_back(_Symbols[*it].get());
        }
    }
    return window;
}

// ---- the sequence ----

void Reel::Initialize(const Ranks& ranks, int32_t reelSymbolCount) {
    _SymbolAndAttachementRanks = ranks;
    // The row count has to be set before the next line, which uses it for both the slots and the
    // segment.
    _ReelSymbolCount = reelSymbolCount;
    FrontSymbols(GetSegmentRanks(0));
    // The slot below the window gets the first entry, which follows the last one when the sequence
    // is read as a ring.
    if (!ranks.empty()) BottonSymbol({ranks[0]});
}

Reel::Ranks Reel::GetSegmentRanks(int32_t index) const {
    Ranks segment;
    const auto& seq = _SymbolAndAttachementRanks;
    const int64_t S = static_cast<int64_t>(seq.size());
    if (S == 0) return segment;
    const int32_t start = ReelWrap(index, S);
    for (int32_t j = 0; j < _ReelSymbolCount; ++j) {
        // With 9 entries and 3 rows, index 0 gives entries 8, 7, 6 and index 6 gives 2, 1, 0. That
        // order matches the slot lists, which also start at the bottom row.
        segment.push_back(seq[S - 1 - ReelWrap(static_cast<int64_t>(start) + j, S)]);
    }
    return segment;
}

void Reel::PrepareSpinRanks(const Ranks& ranks) {
    Ranks seq = ranks;
    Ranks window = FrontSymbols();
    // The window is read from the bottom up and appended from the top down, so segment 0 of the
    // new sequence is what the reel already shows.
    seq.insert(seq.end(), window.rbegin(), window.rend());
    _SymbolAndAttachementRanks = std::move(seq);
}

void Reel::ChangeSymbolFlow(const Ranks& ranks) {
    const int32_t N = _ReelSymbolCount;
    // A reel of one row still keeps one symbol, where N - 1 would keep none.
    const int32_t keep = N == 1 ? 1 : N - 1;
    std::vector<int32_t> slots;
    const int32_t last = static_cast<int32_t>(_Symbols.size()) - 1;
    for (int32_t i = 0; i < keep; ++i) slots.push_back(last - N - i);
    _seeSymbolRank = Read(slots);
    int64_t pos = std::llabs(static_cast<int64_t>(_SymbolAndAttachementRanks.size()) - _turnSymbolCount);
    Ranks seq = ranks;
    const int64_t seen = static_cast<int64_t>(_seeSymbolRank.size());
    for (const auto& entry : _seeSymbolRank) {
        // Whole lengths are taken off until the place lies within the sequence: with 10 entries,
        // 25 becomes 15 and then 5. An empty sequence would never bring it down, hence the first
        // test.
        while (!seq.empty() && static_cast<int64_t>(seq.size()) < pos) {
            pos = std::llabs(pos - static_cast<int64_t>(seq.size()));
        }
        // a short listen sequence can put the place past its end: the entry then goes last
        int64_t at = pos + N + seen - 1;
        if (at > static_cast<int64_t>(seq.size())) at = static_cast<int64_t>(seq.size());
        if (at < 0) at = 0;
        // With pos 8, three rows and two kept symbols the place is 8 + 3 + 2 - 1 = 12. The second
        // symbol also goes in at 12 and pushes the first to 13, which turns their bottom-up order
        // into the sequence's top-down one.
        seq.insert(seq.begin() + at, entry);
    }
    _SymbolAndAttachementRanks = std::move(seq);
}

// ---- spinning ----

void Reel::Trigger(const char* name) {
    if (_Animator) _Animator->SetTrigger(name);
}

void Reel::StartSpin() {
    _IsSpin = true;
    Trigger("StartSpin");
}

void Reel::StopSpin() {
    _IsSpin = false;
    Trigger("StopSpin");
}

void Reel::StopReelTopDown() {
    Trigger("StopReelTopDown");
}
void Reel::StopReelDownTop() {
    Trigger("StopReelDownTop");
}

void Reel::TurnSymbol(int32_t index) {
    _turnSymbolCount = index;
    // The back slots lie one above the front slots, so this copy moves the symbols down by one.
    // Read returns a copy, so the overlap of the two lists does no harm.
    FrontSymbols(BackSymbols());
    BackSymbols(GetSegmentRanks(index));
}

void Reel::TurnSymbol() {
    TurnSymbol(_SegmentIndex);
    SegmentIndex(_SegmentIndex + 1);
}

void Reel::SymbolRolling(bool isRolling) {
    for (auto& symbol : _Symbols) {
        if (symbol) symbol->Roll(isRolling);
    }
}

void Reel::_InternalOnSpinStart() {
    // Segment 0 is in front and segment 1 goes to the back, so the first turn has to bring in
    // segment 2.
    SegmentIndex(2);
    BackSymbols(GetSegmentRanks(1));
    _OnSpinStart.Invoke();
}

void Reel::_InternalOnLoopStop() {
    _OnLoopStop.Invoke();
    if (_SymbolAndAttachementRanks.size() > 1) TopSymbol({_SymbolAndAttachementRanks[1]});
    // The segment at size minus rows holds the first entries of the sequence, so its first entry
    // lands in slot 1. A sequence shorter than the rows gives a negative index, which
    // GetSegmentRanks wraps.
    FinalSymbols(GetSegmentRanks(static_cast<int32_t>(_SymbolAndAttachementRanks.size()) - _ReelSymbolCount));
}

void Reel::_InteranlOnSpinStop() {
    BottonSymbol(TopSymbol());
    // The result is copied to the front slots before the events, so listeners that read the window
    // find it there, as does the next PrepareSpinRanks.
    FrontSymbols(FinalSymbols());
    _OnSpinStop.Invoke();
    _OnFeatureEvent.Invoke(_OrderIndex);
}
