/*
 * Picks the win sounds from the scene's tables and runs one of two routines, AllPlate or Lines,
 * which count their effects in a shared counter, wait for them and raise _OnStop. For line wins
 * PlayEffect files the effects by cell in symbolsEffect, and ApplyDrawOrder turns that array into
 * sibling order and empties it. Both routines leave _skipAnimation true at their end, and
 * StopAllEffect acts only while it is false.
 */
#include "titles/choice_rows/dragon_jackpot/DJPWinPlayer.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"
#include "titles/choice_rows/ChoiceRowsWinSteps.h"

using SlotModule::SlotModule_SymbolRank;

namespace {

// Positions on the cell grid are laid out by the scene; a hair of float error still counts as the place.
int32_t DJPWinPlayerIndexOf(const float* places, size_t count, float v) {
    // With rows at 410, 250 and 90, a y of 250.3 gives row 1, while 300 is near none of them and
    // gives -1.
    for (size_t i = 0; i < count; ++i)
        if (std::fabs(places[i] - v) < 0.5f) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

void CheckAllword::Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    const int32_t kind = response ? response->KindOfKindResult.KindID : 0;
    // A null response counts as kind 0 and so goes to _Normal, as does 255.
    if (kind >= 1 && kind <= 254) {
        _Allword.Invoke(response);
    } else {
        _Normal.Invoke(response);
    }
}

DJPWinPlayer::Clip DJPWinPlayer::ClipOfRank(SlotModule_SymbolRank rank) const {
    for (const auto& pair : _SymbolAudios)
        if (pair.SymbolRank == rank) return pair.AudioClip;
    return nullptr;
}

DJPWinPlayer::Clip DJPWinPlayer::AllPlateSymbolClip() const {
    // The mixed clip serves only a window without a rank; a rank that has no table row gives a
    // null clip instead.
    const auto rank = choice_rows::WindowRank();
    return rank ? ClipOfRank(*rank) : _MixedKindAudioClip;
}

void DJPWinPlayer::AppendBetAndCountSounds(const SlotModule::SlotModule_SlotsResponse& r, Clip clip,
                                           std::vector<Clip>& out) const {
    // a table without a row for the win raises no clip: the listener plays nothing
    auto raise = [&out](const Clip& c) { out.push_back(c); };
    if ((_WinPlayType & WinBet) != 0) {
        // no bet, no multiple
        const double multiple = choice_rows::WinMultiple(r);
        // The walk stops at the first gate above the multiple, so the table must rise by BetGate.
        // Gates 1, 5 and 10 with a multiple of 7 end on the clip of gate 5; below the first gate
        // the incoming clip stays.
        for (const auto& gate : _WinBetAudios) {
            if (multiple < gate.BetGate) break;
            clip = gate.AudioClip;
        }
        raise(clip);
    }
    if ((_WinPlayType & LineType) != 0 && !r.LinePayResults.empty()) {
        size_t longest = 0;
        for (const auto& l : r.LinePayResults) longest = std::max(longest, l.LineSymbolRanks.size());
        // Negative counts are ruled out before the cast to size_t. Among rows with the same count
        // the last one wins, and with no match the clip chosen by the steps before is raised.
        for (const auto& row : _WinCountAudios)
            if (row.WinCount >= 0 && static_cast<size_t>(row.WinCount) == longest) clip = row.AudioClip;
        raise(clip);
    }
}

std::vector<DJPWinPlayer::Clip> DJPWinPlayer::AllPlateSounds(const SlotModule::SlotModule_SlotsResponse& r) const {
    std::vector<Clip> out;
    Clip clip = _DefaultAudioClip;
    if ((_WinPlayType & SymbolRank) != 0) {
        clip = AllPlateSymbolClip();
        out.push_back(clip);
    }
    AppendBetAndCountSounds(r, clip, out);
    return out;
}

std::vector<DJPWinPlayer::Clip> DJPWinPlayer::LineSounds(const SlotModule::SlotModule_SlotsResponse& r) const {
    std::vector<Clip> out;
    Clip clip = _DefaultAudioClip;
    if ((_WinPlayType & SymbolRank) != 0) {
        const SlotModule::SlotModule_LinePayResult* top = nullptr;
        // Takes the highest rank value among the lines that are long enough; on a tie the earlier
        // line stays. With the default minimum of 2 a line of one symbol is passed over.
        for (const auto& l : r.LinePayResults)
            if (static_cast<int64_t>(l.LineSymbolRanks.size()) >= _theSmallestPrizeCount &&
                (!top || static_cast<int64_t>(l.Rank) > static_cast<int64_t>(top->Rank)))
                top = &l;
        if (top) clip = ClipOfRank(top->Rank);
        // Any feature result replaces the line's clip, even with a null one when the table has no
        // scatter row.
        if (!r.FeatureGameResult.empty()) clip = ClipOfRank(SlotModule_SymbolRank::ScatterA);
        out.push_back(clip);
    }
    AppendBetAndCountSounds(r, clip, out);
    return out;
}

std::vector<int32_t> DJPWinPlayer::WinCells(const SlotModule::SlotModule_SlotsResponse& r) const {
    return choice_rows::WinCells(r, _ScatterSymbolRank, false);
}

void DJPWinPlayer::Play(Response response) {
    choice_rows::PlayByRoute(*this, std::move(response), &DJPWinPlayer::AllPlate, &DJPWinPlayer::Lines);
}

void DJPWinPlayer::PlayAudio(Response response) {
    (void)response;
    if ((_WinPlayType & SymbolRank) == 0) return;
    _OnAudio.Invoke(AllPlateSymbolClip());
}

Effect* DJPWinPlayer::PlayEffect(SlotModule_Symbol* symbol) {
    if (!symbol) return nullptr;
    Effect* effect = SlotModule::SchemeSteps::SpawnAt(symbol->WinEffectName(), symbol, _EffectRoot.get());
    // Without a root there is no common parent to order under, so the effect is returned unfiled.
    // An effect off the grid is also returned, and still plays.
    if (!effect || !_EffectRoot) return effect;
    const int32_t row = DJPWinPlayerIndexOf(_CellRowY.data(), _CellRowY.size(), symbol->transform()->localPosition().y);
    if (row < 0) return effect;
    // A first placing by row alone (row 2 goes to index 10); ApplyDrawOrder sets the final index
    // by cell.
    effect->transform()->SetSiblingIndex(5 * row);
    const int32_t column =
        DJPWinPlayerIndexOf(_CellColumnX.data(), _CellColumnX.size(), effect->transform()->localPosition().x);
    if (column < 0) return effect;
    // Row 1, column 3 lands in slot 8. A second effect on the same cell takes over the slot.
    symbolsEffect[static_cast<size_t>(5 * row + column)] = effect;
    return effect;
}

void DJPWinPlayer::ApplyDrawOrder() {
    for (size_t slot = 0; slot < symbolsEffect.size(); ++slot) {
        if (symbolsEffect[slot]) symbolsEffect[slot]->transform()->SetSiblingIndex(static_cast<int>(slot));
        // Emptied so that the next win does not reorder effects of this one.
        symbolsEffect[slot] = nullptr;
    }
}

void DJPWinPlayer::StopAllEffect() {
    if (_skipAnimation) return;
    // Set before the root is tested, so a skip is recorded even without a root, and a second call
    // returns at once.
    _skipAnimation = true;
    if (!_EffectRoot) return;
    for (auto* e : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) e->setDelaySecend(0);
}

platform::Routine DJPWinPlayer::AllPlate(Response response) {
    _OnStart.Invoke(response);
    // Raises 0 here; the all-plate sum is raised by DJPKindOfKindPayResultPlayer through its own
    // _OnWinPrize.
    _OnWinPrize.Invoke(0);
    auto running = std::make_shared<int32_t>(0);
    choice_rows::PlayWindowWinEffects(_EffectRoot.get(), running);
    for (const auto& clip : AllPlateSounds(*response)) _OnAudio.Invoke(clip);
    co_await choice_rows::WaitEffects(running, _MaxWaitSeconds, "DJPWinPlayer");
    _skipAnimation = true;
    _OnStop.Invoke(response);
}

platform::Routine DJPWinPlayer::Lines(Response response) {
    const bool skipped = SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
    // The default threshold of -1 lets every multiple from 0 up pass, leaving only the skip to cut
    // the routine short. In that case _OnStop comes without _OnStart, so listeners must not count
    // on the pair.
    if (skipped || choice_rows::WinMultiple(*response) < _theSmallestWinBet) {
        _skipAnimation = true;
        _OnStop.Invoke(response);
        co_return;
    }
    _OnStart.Invoke(response);
    for (const auto& clip : LineSounds(*response)) _OnAudio.Invoke(clip);
    const auto window = choice_rows::WindowSymbols();
    auto running = std::make_shared<int32_t>(0);
    for (int32_t cell : WinCells(*response)) {
        SlotModule_Symbol* symbol = choice_rows::WindowSymbol(window, cell);
        if (!symbol) continue;
        symbol->Black(false);
        choice_rows::CountAndPlay(PlayEffect(symbol), running);
    }
    // Done after the whole loop, because each PlayEffect call can move siblings and would upset an
    // order set earlier.
    ApplyDrawOrder();
    co_await choice_rows::WaitEffects(running, _MaxWaitSeconds, "DJPWinPlayer");
    _skipAnimation = true;
    _OnStop.Invoke(response);
}
