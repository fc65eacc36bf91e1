/*
 * Moves symbols through one respin reel by copying ranks between fixed symbol objects while the
 * animator supplies the motion. TurnSymbol makes one strip step, built on Row and SetRow, which
 * clip to the symbols present. StartSpin and StopSpin only set triggers, and End tells the
 * listeners that the reel has come to rest.
 */
#include "titles/choice_rows/ruziz/RuZiz_ReReelPlayer.h"

#include <algorithm>
#include <array>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"

using SlotModule::SlotModule_SymbolRank;

void RuZiz_ReReelPlayer::Awake() {
    animator_ = GetComponent<platform::Animator>();
    GetSymbols();
    // Replaces any value set on the component before Awake.
    _ReelSymbolCount = 3;
}

void RuZiz_ReReelPlayer::GetSymbols() {
    // A filled list is kept, so a second call cannot reverse the order again.
    if (!_Symbols.empty()) return;
    for (SlotModule_Symbol* s : GetComponentsInChildren<SlotModule_Symbol>(true)) {
        platform::Transform* parent = s->transform()->parent();
        platform::Transform* grand = parent ? parent->parent() : nullptr;
        // Only symbols exactly two levels down count, which leaves out symbols nested deeper, such
        // as one below another symbol.
        if (grand == transform()) _Symbols.emplace_back(s);
    }
    if (ShouldRevert) std::reverse(_Symbols.begin(), _Symbols.end());
}

std::vector<RuZiz_ReReelPlayer::Pair> RuZiz_ReReelPlayer::Row(int32_t first, int32_t count) const {
    std::vector<Pair> out;
    // Row(-1, 3) returns symbols 0 and 1; an empty slot inside the range yields a default pair, so
    // later entries keep their places.
    for (int32_t i = std::max(first, 0); i < first + count && i < Count(); ++i)
        out.push_back(_Symbols[static_cast<size_t>(i)] ? _Symbols[static_cast<size_t>(i)]->SymbolAndAttachementRank()
                                                       : Pair{});
    return out;
}

void RuZiz_ReReelPlayer::SetRow(int32_t first, const std::vector<Pair>& pairs) {
    for (size_t k = 0; k < pairs.size(); ++k) {
        const int32_t i = first + static_cast<int32_t>(k);
        if (i < 0 || i >= Count() || !_Symbols[static_cast<size_t>(i)]) continue;
        _Symbols[static_cast<size_t>(i)]->SymbolAndAttachementRank(pairs[k]);
    }
}

RuZiz_ReReelPlayer::Pair RuZiz_ReReelPlayer::WindoiwTopSymbol() const {
    auto row = Row(_ReelSymbolCount + 1, 1);
    return row.empty() ? Pair{} : row.front();
}

void RuZiz_ReReelPlayer::StartSpin() {
    if (!animator_) return;
    // A stop trigger still pending from before could otherwise end the new spin at once.
    animator_->ResetTrigger("StopReSpin");
    animator_->SetTrigger("StartReSpin");
}

void RuZiz_ReReelPlayer::StopSpin() {
    if (animator_) animator_->SetTrigger("StopReSpin");
}

void RuZiz_ReReelPlayer::SetTrigger(const std::string& Trigger) {
    if (animator_) animator_->SetTrigger(Trigger);
}

void RuZiz_ReReelPlayer::TurnSymbol() {
    SlotModule_SymbolRank rank{};
    int32_t next = _ReelStartPos - 1;
    std::optional<SlotModule::SlotModule_ReelData> step;
    if (RandEngineProxy::IsExist())
        step = RandEngineProxy::Instance()->CallGetNextRoll(_ReelIndex, 0, _ReelStartPos, kRuZizStripRange);
    if (step) {
        rank = step->ReelRank;
        next = step->ReelStartPos;
    } else {
        // a strip shorter than the reel's range or none: a drawn symbol keeps the reel turning
        rank = GetNextSymbol();
    }
    // The strip is walked downwards and wraps: without a step from the engine, position 0 gives
    // -1, which becomes 126.
    if (next < 0) next = kRuZizStripRange - 1;
    // The two rows overlap by all but one symbol, so this copy shifts the reel by one. With 9
    // symbols and rows of 3, A B C D at 4 to 7 becomes A A B C, and the new rank then replaces the
    // first A.
    FrontSymbols(BackSymbols());
    // Read again after the shift; the row as it was before would undo part of it when written
    // back.
    _NewBackSymbols = BackSymbols();
    if (!_NewBackSymbols.empty()) _NewBackSymbols.front().Rank = rank;
    BackSymbols(_NewBackSymbols);
    _ReelStartPos = next;
}

void RuZiz_ReReelPlayer::SymbolRolling(bool isRolling) {
    for (const auto& s : _Symbols) {
        if (!s) continue;
        s->Roll(isRolling);
        if (SlotModule_Symbol* a = s->Attachement()) a->Roll(isRolling);
    }
}

SlotModule_SymbolRank RuZiz_ReReelPlayer::GetNextSymbol() {
    // The upper bound is exclusive, so the result is a single bit from 1 << 6 (64) to 1 << 12
    // (4096).
    return static_cast<SlotModule_SymbolRank>(1 << RandomNum(6, 13));
}

int32_t RuZiz_ReReelPlayer::RandomNum(int32_t min, int32_t max) {
    return platform::Random::Range(min, max);
}

void RuZiz_ReReelPlayer::FirstStopAudio() {
    if (!_AudioPlayer) return;
    _AudioPlayer->setClip(_FirstStopAudio);
    _AudioPlayer->Play();
}

void RuZiz_ReReelPlayer::ReReSpinAudio() {
    if (!_AudioPlayer) return;
    _AudioPlayer->Stop();
    _AudioPlayer->setClip(_ReReSpinAudio);
    _AudioPlayer->Play();
}

void RuZiz_ReReelPlayer::End() {
    OnStop.Invoke();
    // This also drops a listener added during the raise, so one meant for the next stop must be
    // added after End returns.
    OnStop.RemoveAllListeners();
}
