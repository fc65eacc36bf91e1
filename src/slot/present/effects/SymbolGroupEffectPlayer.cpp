/*
 * Gathers the winning cells of a response, plays effects on their symbols and waits for them, once
 * per cycle, with an extra showing when the machine is skipping. Play refills the shared lists
 * through OnInitial and then either passes or starts the Show coroutine, which calls PlayGroup and
 * SetLinesActive around each wait. SkipAnimation links them: StopAllEffect sets it, and the cycle
 * loop and its wait read it.
 */
#include "slot/present/effects/SymbolGroupEffectPlayer.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "slot/core/Line.h"
#include "slot/core/SlotModule_Symbol.h"

namespace SlotModule {

void SymbolGroupEffectPlayer::Awake() {
    _Lines.clear();
    for (auto* line : sceneObject()->GetComponentsInChildren<Line>(true)) _Lines.emplace_back(line);
}

void SymbolGroupEffectPlayer::OnInitial(const Response& response) {
    _OnInitialEvent.Invoke();
    _symbolsPosList.clear();
    _ShowLines.clear();
    _totalWin = 0;
    highestWinCount = 0;
    SkipAnimation = PayMachineSkip();
    if (!response) return;
    PayCellGroup group = GatherPayCells(*response, _GroupPlayerType, _ScatterSymbolRank, PayWindowSymbols(), false);
    _symbolsPosList = std::move(group.cells);
    // Without line objects the indices are dropped, so SetLinesActive has nothing to look up and
    // logs no errors.
    if (!_Lines.empty()) _ShowLines = std::move(group.lines);
    _totalWin = group.total;
    highestWinCount = group.highestWinCount;
}

void SymbolGroupEffectPlayer::Play(Response response) {
    if (!response) return;
    OnInitial(response);
    // OnInitial has just set SkipAnimation from the machine, so it must run before this test.
    if (_symbolsPosList.empty() || (_CanSkip && SkipAnimation)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(Show(std::move(response)));
}

void SymbolGroupEffectPlayer::StopAllEffect() {
    // The flag doubles as a guard: once it is true, further calls leave the effects alone until
    // OnInitial sets it anew.
    if (SkipAnimation) return;
    SkipAnimation = true;
    if (_EffectRoot)
        for (auto* effect : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(false)) effect->End();
}

void SymbolGroupEffectPlayer::SetLinesActive(bool active) {
    if (!_NeedShowLine) return;
    for (int32_t index : _ShowLines) {
        if (index >= 0 && static_cast<size_t>(index) < _Lines.size() && _Lines[static_cast<size_t>(index)])
            _Lines[static_cast<size_t>(index)]->sceneObject()->SetActive(active);
        else if (active)
            Debug::LogError("SymbolGroupEffectPlayer: no line object " + std::to_string(index));
    }
}

void SymbolGroupEffectPlayer::PlayGroup() {
    running_.clear();
    const auto window = PayWindowSymbols();
    for (int32_t cell : _symbolsPosList) {
        SlotModule_Symbol* symbol = PaySymbolAt(window, cell);
        if (!symbol) continue;
        const std::string& name =
            _EffectPlayerType == EffectPlayerType::WinEffect ? symbol->WinEffectName() : symbol->HitEffectName();
        Effect* effect = PaySpawn(name, symbol, _EffectRoot.get(), _effectSize);
        if (!effect) continue;
        platform::Ref<Effect> ref(effect);
        effect->OnStop().AddListener(this, [this, ref] {
            PayErase(running_, ref.get());
            if (ref) ref->OnStop().RemoveAllListeners();
        });
        // Listed before PlayEffect, so an effect that stops during that call is already there to
        // be erased.
        running_.push_back(ref);
        EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, cell);
        PaySetWinCount(effect, highestWinCount);
    }
}

platform::Routine SymbolGroupEffectPlayer::Show(Response response) {
    co_await platform::NextFrame{};
    _OnWinTotalPrize.Invoke(_totalWin);
    // If SkipAnimation is already true and _CanSkip is false, no cycle runs and the group is shown
    // only by the skip branch below, provided the machine still skips.
    for (int32_t j = 0; j < EffectTimes && !SkipAnimation; ++j) {
        PlayEffect.Invoke(response);
        _AudioEvent.Invoke(_totalWin);
        PlayGroup();
        SetLinesActive(true);
        co_await PayWaitEffects(running_, [this] { return SkipAnimation; });
        SetLinesActive(false);
    }
    StopAllEffect();
    if (PayMachineSkip()) {
        // the skip shows the whole group once more, all at once
        PlayEffect.Invoke(response);
        _AudioEvent.Invoke(_totalWin);
        _OnSkip.Invoke(_totalWin);
        PlayGroup();
        SetLinesActive(true);
        // SkipAnimation is true by now, so this wait gets a constant condition; the cycles' one
        // would report a skip at once.
        co_await PayWaitEffects(running_, [] { return false; });
        SetLinesActive(false);
    }
    SkipAnimation = true;
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
