/*
 * Books a spin's line wins, then shows them over several frames. Play starts StepRoutine, which
 * adds up the prizes and awaits LineShow; LineShow goes line by line and, if the machine is
 * skipping when it gets through, moves on to ScatterHits and AllLinesShow. The active state of the
 * line objects is the shared end signal: stopped effects hide lines, and the step waits until none
 * is shown. _symbolsList keeps the skip show from starting a second line effect on the same
 * symbol.
 */
#include "classic_slot/results/LinePayResultsPlayer.h"

#include <algorithm>

#include "classic_slot/core/ClassicEffects.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"

namespace {

void LinePayHide(Linelegacy* line) {
    if (line && line->sceneObject()->activeSelf()) line->sceneObject()->SetActive(false);
}

}  // namespace

void LinePayResultsPlayer::Awake() {
    _Lines.clear();
    // The true argument takes in inactive objects, which lines are while hidden. The order found
    // here is the one LineIndex counts by, so reordering the children changes which line a result
    // lights.
    for (auto* line : sceneObject()->GetComponentsInChildren<Linelegacy>(true)) _Lines.emplace_back(line);
}

void LinePayResultsPlayer::Play(Response response) {
    _skipAnimation = ClassicMachineSkip();
    if (!response || !response->HasState(ProcessState::LinePayResults)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(StepRoutine(std::move(response)));
}

void LinePayResultsPlayer::StopAllEffect() {
    // StepRoutine leaves _skipAnimation true at its end, so a call after a finished show stops
    // here. During a show the first call makes LineShow pass over the lines still to come.
    if (_skipAnimation) return;
    _skipAnimation = true;
    ClassicEndEffectsUnder(_chipPoolFrame.get());
    ClassicZeroDelayUnder(_EffectRoot.get());
}

void LinePayResultsPlayer::SetOffLines() {
    for (const auto& line : _Lines) LinePayHide(line.get());
}

Linelegacy* LinePayResultsPlayer::LineAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _Lines.size()) return nullptr;
    return _Lines[static_cast<size_t>(index)].get();
}

bool LinePayResultsPlayer::AnyLineShown() const {
    return std::any_of(_Lines.begin(), _Lines.end(),
                       [](const auto& line) { return line && line->sceneObject()->activeSelf(); });
}

bool LinePayResultsPlayer::Listed(const Symbol* symbol) const {
    return std::any_of(_symbolsList.begin(), _symbolsList.end(), [symbol](const auto& s) { return s.get() == symbol; });
}

std::vector<Symbol*> LinePayResultsPlayer::LineSymbols(const LinePayResult& result) const {
    std::vector<Symbol*> symbols;
    Linelegacy* line = LineAt(result.LineIndex);
    if (!line) return symbols;
    const int32_t count = result.PayPrize.Count;
    const int32_t cells = static_cast<int32_t>(result.PayLine.Indices.size());
    // With five cells and a count of 3, a left start reads places 0, 1, 2 and a right start 4, 3,
    // 2. Past the end, a right start reaches place -1 and a left start finds no symbol.
    for (int32_t k = 0; k < count; ++k) {
        // a count beyond the line's cells stops at its end
        const int32_t place = result.IsLeftStart ? k : cells - 1 - k;
        if (place < 0 || (!result.IsLeftStart && place >= cells)) break;
        Symbol* symbol = line->SymbolAt(place);
        if (!symbol) break;
        symbols.push_back(symbol);
    }
    return symbols;
}

// An _effectSize of zero on both axes keeps the effect's own size.
Effect* LinePayResultsPlayer::PlayEffect(Symbol* symbol, bool resize) {
    Effect* effect = ClassicSpawnAt(symbol ? symbol->HitEffectName() : std::string(), symbol, _EffectRoot.get());
    if (effect && resize && (_effectSize.x != 0 || _effectSize.y != 0))
        if (auto* rect = platform::RectTransform::Of(effect->sceneObject())) rect->setSizeDelta(_effectSize);
    return effect;
}

platform::Routine LinePayResultsPlayer::StepRoutine(Response response) {
    // Every prize counts before the first wait, even one the show passes over: 30, 10, 0.5 and 2
    // make 42.5.
    for (const auto& result : response->LinePayResults.value_or(std::vector<LinePayResult>{}))
        AnswerValue::Add<double>(response->CurrentScore, result.PayPrize.Prize, "a round's win");
    co_await LineShow(response);
    _skipAnimation = true;
    // Cleared before _OnStop, so a Play started by a listener keeps its own handle.
    _Coroutine = {};
    response->RemoveState(ProcessState::LinePayResults);
    _OnStop.Invoke(response);
}

platform::Routine LinePayResultsPlayer::LineShow(Response response) {
    // Sums the prizes of 1 or more, only to tell whether a skip has anything to show. With 30, 10,
    // 0.5 and 2 it reaches 42, while _OnSkip gets 42.5 from CurrentScore.
    double remain = 0;
    const auto results = response->LinePayResults.value_or(std::vector<LinePayResult>{});
    for (const auto& result : results) {
        const double prize = result.PayPrize.Prize;
        if (prize < 1) continue;
        Linelegacy* line = LineAt(result.LineIndex);
        if (_skipAnimation || !line) {
            AnswerValue::Add<double>(remain, prize, "a round's win");
            continue;
        }
        line->sceneObject()->SetActive(true);
        ClassicLiveEffects shown;
        platform::Ref<Linelegacy> lineRef = line;
        for (Symbol* symbol : LineSymbols(result)) {
            Effect* effect = PlayEffect(symbol, true);
            if (!effect) continue;
            shown.Track(effect, this, line->sceneObject());
            effect->setDelaySecend(_effectDelayTime);
            effect->Play();
            ClassicSetEffectInt(effect, "WinCount", result.PayPrize.Count);
        }
        // a line that got no effect would never be hidden by one
        if (shown.Empty()) LinePayHide(line);
        if (ClassicMachineSkip()) {
            AnswerValue::Add<double>(remain, prize, "a round's win");
            continue;
        }
        _OnLineWinPrize.Invoke(prize);
        AnswerValue::Add<double>(remain, prize, "a round's win");
        while (!shown.Empty()) {
            // A late stop of these effects must not hide the lines AllLinesShow turns on again, so
            // their listeners go too.
            if (ClassicMachineSkip()) {
                SetOffLines();
                shown.DropListeners();
                break;
            }
            co_await platform::NextFrame{};
        }
        // effects taken back without a stop leave their line to be hidden here
        if (shown.Empty()) LinePayHide(lineRef.get());
    }
    if (ClassicMachineSkip() && remain > 0) {
        // The scatter hits fill the emptied list first, so AllLinesShow adds no line effect to a
        // symbol they have taken.
        _symbolsList.clear();
        if (response->ScatterPayResults && !response->ScatterPayResults->empty()) ScatterHits(*response);
        remain = response->CurrentScore;
        double clear = 0;
        if (GameProxy::IsExist() && GameProxy::Instance()->FreeGameResponse().CurrentScore > 0)
            clear = GameProxy::Instance()->Response().CurrentScore;
        _OnClearScoreValue.Invoke(clear);
        co_await AllLinesShow(response);
        _OnSkip.Invoke(remain);
    }
    co_await platform::WaitWhile{[this] { return AnyLineShown(); }};
}

// Returns after one frame, so _OnSkip comes while the effects still run; LineShow waits for the
// end.
platform::Routine LinePayResultsPlayer::AllLinesShow(Response response) {
    bool any = false;
    for (const auto& result : response->LinePayResults.value_or(std::vector<LinePayResult>{})) {
        if (result.PayPrize.Prize < 1) continue;
        Linelegacy* line = LineAt(result.LineIndex);
        if (!line) continue;
        line->sceneObject()->SetActive(true);
        Effect* last = nullptr;
        for (Symbol* symbol : LineSymbols(result)) {
            // A symbol shared by lines plays once, with the first line's count: after cells 0, 3,
            // 6, 9, 12, a right start of 3 on 0, 4, 8, 10, 12 adds only 10 and 8.
            if (Listed(symbol)) continue;
            Effect* effect = PlayEffect(symbol, true);
            _symbolsList.emplace_back(symbol);
            if (!effect) continue;
            effect->setDelaySecend(_effectDelayTime);
            effect->Play();
            ClassicSetEffectInt(effect, "WinCount", result.PayPrize.Count);
            last = effect;
        }
        if (last) {
            any = true;
            // Whichever line's last effect stops first hides all the lines, including one whose
            // symbols were all listed before.
            last->OnStop().AddListener(this, [this] { SetOffLines(); });
        }
    }
    // no effect to end the show: the lines go at once
    if (!any) SetOffLines();
    co_await platform::NextFrame{};
}

// The caller must have checked that ScatterPayResults is set, since it is dereferenced here
// untested.
void LinePayResultsPlayer::ScatterHits(const SlotsResponse& response) {
    const auto window = ClassicWindowSymbols();
    for (const auto& result : *response.ScatterPayResults) {
        if (result.PayPrize.Count <= 0) continue;
        for (int32_t cell : result.ScatterSymbolIndices) {
            Symbol* symbol = ClassicCell(window, cell);
            if (!symbol) continue;
            _symbolsList.emplace_back(symbol);
            Effect* effect = PlayEffect(symbol, false);
            if (!effect) continue;
            effect->setDelaySecend(_effectDelayTime);
            effect->Play();
            ClassicSetEffectInt(effect, "WinCount", result.PayPrize.Count);
        }
    }
}
