/*
 * Runs the win step of a spin: Play chooses between a whole-window show and a show of the single
 * winning symbols, and both coroutines finish in End. Each show starts its effects, picks one clip
 * by _WinPlayType and then waits on a ClassicLiveEffects that tracks what was started. The three
 * symbol lists are filled and emptied within one scatter-and-line show. _skipAnimation is false
 * while a show may still be hurried by StopAllEffect.
 */
#include "classic_slot/results/WinPlayer.h"

#include <algorithm>

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/results/ClassicWinEffects.h"

void WinPlayer::Play(Response response) {
    _skipAnimation = false;
    if (!response || !response->HasState(ProcessState::Win)) {
        _OnPass.Invoke(response);
        return;
    }
    // A present result counts only when its rank is not 0. When both kinds are present, KindShow
    // is told all-of-a-kind, which therefore decides the sound.
    const bool allOfAKind = response->AllOfAKindPayResult &&
                            static_cast<int32_t>(response->AllOfAKindPayResult->AllOfAKindPrize.SymbolRank);
    const bool mixed =
        response->MixedKindPayResult && static_cast<int32_t>(response->MixedKindPayResult->MixedKindPrize.SymbolRank);
    if (allOfAKind || mixed)
        _Coroutine = StartCoroutine(KindShow(std::move(response), allOfAKind));
    else
        _Coroutine = StartCoroutine(ScatterAndLineShow(std::move(response)));
}

// Acts once per show: the first call sets the latch, and Play opens it again. Before the first
// Play the latch is already set, so a call does nothing. The show is not ended here; its routine
// still waits for the effects.
void WinPlayer::StopAllEffect() {
    if (_skipAnimation) return;
    _skipAnimation = true;
    ClassicZeroDelayUnder(_EffectRoot.get());
}

// The common exit of both shows. The flag and the handle are cleared before _OnStop, so listeners
// see a response without Win and may start the next show from inside the event.
void WinPlayer::End(const Response& response) {
    _skipAnimation = true;
    _Coroutine = {};
    response->RemoveState(ProcessState::Win);
    _OnStop.Invoke(response);
}

// The search starts at 3, so a spin with no lines, or only shorter ones, still asks for the clip
// of count 3. Lines of 3 and 5 give 5.
int32_t WinPlayer::LongestLine(const SlotsResponse& response) const {
    int32_t n = 3;
    for (const auto& line : response.LinePayResults.value_or(std::vector<LinePayResult>{}))
        n = std::max(n, line.PayPrize.Count);
    return n;
}

// Neither the machine's skip nor _theSmallestWinBet is consulted here, unlike in
// ScatterAndLineShow.
platform::Routine WinPlayer::KindShow(Response response, bool allOfAKind) {
    _OnPlay.Invoke(response);
    ClassicLiveEffects live;
    ClassicPlayWholeWindowWin(_EffectRoot.get(), this, live);
    WinSoundClip sound;
    const double multiple = WinSoundMultiple(response->ServerTotalScore, response->Bet);
    if (_WinPlayType == WinPlayType::WinCount) {
        sound = WinSoundByCount(_SymbolAudios, LongestLine(*response));
    } else if (allOfAKind) {
        if (_WinPlayType == WinPlayType::SymbolRank)
            sound = WinSoundByRank(_SymbolAudios, response->AllOfAKindPayResult->AllOfAKindPrize.SymbolRank);
        else
            sound = WinSoundByBetGate(_WinBetAudios, multiple, _DefaultAudioClip);
    } else {
        // A mixed win keeps the default clip unless a line of at least _theSmallestPrizeCount
        // cells, or a reached bet gate, chooses another.
        sound = _DefaultAudioClip;
        if (_WinPlayType == WinPlayType::SymbolRank) {
            std::vector<std::pair<SymbolRank, int32_t>> wins;
            for (const auto& line : response->LinePayResults.value_or(std::vector<LinePayResult>{}))
                wins.emplace_back(line.PayPrize.SymbolRank, line.PayPrize.Count);
            const int32_t best = WinSoundHighestRank(wins, _theSmallestPrizeCount);
            if (best >= 0) sound = WinSoundByRank(_SymbolAudios, wins[static_cast<size_t>(best)].first);
        } else {
            sound = WinSoundByBetGate(_WinBetAudios, multiple, sound);
        }
    }
    // The lookups by count and by rank return null when the table has no matching entry, and then
    // no sound is raised.
    if (sound) _OnAudio.Invoke(sound);
    co_await platform::WaitUntil{[live] { return live.Empty(); }};
    End(response);
}

platform::Routine WinPlayer::ScatterAndLineShow(Response response) {
    const double multiple = WinSoundMultiple(response->ServerTotalScore, response->Bet);
    // A score of 5 on a bet of 10 is a multiple of 0.5, which a limit of 1 stops here, before
    // _OnPlay and any sound. The preset limit of -1 lets a multiple of 0 through.
    if (ClassicMachineSkip() || multiple < _theSmallestWinBet) {
        End(response);
        co_return;
    }
    const auto lines = response->LinePayResults.value_or(std::vector<LinePayResult>{});
    const auto scatters = response->ScatterPayResults.value_or(std::vector<ScatterPayResult>{});
    if (!lines.empty() || !scatters.empty()) {
        _OnPlay.Invoke(response);
        WinSoundClip sound;
        if (_WinPlayType == WinPlayType::WinCount) {
            sound = WinSoundByCount(_SymbolAudios, LongestLine(*response));
        } else if (_WinPlayType == WinPlayType::SymbolRank) {
            std::vector<std::pair<SymbolRank, int32_t>> wins;
            for (const auto& line : lines) wins.emplace_back(line.PayPrize.SymbolRank, line.PayPrize.Count);
            const int32_t best = WinSoundHighestRank(wins, _theSmallestPrizeCount);
            if (best >= 0) sound = WinSoundByRank(_SymbolAudios, wins[static_cast<size_t>(best)].first);
            // Scatters are asked only when the lines gave no clip. The strict comparison keeps the
            // first of equal counts: 3, 5, 5 picks the second entry. Both its rank and its count
            // must match the table.
            if (!sound && !scatters.empty()) {
                size_t top = 0;
                for (size_t i = 1; i < scatters.size(); ++i)
                    if (scatters[i].PayPrize.Count > scatters[top].PayPrize.Count) top = i;
                sound = WinSoundByRank(_SymbolAudios, scatters[top].PayPrize.SymbolRank, scatters[top].PayPrize.Count);
            }
        } else {
            sound = WinSoundByBetGate(_WinBetAudios, multiple, nullptr);
        }
        if (!sound) sound = _DefaultAudioClip;
        if (sound) _OnAudio.Invoke(sound);
    }
    // the winning symbols in order (scatters, then lines), each kept once at its first place
    const auto window = ClassicWindowSymbols();
    std::vector<Symbol*> winning;
    ClassicKeepScatterWinners(winning, window, scatters);
    for (const auto& line : lines) {
        const auto& cells = line.PayLine.Indices;
        const int32_t n = static_cast<int32_t>(cells.size());
        // A line that pays from the right is read from its last cell inwards: with five cells and
        // a Count of 3 the places are 4, 3 and 2.
        for (int32_t k = 0; k < line.PayPrize.Count && k < n; ++k) {
            Symbol* s = ClassicCell(window, cells[static_cast<size_t>(line.IsLeftStart ? k : n - 1 - k)]);
            if (!s) continue;
            if (line.PayPrize.Count == 3) _threeWinSymbols.emplace_back(s);
            if (line.PayPrize.Count == 4) _fourWinSymbols.emplace_back(s);
            if (line.PayPrize.Count == 5) _fiveWinSymbols.emplace_back(s);
            ClassicKeepWinning(winning, s);
        }
    }
    ClassicLiveEffects live;
    ClassicPlayWinningSymbols(winning, _threeWinSymbols, _fourWinSymbols, _fiveWinSymbols, _EffectRoot.get(), this,
                              live);
    // The hold is read through this at every check, so another component can set or release it
    // while the show runs.
    co_await platform::WaitUntil{[this, live] { return live.Empty() && !_needWaitOther; }};
    _threeWinSymbols.clear();
    _fourWinSymbols.clear();
    _fiveWinSymbols.clear();
    End(response);
}
