/*
 * Lights the pay-line objects of a response's winning lines and reports each through events, with
 * no effects of its own unless the machine skips or all lines are set to play together. Play books
 * the wins and starts the LineShow routine, which walks the lines, runs the combined display if it
 * is called for, and ends by switching the lines off and raising _OnStop. _skipAnimation links
 * them: Play sets it from the machine, StopAllEffect raises it from outside, and the routine reads
 * it before each line. It is true whenever no show has been started.
 */
#include "slot/present/pay/LineOnlyPayResultsPlayer.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "slot/core/Line.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/PayCells.h"

namespace SlotModule {

// ---- the line-only show ----

void LineOnlyPayResultsPlayer::Awake() {
    // Cleared first so that a second Awake does not append the same lines again. The order found
    // here is what ShowLine indexes by.
    _Lines.clear();
    for (auto* line : sceneObject()->GetComponentsInChildren<Line>(true)) _Lines.emplace_back(line);
    if (!_chipPoolFrame) Debug::LogError("請在LineOnlyPayResultsPlayer掛上ChipPoolFrame");
}

void LineOnlyPayResultsPlayer::SetOffLines() {
    for (const auto& line : _Lines)
        if (line) line->sceneObject()->SetActive(false);
}

void LineOnlyPayResultsPlayer::ShowLine(int32_t index) {
    // The range is tested before the element is read. With 5 line objects, index 5 or -1 is logged
    // and lights nothing, and the show goes on.
    if (index < 0 || static_cast<size_t>(index) >= _Lines.size() || !_Lines[static_cast<size_t>(index)]) {
        Debug::LogError("LineOnlyPayResultsPlayer: no line object " + std::to_string(index) + "; nothing lit");
        return;
    }
    _Lines[static_cast<size_t>(index)]->sceneObject()->SetActive(true);
}

void LineOnlyPayResultsPlayer::StopAllEffect() {
    // The flag is true before the first show and after each finished one, so a call then does
    // nothing, and so does a second call during the same show.
    if (_skipAnimation) return;
    _skipAnimation = true;
    PaySkipEffects(_chipPoolFrame.get(), _EffectRoot.get());
}

void LineOnlyPayResultsPlayer::Play(Response response) {
    if (!response) return;
    _OnInitial.Invoke();
    _skipAnimation = PayMachineSkip();
    // lines whose wins do not fit the round's win are no result to show
    if (response->LinePayResults.empty() || !PayAddLineWins(*response)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(LineShow(std::move(response)));
}

platform::Routine LineOnlyPayResultsPlayer::LineShow(Response response) {
    // A reference is enough here: the routine owns its copy of the shared pointer, which keeps the
    // response alive across every wait.
    const auto& results = response->LinePayResults;
    int32_t shown = 0;
    for (size_t l = 0; l < results.size(); ++l) {
        // Raised before the skip and prize checks, so a last entry that pays 0 still announces the
        // end: with prizes 10 and 0 it fires on the second pass, although only the first line
        // lights.
        if (l + 1 == results.size()) _OnLastOfLine.Invoke();
        if (_skipAnimation || _AllLinePlayAtSameTime) break;
        const auto& result = results[l];
        if (result.Prize <= 0) continue;
        _OnLineWinPrize.Invoke(result.Prize);
        if (!_Lines.empty()) ShowLine(result.LineIndex);
        _OnPlayLineAudio.Invoke(shown);
        ++shown;
        // The line just lit goes off again with the others; the block after the loop then lights
        // all winning lines together.
        if (PayMachineSkip()) {
            SetOffLines();
            _skipAnimation = true;
            break;
        }
        if (ShowLineTime > 0) co_await platform::WaitForSeconds{ShowLineTime};
    }

    // Asks the machine and not _skipAnimation: a show left through StopAllEffect alone passes over
    // this block and goes on to the closing delay.
    if (PayMachineSkip() || _AllLinePlayAtSameTime) {
        PaySetSkipBalance(_chipPoolFrame.get(), *response);
        if (const std::optional<double> won = PayWinWithoutJackpot(*response)) _OnSkip.Invoke(*won);
        _symbolsList.clear();
        const auto window = PayWindowSymbols();
        const auto* parameter =
            SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_SlotMachineParameter().get() : nullptr;
        for (const auto& feature : response->FeatureGameResult) {
            // The shorter list sets the limit, so neither is read past its end. The same number is
            // the win count given to each effect: 5 ranks and 3 positions give 3.
            const size_t n = std::min(feature.LineSymbolRanks.size(), feature.Position.size());
            for (size_t i = 0; i < n; ++i) {
                SlotModule_Symbol* symbol = PaySymbolAt(window, feature.Position[i]);
                if (!PayIsScatter(symbol, _ScatterSymbolRank)) continue;
                _symbolsList.emplace_back(symbol);
                Effect* effect = PaySpawn(symbol->HitEffectName(), symbol, _EffectRoot.get(), {}, true);
                if (!effect) continue;
                EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, 0);
                PaySetInteger(effect, "WinCount",
                              parameter && parameter->IsWinCountTrigger() ? static_cast<int32_t>(n) : 0);
            }
        }
        for (const auto& result : results)
            if (result.Prize > 0) ShowLine(result.LineIndex);
        // Leaves the lines lit for a frame; with DelayTime 0 they would otherwise go on and off
        // within the same one.
        co_await platform::NextFrame{};
    }
    // Every line is accounted for here: one of prize 0 has nothing to show, and a show left through
    // StopAllEffect has ended its lines; waiting on a count of shown lines would never end for them.
    if (DelayTime > 0) co_await platform::WaitForSeconds{DelayTime};
    SetOffLines();
    // Set before the event, because a listener may call Play at once and its new value must not be
    // overwritten here.
    _skipAnimation = true;
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
