/*
 * Holds a column of symbol components as numbered slots and changes what they show as the animator
 * spins, stops or shifts the reel. The trigger methods set a flag and fire an animator trigger;
 * LampRingReelState hears the resulting states and calls back to turn, settle or move the column.
 * The column views go through Slot and Range, which ignore numbers outside the column, so a short
 * column drops writes instead of failing. Views counted from the bottom depend on
 * _ReelSymbolCount, so Initialize has to set it before they are used.
 */
#include "titles/lamp_ring/LampRingInnerReel.h"

#include <array>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"

namespace SlotModule {

namespace {

// The weights add up to 580 while the draw covers 600 values. The last 20 match no entry and fall
// back to index 0, which therefore has 90 chances in 600 rather than 70.
constexpr std::array<int32_t, 8> kLampRingReelWeights = {70, 30, 40, 50, 60, 85, 115, 130};
constexpr int32_t kLampRingReelDrawRange = 600;

}  // namespace

void LampRingInnerReel::Awake() {
    _Animator = GetComponent<platform::Animator>();
    _Symbols.clear();
    platform::Transform* t = transform();
    // Slot numbers follow the children that carry a symbol; a child without one takes no number.
    // Reordering the children changes which slots the turn and the stop touch.
    for (int i = 0; t && i < t->childCount(); ++i) {
        if (auto* s = t->GetChild(i)->sceneObject()->GetComponent<SlotModule_Symbol>()) _Symbols.emplace_back(s);
    }
    // the look-only draw need not repeat between reels
    random_.Seed(static_cast<uint64_t>(platform::Random::stream().NextU64()));
}

// ---- triggers ----

void LampRingInnerReel::StartSpin() {
    // The flag follows the request, not the animation: it changes at once, and also when there is
    // no animator. The other triggers work the same way.
    _IsSpin = true;
    if (_Animator) _Animator->SetTrigger("StartSpin");
}
void LampRingInnerReel::StartSpinUp() {
    _IsSpin = true;
    if (_Animator) _Animator->SetTrigger("StartSpinUp");
}
void LampRingInnerReel::StopSpin() {
    _IsSpin = false;
    if (_Animator) _Animator->SetTrigger("StopSpin");
}
void LampRingInnerReel::StopSpinUp() {
    _IsSpin = false;
    if (_Animator) _Animator->SetTrigger("StopSpinUp");
}
void LampRingInnerReel::Down() {
    _IsSpin = false;
    if (_Animator) _Animator->SetTrigger("Down");
}
void LampRingInnerReel::Up() {
    _IsSpin = false;
    if (_Animator) _Animator->SetTrigger("Up");
}

// ---- slots ----

SlotModule_Symbol* LampRingInnerReel::SymbolAt(int32_t i) const {
    if (i < 0 || i >= SlotCount()) return nullptr;
    return _Symbols[static_cast<size_t>(i)].get();
}

LampRingInnerReel::Pair LampRingInnerReel::Slot(int32_t i) const {
    auto* s = SymbolAt(i);
    // A missing slot reads as a default Pair, so Range returns count entries even where it runs
    // past the column.
    return s ? s->SymbolAndAttachementRank() : Pair{};
}

void LampRingInnerReel::Slot(int32_t i, const Pair& v) {
    if (auto* s = SymbolAt(i)) s->SymbolAndAttachementRank(v);
}

std::vector<LampRingInnerReel::Pair> LampRingInnerReel::Range(int32_t first, int32_t count) const {
    std::vector<Pair> out;
    for (int32_t i = 0; i < count; ++i) out.push_back(Slot(first + i));
    return out;
}

void LampRingInnerReel::Range(int32_t first, const std::vector<Pair>& v) {
    // The length of v decides how much is written, not _ReelSymbolCount; entries that fall outside
    // the column are dropped.
    for (size_t i = 0; i < v.size(); ++i) Slot(first + static_cast<int32_t>(i), v[i]);
}

LampRingInnerReel::Pair LampRingInnerReel::TopSymbol() const {
    return Slot(0);
}
void LampRingInnerReel::TopSymbol(const Pair& v) {
    Slot(0, v);
}
LampRingInnerReel::Pair LampRingInnerReel::BottonSymbol() const {
    return Slot(SlotCount() - 1);
}
void LampRingInnerReel::BottonSymbol(const Pair& v) {
    Slot(SlotCount() - 1, v);
}
LampRingInnerReel::Pair LampRingInnerReel::WindoiwTopSymbol() const {
    // With nine slots and a count of 3, FinalSymbols covers slots 1 to 3, this is slot 4,
    // BackSymbols covers 4 to 6, FrontSymbols 5 to 7, and the bottom is slot 8.
    return Slot(_ReelSymbolCount + 1);
}
void LampRingInnerReel::WindoiwTopSymbol(const Pair& v) {
    Slot(_ReelSymbolCount + 1, v);
}
std::vector<LampRingInnerReel::Pair> LampRingInnerReel::FinalSymbols() const {
    return Range(1, _ReelSymbolCount);
}
void LampRingInnerReel::FinalSymbols(const std::vector<Pair>& v) {
    Range(1, v);
}
std::vector<LampRingInnerReel::Pair> LampRingInnerReel::FrontSymbols() const {
    return Range(SlotCount() - 1 - _ReelSymbolCount, _ReelSymbolCount);
}
void LampRingInnerReel::FrontSymbols(const std::vector<Pair>& v) {
    Range(SlotCount() - 1 - _ReelSymbolCount, v);
}
std::vector<LampRingInnerReel::Pair> LampRingInnerReel::BackSymbols() const {
    return Range(SlotCount() - 2 - _ReelSymbolCount, _ReelSymbolCount);
}
void LampRingInnerReel::BackSymbols(const std::vector<Pair>& v) {
    Range(SlotCount() - 2 - _ReelSymbolCount, v);
}

// ---- operations ----

void LampRingInnerReel::Initialize(const std::vector<Pair>& ranks, int32_t GetReelSymbolCount, const Pair& topRanks) {
    // The count comes first because FrontSymbols and WindoiwTopSymbol compute their slots from it.
    _ReelSymbolCount = GetReelSymbolCount;
    FrontSymbols(ranks);
    if (!ranks.empty()) BottonSymbol(ranks[0]);
    WindoiwTopSymbol(topRanks);
}

std::vector<SlotModule_Symbol*> LampRingInnerReel::GetWindowSymbols() const {
    std::vector<SlotModule_Symbol*> out;
    for (int32_t i = 0; i < _ReelSymbolCount; ++i)
        if (auto* s = SymbolAt(SlotCount() - 1 - _ReelSymbolCount + i)) out.push_back(s);
    return out;
}

void LampRingInnerReel::TurnSymbol(int32_t) {
    // Slot 3 must copy slot 2 before the draw overwrites it, or both would show the new symbol.
    Slot(3, Slot(2));
    if (auto* s = SymbolAt(2)) s->Rank(ReelTool::TransFormToSymbolRank(NextSymbolNumber()));
    _ReelStartPos = 0;
}

void LampRingInnerReel::SymbolRolling(bool isRolling) {
    for (auto& s : _Symbols)
        if (s) s->Roll(isRolling);
}

void LampRingInnerReel::_InteranlOnSpinStop() {
    BottonSymbol(TopSymbol());
    // FinalSymbols returns a copy, so the write stays correct even when the two ranges overlap in
    // a short column. Both copies are done before the listeners run, so they see the settled
    // column.
    FrontSymbols(FinalSymbols());
    _OnSpinStop.Invoke();
    _OnFeatureEvent.Invoke(_OrderIndex);
}

void LampRingInnerReel::_OnSpinStopResult() {
    Slot(3, Slot(1));
}

void LampRingInnerReel::ReelMove(int32_t mode) {
    const int32_t last = SlotCount() - 1;
    if (last < 1) return;
    if (mode == 1) {
        // Each pass reads a neighbour that has not been overwritten yet, hence upward here and
        // downward for mode 0. The far end is filled last, from the already shifted column: 0..8
        // becomes 1..8 followed by 1.
        for (int32_t i = 0; i < last; ++i) Slot(i, Slot(i + 1));
        Slot(last, Slot(0));
    } else if (mode == 0) {
        for (int32_t i = last; i >= 1; --i) Slot(i, Slot(i - 1));
        Slot(0, Slot(last));
    }
}

// ---- the weighted draw ----

int32_t LampRingInnerReel::DrawIndex(int32_t value) {
    int32_t sum = 0;
    for (size_t i = 0; i < kLampRingReelWeights.size(); ++i) {
        sum += kLampRingReelWeights[i];
        // The comparison is strict, so 69 gives index 0 and 70 gives index 1.
        if (sum > value) return static_cast<int32_t>(i);
    }
    return 0;
}

int32_t LampRingInnerReel::NextSymbolNumber(int32_t firstValue, int32_t secondValue) {
    const int32_t index = DrawIndex(firstValue);
    // Indexes 1 to 7 become numbers 3 to 9, which leaves 1 and 2 unused; the second draw skips
    // this shift and needs the correction below. nextRank stays as it was on a repeat, so the
    // redrawn number may equal it again.
    int32_t number = index == 0 ? 0 : index + 2;
    if (number == nextRank) {
        // a repeat gives way to a second draw, taken as its bare index
        number = DrawIndex(secondValue);
    } else {
        nextRank = number;
    }
    if (number == 1 || number == 2) number = 3;
    return number;
}

int32_t LampRingInnerReel::NextSymbolNumber() {
    // Both values are drawn even if the second goes unused, so a call takes the same amount from
    // the generator whatever the result.
    const int32_t a = random_.Range(0, kLampRingReelDrawRange);
    const int32_t b = random_.Range(0, kLampRingReelDrawRange);
    return NextSymbolNumber(a, b);
}

// ---- the state callback ----

LampRingInnerReel* LampRingReelState::Reel(platform::Animator* animator) {
    if (!reel_ && animator) reel_ = animator->GetComponent<LampRingInnerReel>();
    return reel_.get();
}

void LampRingReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    auto* reel = Reel(animator);
    if (!reel) return;
    if (stateInfo.IsName("ReelStartSpin")) {
        reel->_InternalOnSpinStart();
    } else if (stateInfo.IsName("ReelKeepSpin")) {
        _Turn = 0;
        reel->_InternalOnLoopStart();
    }
}

void LampRingReelState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    auto* reel = Reel(animator);
    if (!reel || !stateInfo.IsName("ReelKeepSpin")) return;
    const float loops = std::floor(stateInfo.normalizedTime);
    // The whole part of normalizedTime counts finished loops: 0.9 does nothing, 1.1 turns once. A
    // jump from 0.9 to 3.1 still turns once and records 3. The negated test also rejects NaN, and
    // the upper limit keeps the cast within int32_t.
    if (!(loops > static_cast<float>(_Turn)) || loops > 2.0e9f) return;
    _Turn = static_cast<int32_t>(loops);
    reel->TurnSymbol(_Turn);
}

void LampRingReelState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    auto* reel = Reel(animator);
    if (!reel) return;
    if (stateInfo.IsName("ReelStopSpin")) {
        // The result is copied on leaving the state, so slot 1 has to be filled before then.
        reel->_OnSpinStopResult();
        if (auto* sound = animator->GetComponent<platform::AudioSource>()) sound->Play();
    } else if (stateInfo.IsName("ReelDown")) {
        reel->ReelMove(0);
    } else if (stateInfo.IsName("ReelUp")) {
        reel->ReelMove(1);
    }
}

void RegisterLampRingReelStates() {
    platform::StateMachineBehaviourRegistry::Register<DozevUvorad_ReelState>("DozevUvorad_ReelState");
    platform::StateMachineBehaviourRegistry::Register<Radureride_ReelState>("Radureride_ReelState");
    platform::StateMachineBehaviourRegistry::Register<DodirAdad_ReelState>("DodirAdad_ReelState");
}

}  // namespace SlotModule
