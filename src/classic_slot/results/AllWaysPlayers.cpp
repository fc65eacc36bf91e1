/*
 * Plays out the wins of an all-ways result with two components, one for the payout and one for the
 * win sound and symbol effects. Play hands a response without the wanted state straight to
 * _OnPass; otherwise it starts a coroutine that works through the results, removes the state and
 * hands the response to _OnStop. Both reach the symbols of the ways through the first Linelegacy
 * found under their own object in Awake, so Awake has to run before Play. A machine-wide skip is
 * read again while the payout runs and cuts it short to one total.
 */
#include "classic_slot/results/AllWaysPlayers.h"

#include <algorithm>

#include "classic_slot/core/ClassicEffects.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"

namespace {

std::vector<platform::Ref<Linelegacy>> AllWaysLinesUnder(platform::SceneObject* object) {
    std::vector<platform::Ref<Linelegacy>> lines;
    for (auto* line : object->GetComponentsInChildren<Linelegacy>(true)) lines.emplace_back(line);
    return lines;
}

// Prize times multiple, so 20 and 3 give 60. The score sum and the announced amounts both come
// from here, so a product that overflows counts as 0 in both alike.
double AllWaysPrize(const AllWaysPayResult& result) {
    // a prize that does not fit is none
    return AnswerValue::Product<double>(result.PayPrize.Prize, result.Multiple).value_or(0.0);
}

}  // namespace

// ---- AllWaysPayResultsPlayer ----

void AllWaysPayResultsPlayer::Awake() {
    _Lines = AllWaysLinesUnder(sceneObject());
}

// One frame serves the results in turn, so the first line is enough. Null when there is none;
// callers have to check.
Linelegacy* AllWaysPayResultsPlayer::Frame() const {
    return _Lines.empty() ? nullptr : _Lines.front().get();
}

bool AllWaysPayResultsPlayer::AnyLineShown() const {
    return std::any_of(_Lines.begin(), _Lines.end(), [](const auto& l) { return l && l->sceneObject()->activeSelf(); });
}

void AllWaysPayResultsPlayer::SetOffLines() {
    for (const auto& line : _Lines)
        if (line) line->sceneObject()->SetActive(false);
}

void AllWaysPayResultsPlayer::Play(Response response) {
    // Read afresh because PayRoutine leaves the flag true at its end; otherwise the next response
    // would have its results passed over.
    _skipAnimation = ClassicMachineSkip();
    if (!response || !response->HasState(ProcessState::LinePayResults)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(PayRoutine(std::move(response)));
}

void AllWaysPayResultsPlayer::StopAllEffect() {
    // Also true once a payout has ended, so a late call does nothing.
    if (_skipAnimation) return;
    _skipAnimation = true;
    ClassicEndEffectsUnder(_chipPoolFrame.get());
    ClassicZeroDelayUnder(_EffectRoot.get());
}

platform::Routine AllWaysPayResultsPlayer::PayRoutine(Response response) {
    // Each path through the loop adds its prize, announced or not, so this ends as the sum of the
    // prizes. It serves to test whether a skip has anything to pay and is then replaced by the
    // response's score.
    double remain = 0;
    const auto results = response->AllWaysPayResults.value_or(std::vector<AllWaysPayResult>{});
    // The score is complete before anything is shown, so a skip midway loses nothing: prizes 60
    // and 40 raise it by 100 here, while _OnLineWinPrize reports them one by one.
    for (const auto& result : results) response->CurrentScore += AllWaysPrize(result);
    for (const auto& result : results) {
        const double prize = AllWaysPrize(result);
        Linelegacy* frame = Frame();
        if (_skipAnimation || !frame) {
            remain += prize;
            continue;
        }
        frame->sceneObject()->SetActive(true);
        // The wait below gives up control between frames and the frame may be destroyed meanwhile;
        // a Ref can be tested afterwards, a raw pointer cannot.
        platform::Ref<Linelegacy> frameRef = frame;
        ClassicLiveEffects shown;
        for (int32_t index : result.SymbolIndices) {
            Symbol* symbol = frame->SymbolAt(index);
            Effect* effect =
                ClassicSpawnAt(symbol ? symbol->HitEffectName() : std::string(), symbol, _EffectRoot.get());
            if (!effect) continue;
            // Tracked before Play, so that an effect ending at once is already counted.
            shown.Track(effect, this, frame->sceneObject());
            effect->setDelaySecend(_effectDelayTime);
            effect->Play();
        }
        // Without an effect there is no stop to hide the frame, and the wait on AnyLineShown at
        // the end would hold the routine.
        if (shown.Empty()) frame->sceneObject()->SetActive(false);
        if (ClassicMachineSkip()) {
            remain += prize;
            continue;
        }
        _OnLineWinPrize.Invoke(prize);
        remain += prize;
        while (!shown.Empty()) {
            if (ClassicMachineSkip()) {
                SetOffLines();
                shown.DropListeners();
                break;
            }
            co_await platform::NextFrame{};
        }
        // effects taken back without a stop leave the frame to be hidden here
        if (shown.Empty() && frameRef && frameRef->sceneObject()->activeSelf())
            frameRef->sceneObject()->SetActive(false);
    }
    if (ClassicMachineSkip() && remain > 0) {
        // Holds the symbols already given an effect. The scatters go in first, so _PlaySymbols
        // leaves out a symbol they share with a ways result.
        _symbolsList.clear();
        const auto window = ClassicWindowSymbols();
        for (const auto& scatter : response->ScatterPayResults.value_or(std::vector<ScatterPayResult>{})) {
            if (scatter.PayPrize.Count <= 0) continue;
            const auto& cells = scatter.ScatterSymbolIndices;
            // Bounded by the count and by the cells sent: count 3 with 5 cells takes the first 3,
            // count 5 with 3 cells stops after 3.
            for (int32_t k = 0; k < scatter.PayPrize.Count && static_cast<size_t>(k) < cells.size(); ++k) {
                Symbol* symbol = ClassicCell(window, cells[static_cast<size_t>(k)]);
                if (!symbol) continue;
                _symbolsList.emplace_back(symbol);
                if (Effect* effect = ClassicSpawnAt(symbol->HitEffectName(), symbol, _EffectRoot.get())) {
                    effect->setDelaySecend(_effectDelayTime);
                    effect->Play();
                }
            }
        }
        remain = response->CurrentScore;
        double clear = 0;
        // The value to clear to is 0, or the main response's score once the free game has one:
        // main 200 and free 300 give 200. It goes out before _OnSkip brings the full score.
        if (GameProxy::IsExist() && GameProxy::Instance()->FreeGameResponse().CurrentScore > 0)
            clear = GameProxy::Instance()->Response().CurrentScore;
        _OnClearScoreValue.Invoke(clear);
        co_await _PlaySymbols(response);
        _OnSkip.Invoke(remain);
    }
    co_await platform::WaitWhile{[this] { return AnyLineShown(); }};
    _skipAnimation = true;
    // Cleared before _OnStop, since a listener may call Play at once and its new handle would be
    // wiped by a later reset. The state goes first too, so listeners see the payout as done.
    _Coroutine = {};
    response->RemoveState(ProcessState::LinePayResults);
    _OnStop.Invoke(response);
}

// The skipped form of the payout: the results light up together in one pass, with at most one
// effect per symbol however many results share it.
platform::Routine AllWaysPayResultsPlayer::_PlaySymbols(Response response) {
    Linelegacy* frame = Frame();
    bool any = false;
    for (const auto& result : response->AllWaysPayResults.value_or(std::vector<AllWaysPayResult>{})) {
        if (!frame) break;
        frame->sceneObject()->SetActive(true);
        Effect* last = nullptr;
        for (int32_t index : result.SymbolIndices) {
            Symbol* symbol = frame->SymbolAt(index);
            if (!symbol || std::any_of(_symbolsList.begin(), _symbolsList.end(),
                                       [symbol](const auto& s) { return s.get() == symbol; }))
                continue;
            _symbolsList.emplace_back(symbol);
            Effect* effect = ClassicSpawnAt(symbol->HitEffectName(), symbol, _EffectRoot.get());
            if (!effect) continue;
            effect->setDelaySecend(_effectDelayTime);
            effect->Play();
            last = effect;
        }
        // One effect per result is enough to hide the frame. A result whose symbols were all in
        // the list already adds no listener.
        if (last) {
            any = true;
            platform::Ref<Linelegacy> frameRef = frame;
            last->OnStop().AddListener(this, [frameRef] {
                if (frameRef) frameRef->sceneObject()->SetActive(false);
            });
        }
    }
    // no effect to end the frame: it goes at once
    if (!any) SetOffLines();
    // Gives the new effects one frame before the caller goes on to _OnSkip.
    co_await platform::NextFrame{};
}

// ---- AllWaysWinPlayer ----

void AllWaysWinPlayer::Awake() {
    _Lines = AllWaysLinesUnder(sceneObject());
}

void AllWaysWinPlayer::Play(Response response) {
    if (!response || !response->HasState(ProcessState::Win)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(WinRoutine(std::move(response)));
}

void AllWaysWinPlayer::StopAllEffect() {
    // Takes away the delays without ending anything; WinRoutine still waits for the effects to
    // finish.
    for (const auto& effect : _effectList)
        if (effect) effect->setDelaySecend(0);
}

platform::Routine AllWaysWinPlayer::WinRoutine(Response response) {
    const double multiple = WinSoundMultiple(response->ServerTotalScore, response->Bet);
    // A multiple equal to the gate still plays. Below it, or on a skip, the routine goes straight
    // to removing the state, with neither sound nor effects.
    if (!ClassicMachineSkip() && !(_theSmallestWinBet > multiple)) {
        const auto ways = response->AllWaysPayResults.value_or(std::vector<AllWaysPayResult>{});
        const auto scatters = response->ScatterPayResults.value_or(std::vector<ScatterPayResult>{});
        if (!ways.empty() || !scatters.empty()) {
            _OnPlay.Invoke(response);
            WinSoundClip sound;
            if (_WinPlayType == WinPlayType::WinCount) {
                // Starts at 3, so smaller counts use the sound for 3; counts 4 and 5 give 5.
                // Scatters have no say here.
                int32_t n = 3;
                for (const auto& w : ways) n = std::max(n, w.PayPrize.Count);
                sound = WinSoundByCount(_SymbolAudios, n);
            } else if (_WinPlayType == WinPlayType::SymbolRank) {
                sound = _DefaultAudioClip;
                // Filled in the order of ways, so the returned index picks the rank directly; a
                // negative one keeps the default clip.
                std::vector<std::pair<SymbolRank, int32_t>> wins;
                for (const auto& w : ways) wins.emplace_back(w.PayPrize.SymbolRank, w.PayPrize.Count);
                const int32_t best = WinSoundHighestRank(wins, _theSmallestPrizeCount);
                if (best >= 0) sound = WinSoundByRank(_SymbolAudios, wins[static_cast<size_t>(best)].first);
            } else {
                sound = WinSoundByBetGate(_WinBetAudios, multiple, _DefaultAudioClip);
            }
            if (sound) _OnAudio.Invoke(sound);
        }
        ClassicLiveEffects live;
        auto decorate = [this, &live](Symbol* symbol) {
            if (!symbol) return;
            // The symbol is lit again even if it has no effect to play.
            symbol->Black(false);
            Effect* effect = ClassicSpawnAt(symbol->WinEffectName(), symbol, _EffectRoot.get());
            if (!effect) return;
            live.Track(effect, this);
            effect->Play();
            _effectList.emplace_back(effect);
        };
        const auto window = ClassicWindowSymbols();
        for (const auto& scatter : scatters) {
            const auto& cells = scatter.ScatterSymbolIndices;
            for (int32_t k = 0; k < scatter.PayPrize.Count && static_cast<size_t>(k) < cells.size(); ++k)
                decorate(ClassicCell(window, cells[static_cast<size_t>(k)]));
        }
        Linelegacy* frame = _Lines.empty() ? nullptr : _Lines.front().get();
        for (const auto& w : ways)
            for (int32_t index : w.SymbolIndices) decorate(frame ? frame->SymbolAt(index) : nullptr);
        // Two conditions have to hold together: the effects are gone and _needWaitOther is off.
        // With no effects the flag alone decides.
        co_await platform::WaitUntil{[this, live] { return live.Empty() && !_needWaitOther; }};
        // Emptied so that a later StopAllEffect does not touch effects of a finished win.
        _effectList.clear();
    }
    _Coroutine = {};
    response->RemoveState(ProcessState::Win);
    _OnStop.Invoke(response);
}
