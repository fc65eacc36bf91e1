/*
 * Plays the effects of one expanding symbol across the window: its expansion, its pay, its win
 * sound and its hints. The pay and win players read symbol and win from the record in Play and
 * hand them to their routine by value, so the routine needs no second read. Each routine starts
 * its effects, waits for them and then fires _OnStop, which lets the next step of the flow begin.
 * Only the pay player changes the record, by adding the win to its score.
 */
#include "slot/flow/features/SymbolExpandPlayers.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

// The symbol's rank shares a bit with the expanding rank (a signed AND above 0).
bool SymbolExpandShares(const SlotModule_Symbol* symbol, SlotModule_SymbolRank rank) {
    // Ranks are treated as bit masks: 6 and 2 share bit 2 and match, 4 and 2 do not. Where the
    // sign bit is the only one shared, the AND is negative and the test fails.
    return symbol && (static_cast<int32_t>(symbol->Rank()) & static_cast<int32_t>(rank)) > 0;
}

}  // namespace

// ---- SymbolExpandPlayer ----

void SymbolExpandPlayer::Play(Response response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, SchemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    _OtherEffectStop = !HasOtherEffect;
    StartCoroutine(ExpandRoutine(std::move(response)));
}

platform::Routine SymbolExpandPlayer::ExpandRoutine(Response response) {
    _OnStart.Invoke(response);
    co_await platform::WaitUntil{[this] { return _OtherEffectStop; }};
    counter_.Reset();
    _OnEffectStart.Invoke(response);
    for (auto* symbol : SchemeSteps::WindowSymbols()) {
        // An exact comparison, unlike the bit test of the other players here: a symbol that merely
        // shares a bit with the target is passed over.
        if (!symbol || symbol->Rank() != _targetSymbolRank) continue;
        std::string name;
        // The first row for the target rank names the effect; later rows with the same rank are
        // not reached.
        for (const auto& row : _SymbolChangeData)
            if (row.SymbolRank == _targetSymbolRank) {
                name = row.EffectName;
                break;
            }
        if (Effect* e = SchemeSteps::SpawnAt(name, symbol, _EffectRoot.get())) {
            counter_.Count(*e, this);
            SchemeSteps::PlayEffect(e, _effectDelayTime, 0);
        }
    }
    co_await platform::WaitForSeconds{delayTime};
    _OnEffectEnd.Invoke(response);
    co_await counter_.Wait("SymbolExpandPlayer");
    _OnStop.Invoke(response);
}

// ---- SymbolPayResultPlayer ----

void SymbolPayResultPlayer::Play(Response response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, _schemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    auto symbol = SchemeSteps::ReadExpandingSymbol(*response, "SymbolPayResultPlayer");
    // A record that flags cells but has no readable symbol and win leaves through _OnPass, so
    // nothing is paid and _OnStop does not fire.
    if (!symbol) {
        _OnPass.Invoke(response);
        return;
    }
    _routine = StartCoroutine(PayRoutine(std::move(response), *symbol));
}

platform::Routine SymbolPayResultPlayer::PayRoutine(Response response, SchemeSteps::ExpandingSymbol expanding) {
    const auto window = SchemeSteps::WindowSymbols();
    platform::Ref<Effect> last;
    for (int32_t c : SchemeSteps::FlaggedCells(*response, _schemeType)) {
        SlotModule_Symbol* symbol = SchemeSteps::SymbolAt(window, c);
        if (!SymbolExpandShares(symbol, expanding.rank)) continue;
        if (Effect* e = SchemeSteps::SpawnAt(symbol->HitEffectName(), symbol, _effectRoot.get())) {
            SchemeSteps::PlayEffect(e, _effectDelayTime, 0);
            last = e;
        }
    }
    // only the last effect's stop ends the wait; with none spawned there is nothing to wait for
    auto stopped = std::make_shared<bool>(!last);
    // The flag is shared by the listener and the wait, so it stays valid for whichever of them
    // lasts longer.
    if (last) last->OnStop().AddListener(this, [stopped] { *stopped = true; });
    // Announced before the wait, so listeners can show the win while the effects run; the score
    // itself follows after it.
    _OnWinPrize.Invoke(expanding.win);
    co_await SchemeBoundedWait([stopped] { return *stopped; }, "SymbolPayResultPlayer", "the end of its effects");
    // Booked before _OnStop, so its listeners already read a score that includes this win.
    AnswerValue::Add<double>(response->CurrentScore, expanding.win, "a round's win");
    // Cleared before _OnStop: a listener that calls Play again stores a new handle, which clearing
    // afterwards would wipe.
    _routine = {};
    _OnStop.Invoke(response);
}

// ---- SymbolWinPlayer ----

AudioClipRef SymbolWinPlayer::ChooseClip(double multiple, SlotModule_SymbolRank rank) const {
    AudioClipRef clip;
    const auto has = [this](WinPlayType t) {
        return (static_cast<int32_t>(_WinPlayType) & static_cast<int32_t>(t)) != 0;
    };
    if (has(WinPlayType::WinBet)) {
        // Needs the gates in ascending order, since the first one above the multiple ends the
        // search. With gates 1, 5 and 10, a multiple of 7 takes the clip of gate 5, and exactly 10
        // takes that of gate 10.
        for (const auto& gate : _WinBetAudios) {
            if (gate.BetGate > multiple) break;
            clip = gate.AudioClip;
        }
    }
    if (has(WinPlayType::SortDescend) &&
        (static_cast<int32_t>(_SortDescends._DescendType) & static_cast<int32_t>(DescendType::Rank)) != 0) {
        // The rank rule replaces the gate rule when both are set: a rank without a pair ends at
        // the default clip, not at the clip its gate gave.
        clip = nullptr;
        for (const auto& pair : _SortDescends._SymbolAudios)
            if (pair.SymbolRank == rank) {
                clip = pair.AudioClip;
                break;
            }
    }
    return clip ? clip : _DefaultClip;
}

void SymbolWinPlayer::Play(Response response) {
    if (!response) return;
    SkipAnimation(false);
    if (!SchemeSteps::AnyCell(*response, _schemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    auto symbol = SchemeSteps::ReadExpandingSymbol(*response, "SymbolWinPlayer");
    if (!symbol) {
        SkipAnimation(true);
        _OnPass.Invoke(response);
        return;
    }
    routine_ = StartCoroutine(WinRoutine(std::move(response), *symbol));
}

platform::Routine SymbolWinPlayer::WinRoutine(Response response, SchemeSteps::ExpandingSymbol expanding) {
    const bool skipped = SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
    const double multiple = response->Bet != 0 ? expanding.win / response->Bet : 0.0;
    // A skipped or small win goes straight to End: no _OnStart, no sound and no effects, but
    // _OnStop still fires so the flow moves on. A win of 40 on a bet of 20 has multiple 2 and is
    // shown only if _theSmallestWinBet is 2 or less.
    if (skipped || multiple < _theSmallestWinBet) {
        End(response);
        co_return;
    }
    _OnStart.Invoke(response);
    _OnAudio.Invoke(ChooseClip(multiple, expanding.rank));
    counter_.Reset();
    const auto window = SchemeSteps::WindowSymbols();
    for (int32_t c : SchemeSteps::FlaggedCells(*response, _schemeType)) {
        SlotModule_Symbol* symbol = SchemeSteps::SymbolAt(window, c);
        if (!SymbolExpandShares(symbol, expanding.rank)) continue;
        Effect* e = PlayEffect(symbol, c);
        if (!e) continue;
        counter_.Count(*e, this);
        SchemeSteps::SetEffectFloat(e, "Boost", _Speed);
        SchemeSteps::PlayEffect(e, _effectDelayTime, 0);
    }
    co_await counter_.Wait("SymbolWinPlayer");
    End(response);
}

// The common way out of WinRoutine, for shown and unshown wins alike. The handle is dropped before
// _OnStop so that a Play started by a listener keeps its own.
void SymbolWinPlayer::End(const Response& response) {
    SkipAnimation(true);
    routine_ = {};
    _OnStop.Invoke(response);
}

// ---- SymbolHintPlayer ----

void SymbolHintPlayer::Play(Response response) {
    if (!response) return;
    _routine = StartCoroutine(HintRoutine(std::move(response)));
}

platform::Routine SymbolHintPlayer::HintRoutine(Response response) {
    _OnPlay.Invoke(response);
    counter_.Reset();
    for (auto* symbol : SchemeSteps::WindowSymbols()) {
        // _attachRank is a mask, so one player can hint several ranks. Symbols without a hint
        // effect name are left out and add nothing to the wait.
        if (!SymbolExpandShares(symbol, _attachRank) || symbol->HintEffectName().empty()) continue;
        if (Effect* e = SchemeSteps::SpawnAt(symbol->HintEffectName(), symbol, _effectRoot.get())) {
            counter_.Count(*e, this);
            SchemeSteps::PlayEffect(e, 0, 0);
        }
    }
    // Fires once after the loop, even if no symbol had a hint to play.
    _OnEffectPlay.Invoke();
    co_await counter_.Wait("SymbolHintPlayer");
    _routine = {};
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
