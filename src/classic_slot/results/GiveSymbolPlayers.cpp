/*
 * Runs the steps of a spin in which one symbol is given: window cells change to new ranks, the new
 * window is priced, the line wins are credited and shown, and the win effects and sounds play. The
 * steps share one response object. Each looks for its own second-state flag there, passes the
 * response on when the flag is missing, and otherwise removes the flag before announcing that it
 * is done. The order matters, because the pay table prices the ranks the first step wrote, and the
 * later steps read the prizes it stored.
 */
#include "classic_slot/results/GiveSymbolPlayers.h"

#include <algorithm>

#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/results/ClassicWinEffects.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/SlotsMachine.h"

namespace {

// The window is listed reel by reel, so cell p lies on reel p / 3 in row p % 3: cell 7 is the
// middle row of the third reel.
constexpr int32_t kGiveSymbolRowsPerReel = 3;

}  // namespace

::GiveSymbol GiveSymbolParameter::GetGiveSymbol(SymbolRank rank) const {
    // The first row with the rank wins. An unknown rank gives a default row, which the caller
    // treats like any other.
    for (const auto& row : _GiveSymbol)
        if (row.Rank == rank) return row;
    return {};
}

// ---- GiveSymbolPlayer ----

void GiveSymbolPlayer::Play(Response response) {
    if (!response) return;
    const bool spin = response->HasSecondState(SecondProcessState::Spin);
    // GiveRoutine reads the data and its Indices without checking again, so both have to be
    // present before it starts.
    if (spin && response->GiveSymbolData && response->GiveSymbolData->Indices) {
        _Coroutine = StartCoroutine(GiveRoutine(std::move(response)));
        return;
    }
    if (spin) response->RemoveSecondState(SecondProcessState::Spin);
    // With no symbol given there is nothing to price or show. Removing these flags makes the pay
    // table, the line result and the win step pass the response on as well.
    response->RemoveSecondState(SecondProcessState::PayTable | SecondProcessState::LinePayResults |
                                SecondProcessState::Win);
    _OnPass.Invoke(response);
}

platform::Routine GiveSymbolPlayer::GiveRoutine(Response response) {
    // a stop left over from an earlier turn must not end this turn's wait before its own effects: the flag
    // is cleared at the start, and an earlier turn's effects that stop late no longer set it
    _IsReelRollStop = false;
    const int32_t turn = ++_turn;
    const SymbolRank given = response->GiveSymbolData->GiveSymbol;
    const ::GiveSymbol row = _GiveSymbolPara ? _GiveSymbolPara->GetGiveSymbol(given) : ::GiveSymbol{};
    // A copy taken before any rank is rewritten, so the effects go to the cells that showed the
    // given symbol before the change.
    const auto window = response->WindowSymbolAndAttachementRanks.value_or(std::vector<SymbolAndAttachementRank>{});
    int32_t spawned = 0;
    for (int32_t p = 0; p < static_cast<int32_t>(window.size()); ++p) {
        if (window[static_cast<size_t>(p)].Rank != given) continue;
        _IsReelRollStop = false;
        const int32_t r = p % kGiveSymbolRowsPerReel;
        const std::string& name = r == 0 ? row.EffectUp : r == 1 ? row.EffectMiddle : row.EffectDown;
        const size_t reel = static_cast<size_t>(p / kGiveSymbolRowsPerReel);
        platform::Transform* at = reel < _Rect.size() ? _Rect[reel].get() : nullptr;
        if (name.empty() || !at || !EffectPool::IsExist()) continue;
        Effect* effect = EffectPool::Instance()->GetEffect(name, at, _EffectRoot ? _EffectRoot.get() : at);
        if (!effect) continue;
        // The first effect of this turn to stop ends the wait, not the last. The captured number
        // is compared with the current one, so a late stop from turn 1 does nothing during turn 2.
        effect->OnStop().AddListener(this, [this, turn] {
            if (turn == _turn) _IsReelRollStop = true;
        });
        effect->Play();
        ++spawned;
    }
    // with no effect to wait for nothing would end the turn but StopReelRoll: the turn ends itself
    if (spawned == 0) _IsReelRollStop = true;
    _OnGiveSymboAudio.Invoke();
    co_await platform::WaitForSeconds{_ChgSymbolDuration};
    // Entry i is the new rank of window cell i, despite the field's name. The loop writes it both
    // to the symbol on screen and to the response, so that the pay table prices exactly what is
    // shown.
    const auto& indices = *response->GiveSymbolData->Indices;
    const auto symbols = ClassicWindowSymbols();
    for (size_t i = 0; i < indices.size(); ++i) {
        if (Symbol* s = ClassicCell(symbols, static_cast<int32_t>(i))) s->Rank(indices[i]);
        if (response->WindowSymbolAndAttachementRanks && i < response->WindowSymbolAndAttachementRanks->size())
            (*response->WindowSymbolAndAttachementRanks)[i].Rank = indices[i];
    }
    // Ends when the flag is set or when the limit runs out, so an effect that never stops cannot
    // hold up the round.
    co_await ClickBoundedWait([this] { return _IsReelRollStop; }, _waitLimit, "the given symbol's effects");
    _Coroutine = {};
    response->RemoveSecondState(SecondProcessState::Spin);
    co_await platform::WaitForSeconds{_IdleDuration};
    _OnStop.Invoke(response);
}

// ---- GiveSymbolPayTable ----

void GiveSymbolPayTable::GenerateWindowPrizes(Response response) {
    if (!response || !response->HasSecondState(SecondProcessState::PayTable) || !_Parameter) {
        _OnPass.Invoke(response);
        return;
    }
    std::vector<SymbolRank> R;
    for (const auto& cell : response->WindowSymbolAndAttachementRanks.value_or(std::vector<SymbolAndAttachementRank>{}))
        R.push_back(cell.Rank);
    AllOfAKindPayResult W;
    if (!_Parameter->AllOfAKindPrizes().empty()) {
        // With a prize table the result is worked out here and added to the total. Without one, a
        // result already in the response is used as it is and not added again.
        W = CheckAllOfAKindPrize(R, _Parameter->AllOfAKindPrizes(), response->Bet);
        response->AllOfAKindPayResult = W;
        AnswerValue::Add<double>(response->TotalScore, W.AllOfAKindPrize.Prize, "a round's win");
    } else {
        response->RemoveSecondState(SecondProcessState::AllOfAKindResult);
        W = response->AllOfAKindPayResult.value_or(AllOfAKindPayResult{});
    }
    // Rank 0 means no whole-window win. Any other rank rules out line wins, so the window is never
    // paid both ways.
    if (static_cast<int32_t>(W.AllOfAKindPrize.SymbolRank) != 0) {
        response->RemoveSecondState(SecondProcessState::LinePayResults);
    } else if (!_Parameter->LinePrizes().empty()) {
        const SymbolRank given = response->GiveSymbolData ? response->GiveSymbolData->GiveSymbol : SymbolRank{};
        response->LinePayResults =
            CheckLinePrizes(R, _Parameter->LinePrizes(), _Parameter->PayLines(), response->Bet, given);
        for (const auto& l : *response->LinePayResults)
            AnswerValue::Add<double>(response->TotalScore, l.PayPrize.Prize, "a round's win");
    } else {
        response->RemoveSecondState(SecondProcessState::LinePayResults);
    }
    response->RemoveSecondState(SecondProcessState::PayTable);
    _OnResponse.Invoke(response);
}

AllOfAKindPayResult GiveSymbolPayTable::CheckAllOfAKindPrize(const std::vector<SymbolRank>& windowRanks,
                                                             const std::vector<AllOfAKindPrize>& allOfAKindPrizes,
                                                             double bet) {
    AllOfAKindPayResult out;
    if (windowRanks.empty()) return out;
    // Ranks are compared as bit sets. If every cell contains the bits of one rank, that rank is
    // the smallest number among them, so only the minimum needs testing. With values 4, 4 and 12
    // the minimum is 4 and 12 & 4 is 4, so all match; with 4 and 8 the test fails, as 8 & 4 is 0.
    const auto r0 = static_cast<int32_t>(*std::min_element(windowRanks.begin(), windowRanks.end(), [](auto a, auto b) {
        return static_cast<int32_t>(a) < static_cast<int32_t>(b);
    }));
    const bool all = std::all_of(windowRanks.begin(), windowRanks.end(),
                                 [r0](SymbolRank r) { return (static_cast<int32_t>(r) & r0) == r0; });
    if (!all) return out;
    for (const auto& row : allOfAKindPrizes)
        if (static_cast<int32_t>(row.SymbolRank) == r0) {
            // a prize that does not fit is none
            out.AllOfAKindPrize = {row.SymbolRank, AnswerValue::Product<double>(row.Prize, bet).value_or(0.0),
                                   row.MultiLanguageKey};
            return out;
        }
    return out;
}

// Counts the given symbol anywhere on the line: the cells need not be adjacent or start at the
// left. Exactly one entry comes back, a default one when nothing is paid, so the caller can take
// front() unconditionally.
std::vector<PayPrize> GiveSymbolPayTable::CheckLinePrize(const std::vector<SymbolRank>& windowRanks,
                                                         const std::vector<PayPrize>& payPrizes, const PayLine& payLine,
                                                         std::vector<SymbolRank>& lineSymbolRanks, SymbolRank rank) {
    lineSymbolRanks.clear();
    int32_t count = 0;
    for (int32_t cell : payLine.Indices) {
        // A cell outside the window reads as the default rank and is still stored. This keeps
        // lineSymbolRanks in step with payLine.Indices, which LineRoutine walks with one shared
        // index.
        const SymbolRank r = cell >= 0 && static_cast<size_t>(cell) < windowRanks.size()
                                 ? windowRanks[static_cast<size_t>(cell)]
                                 : SymbolRank{};
        lineSymbolRanks.push_back(r);
        // A cell counts when it shares a bit with the given rank, but a WildAll cell is left out
        // explicitly.
        if (r != SymbolRank::WildAll && (static_cast<int32_t>(r) & static_cast<int32_t>(rank)) != 0) ++count;
    }
    for (const auto& row : payPrizes)
        if (row.SymbolRank == rank && row.Count == count) return {row};
    return {PayPrize{}};
}

std::vector<LinePayResult> GiveSymbolPayTable::CheckLinePrizes(const std::vector<SymbolRank>& windowRanks,
                                                               const std::vector<PayPrize>& payPrizes,
                                                               const std::vector<PayLine>& payLines, double bet,
                                                               SymbolRank rank) {
    std::vector<LinePayResult> out;
    // The bet is spread evenly over the lines: a bet of 100 on 20 lines is 5 a line, and a row
    // prize of 10 then pays 50. Without lines the division is avoided.
    const double lineBet = payLines.empty() ? 0 : bet / static_cast<double>(static_cast<float>(payLines.size()));
    for (size_t i = 0; i < payLines.size(); ++i) {
        std::vector<SymbolRank> ranks;
        const PayPrize row = CheckLinePrize(windowRanks, payPrizes, payLines[i], ranks, rank).front();
        if (static_cast<int32_t>(row.SymbolRank) == 0) continue;
        LinePayResult l;
        l.IsLeftStart = true;
        l.LineIndex = static_cast<int32_t>(i);
        l.PayLine = payLines[i];
        // A product that does not fit becomes a prize of 0. The line stays in the list, but
        // ShowRoutine gives it no effect.
        l.PayPrize = {row.SymbolRank, row.Count, AnswerValue::Product<double>(lineBet, row.Prize).value_or(0.0)};
        l.LineSymbolRanks = std::move(ranks);
        out.push_back(std::move(l));
    }
    return out;
}

// ---- GiveSymbolPayResult ----

void GiveSymbolPayResult::Start() {
    // The order in which the children are found is the line numbering: a result with LineIndex 0
    // takes its symbols from _Lines[0]. The list is emptied first so that a second start does not
    // double it.
    _Lines.clear();
    if (_LineRoot)
        for (Linelegacy* l : _LineRoot->sceneObject()->GetComponentsInChildren<Linelegacy>(true)) _Lines.emplace_back(l);
}

void GiveSymbolPayResult::Play(Response response) {
    _skipAnimation = ClassicMachineSkip();
    if (!response || !response->HasSecondState(SecondProcessState::LinePayResults)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(ShowRoutine(std::move(response)));
}

platform::Routine GiveSymbolPayResult::ShowRoutine(Response response) {
    const auto L = response->LinePayResults.value_or(std::vector<LinePayResult>{});
    // Every prize is credited before the first effect plays, so the score does not depend on the
    // animation. This includes prizes below 1, which are not shown later.
    for (const auto& l : L) AnswerValue::Add<double>(response->CurrentScore, l.PayPrize.Prize, "a round's win");
    double shown = 0;
    ClassicLiveEffects tracked;
    auto spawn = [this](Symbol* symbol, const LinePayResult& l) -> Effect* {
        Effect* effect = ClassicSpawnAt(symbol->HitEffectName(), symbol, _EffectRoot.get());
        if (!effect) return nullptr;
        // A size of zero in both directions means "not set" and leaves the effect at its own size.
        if (_effectSize.x != 0 || _effectSize.y != 0)
            if (auto* rect = effect->sceneObject()->GetComponent<platform::RectTransform>()) rect->setSizeDelta(_effectSize);
        ClassicSetEffectInt(effect, "WinCount", l.PayPrize.Count);
        effect->setDelaySecend(_effectDelayTime);
        return effect;
    };
    auto lineSymbol = [this](const LinePayResult& l, int32_t j) -> Symbol* {
        // A result without a matching line object yields no symbol. The line then plays no
        // effects, but its prize still counts.
        if (l.LineIndex < 0 || static_cast<size_t>(l.LineIndex) >= _Lines.size() || !_Lines[static_cast<size_t>(l.LineIndex)])
            return nullptr;
        return _Lines[static_cast<size_t>(l.LineIndex)]->SymbolAt(j);
    };
    for (const auto& l : L) {
        if (l.PayPrize.Prize < 1) continue;
        for (int32_t j = 0; j < static_cast<int32_t>(l.LineSymbolRanks.size()); ++j) {
            // Needs the very same rank, which is stricter than the bit test in CheckLinePrize: a
            // cell that counted through a shared bit but has another rank gets no effect.
            if (l.LineSymbolRanks[static_cast<size_t>(j)] != l.PayPrize.SymbolRank) continue;
            Symbol* symbol = lineSymbol(l, j);
            if (!symbol) continue;
            if (Effect* e = spawn(symbol, l)) {
                // Only the effects of this first pass are tracked, so the wait near the end is for
                // them and not for those of the second pass.
                tracked.Track(e, this);
                e->Play();
            }
        }
        AnswerValue::Add<double>(shown, l.PayPrize.Prize, "a round's win");
    }
    if (shown > 0) {
        _symbolsList.clear();
        for (const auto& l : L) {
            if (l.PayPrize.Prize < 1) continue;
            for (int32_t j = 0; j < static_cast<int32_t>(l.LineSymbolRanks.size()); ++j) {
                if (l.LineSymbolRanks[static_cast<size_t>(j)] != l.PayPrize.SymbolRank) continue;
                Symbol* symbol = lineSymbol(l, j);
                // A symbol on two lines gets one effect in this pass, marked with the count of the
                // first line that holds it.
                if (!symbol || ClassicWinListHas(_symbolsList, symbol)) continue;
                if (Effect* e = spawn(symbol, l)) e->Play();
                _symbolsList.emplace_back(symbol);
            }
        }
        // One frame passes between starting the effects and announcing the shown total.
        co_await platform::NextFrame{};
        _OnSkip.Invoke(shown);
    }
    co_await ClickBoundedWait([tracked] { return tracked.Empty(); }, _waitLimit, "the given symbol's line effects");
    _skipAnimation = true;
    _Coroutine = {};
    response->RemoveSecondState(SecondProcessState::LinePayResults);
    _OnStop.Invoke(response);
}

// ---- GiveSymbolWinPlayer ----

void GiveSymbolWinPlayer::Play(Response response) {
    _skipAnimation = false;
    if (!response || !response->HasSecondState(SecondProcessState::Win)) {
        _OnPass.Invoke(response);
        return;
    }
    // Mirrors the pay table, where a rank other than 0 excludes line wins. The check also lets
    // AllOfAKindRoutine read the result without testing it again.
    if (response->AllOfAKindPayResult && static_cast<int32_t>(response->AllOfAKindPayResult->AllOfAKindPrize.SymbolRank))
        _Coroutine = StartCoroutine(AllOfAKindRoutine(std::move(response)));
    else
        _Coroutine = StartCoroutine(LineRoutine(std::move(response)));
}

// The common way out of both routines. The three lists have to be emptied here, or symbols of this
// win would mark the line lengths of the next one. The flag goes before _OnStop, so listeners see
// the step as finished.
void GiveSymbolWinPlayer::End(const Response& response) {
    _skipAnimation = true;
    _threeWinSymbols.clear();
    _fourWinSymbols.clear();
    _fiveWinSymbols.clear();
    _Coroutine = {};
    response->RemoveSecondState(SecondProcessState::Win);
    _OnStop.Invoke(response);
}

platform::Routine GiveSymbolWinPlayer::AllOfAKindRoutine(Response response) {
    _OnPlay.Invoke(response);
    ClassicLiveEffects live;
    ClassicPlayWholeWindowWin(_EffectRoot.get(), this, live);
    const SymbolRank rank = response->AllOfAKindPayResult->AllOfAKindPrize.SymbolRank;
    const WinSoundClip sound =
        _WinPlayType == WinPlayType::WinBet
            ? WinSoundByBetGate(_WinBetAudios, WinSoundMultiple(response->ServerTotalScore, response->Bet), _DefaultAudioClip)
            : WinSoundByRank(_SymbolAudios, rank);
    if (sound) _OnAudio.Invoke(sound);
    co_await ClickBoundedWait([live] { return live.Empty(); }, _waitLimit, "the given symbol's whole-window win");
    End(response);
}

platform::Routine GiveSymbolWinPlayer::LineRoutine(Response response) {
    const double multiple = WinSoundMultiple(response->ServerTotalScore, response->Bet);
    // A skipped or too small win ends at once: no play event, sound or effect, but the flag is
    // removed and _OnStop is still raised.
    if (ClassicMachineSkip() || _theSmallestWinBet > multiple) {
        End(response);
        co_return;
    }
    const auto lines = response->LinePayResults.value_or(std::vector<LinePayResult>{});
    const auto scatters = response->ScatterPayResults.value_or(std::vector<ScatterPayResult>{});
    if (!lines.empty() || !scatters.empty()) {
        _OnPlay.Invoke(response);
        WinSoundClip sound = _DefaultAudioClip;
        if (_WinPlayType == WinPlayType::SymbolRank) {
            std::vector<std::pair<SymbolRank, int32_t>> wins;
            for (const auto& l : lines) wins.emplace_back(l.PayPrize.SymbolRank, l.PayPrize.Count);
            // The result is an index into `wins`, which has the same order as the lines. A
            // negative one means no line qualified, and the default clip stays.
            const int32_t best = WinSoundHighestRank(wins, _theSmallestPrizeCount);
            if (best >= 0) sound = WinSoundByRank(_SymbolAudios, wins[static_cast<size_t>(best)].first);
        } else {
            sound = WinSoundByBetGate(_WinBetAudios, multiple, sound);
        }
        if (sound) _OnAudio.Invoke(sound);
    }
    const auto window = ClassicWindowSymbols();
    std::vector<Symbol*> collected;
    // Scatter symbols are collected before line symbols, so they come first when the effects are
    // started.
    ClassicKeepScatterWinners(collected, window, scatters);
    for (const auto& l : lines)
        for (size_t j = 0; j < l.LineSymbolRanks.size() && j < l.PayLine.Indices.size(); ++j) {
            if (l.LineSymbolRanks[j] != l.PayPrize.SymbolRank) continue;
            Symbol* s = ClassicCell(window, l.PayLine.Indices[j]);
            if (!s) continue;
            // These lists serve only to look up the line length. A symbol may stand in several of
            // them, and ClassicPlayWinningSymbols then takes the longest. Other counts go into no
            // list, and their effects get no "WinCount".
            if (l.PayPrize.Count == 3) _threeWinSymbols.emplace_back(s);
            if (l.PayPrize.Count == 4) _fourWinSymbols.emplace_back(s);
            if (l.PayPrize.Count == 5) _fiveWinSymbols.emplace_back(s);
            // Keeps a symbol once however many lines cross it, so it plays a single win effect.
            ClassicKeepWinning(collected, s);
        }
    ClassicLiveEffects live;
    ClassicPlayWinningSymbols(collected, _threeWinSymbols, _fourWinSymbols, _fiveWinSymbols, _EffectRoot.get(), this,
                              live);
    co_await ClickBoundedWait([live] { return live.Empty(); }, _waitLimit, "the given symbol's win effects");
    End(response);
}
