/*
 * Shows a spin's scatter wins as one step of a chain and adds their prizes to the score. Play
 * either passes the response on through _OnPass or starts StepRoutine, which spawns the effects,
 * waits for them and leaves through _OnStop. Showing and counting are separate loops, so a result
 * that is not shown is still paid.
 */
#include "classic_slot/results/ScatterPayResultsPlayer.h"

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Symbol.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"

namespace {

// Line wins: the line results when present (even empty), else the all-ways results when present.
bool ScatterPayHasLineWins(const SlotsResponse& response) {
    if (response.LinePayResults) return !response.LinePayResults->empty();
    if (response.AllWaysPayResults) return !response.AllWaysPayResults->empty();
    return false;
}

}  // namespace

void ScatterPayResultsPlayer::Play(Response response) {
    // A null response is passed on as well, so listeners of _OnPass can receive one.
    if (!response || !response->HasState(ProcessState::ScatterPayResults)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(StepRoutine(std::move(response)));
}

platform::Routine ScatterPayResultsPlayer::StepRoutine(Response response) {
    const auto window = ClassicWindowSymbols();
    ClassicLiveEffects live;
    const auto results = response->ScatterPayResults.value_or(std::vector<ScatterPayResult>{});
    for (const auto& result : results) {
        if (result.PayPrize.Prize <= 0) continue;
        // This ends the showing only: the prizes are summed by the later loop, which runs over all
        // results.
        if (ClassicMachineSkip() && ScatterPayHasLineWins(*response)) break;
        const auto& cells = result.ScatterSymbolIndices;
        for (int32_t k = 0; k < result.PayPrize.Count && static_cast<size_t>(k) < cells.size(); ++k) {
            Symbol* symbol = ClassicCell(window, cells[static_cast<size_t>(k)]);
            if (!symbol) continue;
            Effect* effect = ClassicSpawnAt(symbol->HitEffectName(), symbol, _EffectRoot.get());
            if (!effect) continue;
            effect->setDelaySecend(_effectDelayTime);
            live.Track(effect, this);
            effect->Play();
        }
        _OnScatterWinPrize.Invoke(result.PayPrize.Prize);
    }
    co_await platform::WaitUntil{[live] { return live.Empty(); }};
    // The handle is released before _OnStop, so that a listener that calls Play again does not
    // have its new handle cleared.
    _Coroutine = {};
    for (const auto& result : results)
        AnswerValue::Add<double>(response->CurrentScore, result.PayPrize.Prize, "a round's win");
    response->RemoveState(ProcessState::ScatterPayResults);
    _OnStop.Invoke(response);
}
