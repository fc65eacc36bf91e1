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

using SlotModule::SlotModule_SymbolRank;

namespace {

// Positions on the cell grid are laid out by the scene; a hair of float error still counts as the place.
int32_t DJPWinPlayerIndexOf(const float* places, size_t count, float v) {
    for (size_t i = 0; i < count; ++i)
        if (std::fabs(places[i] - v) < 0.5f) return static_cast<int32_t>(i);
    return -1;
}

std::vector<SlotModule_Symbol*> DJPWinPlayerWindow() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                   : std::vector<SlotModule_Symbol*>{};
}

}  // namespace

void CheckAllword::Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    const int32_t kind = response ? response->KindOfKindResult.KindID : 0;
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
    const auto window = DJPWinPlayerWindow();
    if (window.empty() || !window[0]) return _MixedKindAudioClip;
    const SlotModule_SymbolRank first = window[0]->Rank();
    for (auto* s : window)
        if (!s || s->Rank() != first) return _MixedKindAudioClip;
    return ClipOfRank(first);
}

void DJPWinPlayer::AppendBetAndCountSounds(const SlotModule::SlotModule_SlotsResponse& r, Clip clip,
                                           std::vector<Clip>& out) const {
    // a missing clip of a table plays the default one
    auto raise = [this, &out](const Clip& c) { out.push_back(c ? c : _DefaultAudioClip); };
    if ((_WinPlayType & WinBet) != 0) {
        // no bet, no multiple
        const double multiple = r.Bet > 0 ? r.CurrentScore / r.Bet : 0.0;
        for (const auto& gate : _WinBetAudios) {
            if (multiple < gate.BetGate) break;
            clip = gate.AudioClip;
        }
        raise(clip);
    }
    if ((_WinPlayType & LineType) != 0 && !r.LinePayResults.empty()) {
        size_t longest = 0;
        for (const auto& l : r.LinePayResults) longest = std::max(longest, l.LineSymbolRanks.size());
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
        out.push_back(clip ? clip : _DefaultAudioClip);
    }
    AppendBetAndCountSounds(r, clip, out);
    return out;
}

std::vector<DJPWinPlayer::Clip> DJPWinPlayer::LineSounds(const SlotModule::SlotModule_SlotsResponse& r) const {
    std::vector<Clip> out;
    Clip clip = _DefaultAudioClip;
    if ((_WinPlayType & SymbolRank) != 0) {
        const SlotModule::SlotModule_LinePayResult* top = nullptr;
        for (const auto& l : r.LinePayResults)
            if (static_cast<int64_t>(l.LineSymbolRanks.size()) >= _theSmallestPrizeCount &&
                (!top || static_cast<int64_t>(l.Rank) > static_cast<int64_t>(top->Rank)))
                top = &l;
        if (top) clip = ClipOfRank(top->Rank);
        if (!r.FeatureGameResult.empty()) clip = ClipOfRank(SlotModule_SymbolRank::ScatterA);
        out.push_back(clip ? clip : _DefaultAudioClip);
    }
    AppendBetAndCountSounds(r, clip, out);
    return out;
}

std::vector<int32_t> DJPWinPlayer::WinCells(const SlotModule::SlotModule_SlotsResponse& r) const {
    std::vector<int32_t> cells;
    auto add = [&cells](int32_t c) {
        if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
    };
    for (const auto& f : r.FeatureGameResult)
        for (size_t j = 0; j < f.Position.size() && j < f.LineSymbolRanks.size(); ++j)
            if ((static_cast<int64_t>(f.LineSymbolRanks[j]) & static_cast<int64_t>(_ScatterSymbolRank)) != 0)
                add(f.Position[j]);
    for (const auto& l : r.LinePayResults)
        for (int32_t c : l.Position) add(c);
    return cells;
}

void DJPWinPlayer::Play(Response response) {
    _skipAnimation = false;
    if (!response) return;
    if (response->KindOfKindResult.KindID >= 1) {
        StartCoroutine(AllPlate(std::move(response)));
    } else if (response->LinePayResults.empty() && response->FeatureGameResult.empty()) {
        _OnPass.Invoke(response);
    } else {
        StartCoroutine(Lines(std::move(response)));
    }
}

void DJPWinPlayer::PlayAudio(Response response) {
    (void)response;
    if ((_WinPlayType & SymbolRank) == 0) return;
    Clip clip = AllPlateSymbolClip();
    _OnAudio.Invoke(clip ? clip : _DefaultAudioClip);
}

Effect* DJPWinPlayer::PlayEffect(SlotModule_Symbol* symbol) {
    if (!symbol) return nullptr;
    Effect* effect = SlotModule::SchemeSteps::SpawnAt(symbol->WinEffectName(), symbol, _EffectRoot.get());
    if (!effect || !_EffectRoot) return effect;
    const int32_t row = DJPWinPlayerIndexOf(_CellRowY.data(), _CellRowY.size(), symbol->transform()->localPosition().y);
    if (row < 0) return effect;
    effect->transform()->SetSiblingIndex(5 * row);
    const int32_t column =
        DJPWinPlayerIndexOf(_CellColumnX.data(), _CellColumnX.size(), effect->transform()->localPosition().x);
    if (column < 0) return effect;
    symbolsEffect[static_cast<size_t>(5 * row + column)] = effect;
    return effect;
}

void DJPWinPlayer::ApplyDrawOrder() {
    for (size_t slot = 0; slot < symbolsEffect.size(); ++slot) {
        if (symbolsEffect[slot]) symbolsEffect[slot]->transform()->SetSiblingIndex(static_cast<int>(slot));
        symbolsEffect[slot] = nullptr;
    }
}

void DJPWinPlayer::StopAllEffect() {
    if (_skipAnimation) return;
    _skipAnimation = true;
    if (!_EffectRoot) return;
    for (auto* e : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) e->setDelaySecend(0);
}

platform::Routine DJPWinPlayer::WaitEffects(std::shared_ptr<int32_t> running) {
    bool held = false;
    co_await SlotBoundedWait([running] { return *running <= 0; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DJPWinPlayer: a win effect never stopped");
}

platform::Routine DJPWinPlayer::AllPlate(Response response) {
    _OnStart.Invoke(response);
    _OnWinPrize.Invoke(0);
    auto running = std::make_shared<int32_t>(0);
    for (SlotModule_Symbol* symbol : DJPWinPlayerWindow()) {
        Effect* effect = symbol ? SlotModule::SchemeSteps::SpawnAt(symbol->WinEffectName(), symbol, _EffectRoot.get())
                                : nullptr;
        if (!effect) continue;
        *running += 1;
        effect->OnStop().AddListener(effect, [running] { *running -= 1; });
        effect->Play();
    }
    for (const auto& clip : AllPlateSounds(*response)) _OnAudio.Invoke(clip);
    co_await WaitEffects(running);
    _skipAnimation = true;
    _OnStop.Invoke(response);
}

platform::Routine DJPWinPlayer::Lines(Response response) {
    const bool skipped = SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
    const double multiple = response->Bet > 0 ? response->CurrentScore / response->Bet : 0.0;
    if (skipped || multiple < _theSmallestWinBet) {
        _skipAnimation = true;
        _OnStop.Invoke(response);
        co_return;
    }
    _OnStart.Invoke(response);
    for (const auto& clip : LineSounds(*response)) _OnAudio.Invoke(clip);
    const auto window = DJPWinPlayerWindow();
    auto running = std::make_shared<int32_t>(0);
    for (int32_t cell : WinCells(*response)) {
        if (cell < 0 || static_cast<size_t>(cell) >= window.size() || !window[static_cast<size_t>(cell)]) continue;
        SlotModule_Symbol* symbol = window[static_cast<size_t>(cell)];
        symbol->Black(false);
        Effect* effect = PlayEffect(symbol);
        if (!effect) continue;
        *running += 1;
        effect->OnStop().AddListener(effect, [running] { *running -= 1; });
        effect->Play();
    }
    ApplyDrawOrder();
    co_await WaitEffects(running);
    _skipAnimation = true;
    _OnStop.Invoke(response);
}
