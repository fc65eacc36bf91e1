/*
 * Plays the effects of symbols that turn into others and, where set up to, writes the new ranks
 * into the spin's record. Play either fires _OnPass or starts a routine, which holds until
 * OtherEffectStop opens its gate, then goes cell by cell and waits on its effect counter before
 * _OnStop. The record is shared with whoever passed it in, so a rank written here is visible to
 * later listeners at once. The position player stands apart: it plays one effect and waits for
 * nothing.
 */
#include "slot/flow/features/SymbolChangePlayers.h"

#include <algorithm>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

void SymbolChangeHide(int32_t cell, bool hide) {
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_SymbolTransparent(cell, hide);
}

void SymbolChangeShowAll() {
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(false);
}

// Writes a rank into the record's window cell; a cell the record does not hold is left alone.
void SymbolChangeWrite(SlotModule_SlotsResponse& response, int32_t cell, SlotModule_SymbolRank rank) {
    if (cell < 0 || static_cast<size_t>(cell) >= response.WindowSymbolAndAttachementRanks.size()) return;
    response.WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank = rank;
}

}  // namespace

// ---- GiveSymbolChangePlayer ----

GiveSymbolChangePlayer::SymbolChangeData GiveSymbolChangePlayer::FindRule(SlotModule_SymbolRank shown,
                                                                          SlotModule_SymbolRank server) const {
    // Two passes, so an exact match beats an earlier partial one. With rules A to B and A to C, a
    // cell showing A with server rank C takes the second rule; with server rank D it falls back to
    // the first.
    for (const auto& rule : _SymbolChangeData)
        if (rule.SymbolRank == shown && rule.TargetRank == server) return rule;
    for (const auto& rule : _SymbolChangeData)
        if (rule.SymbolRank == shown) return rule;
    // The empty rule has ImmediatelyChanage false, so the caller writes no rank for such a cell
    // unless one is forced.
    return {};
}

void GiveSymbolChangePlayer::Play(Response response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, Scheme::Symbol_Change)) {
        _OnPass.Invoke(response);
        return;
    }
    // Sets the gate for this run: open at once without another effect, else closed until
    // OtherEffectStop is called. A call made before Play is overwritten here and does not count.
    _OtherEffectStop = !HasOtherEffect;
    symbolList = SchemeSteps::FlaggedCells(*response, Scheme::Symbol_Change);
    // Runs parallel to symbolList: entry k is the server rank of the k-th cell. It is read before
    // _OnStart fires, so the rules work on the record as Play received it.
    std::vector<SlotModule_SymbolRank> serverRanks;
    for (int32_t c : symbolList) serverRanks.push_back(SchemeSteps::ServerRank(*response, static_cast<size_t>(c)));
    StartCoroutine(ChangeRoutine(std::move(response), std::move(serverRanks)));
}

platform::Routine GiveSymbolChangePlayer::ChangeRoutine(Response response,
                                                        std::vector<SlotModule_SymbolRank> serverRanks) {
    // A copy, because symbolList can be replaced through its setter or by another Play while this
    // routine is suspended, and index k must keep matching serverRanks.
    const std::vector<int32_t> cells = symbolList;
    _OnStart.Invoke(response);
    co_await platform::WaitUntil{[this] { return _OtherEffectStop; }};
    counter_.Reset();
    _OnEffectStart.Invoke(response);
    const auto window = SchemeSteps::WindowSymbols();
    for (size_t k = 0; k < cells.size(); ++k) {
        const int32_t c = cells[k];
        SlotModule_Symbol* symbol = SchemeSteps::SymbolAt(window, c);
        if (!symbol) continue;
        const SlotModule_SymbolRank shown = symbol->Rank();
        // Stays empty when the rules are ignored; then the one name serves for each cell and only
        // a forced rank is written.
        SymbolChangeData rule;
        std::string name = _ignorrEffectName;
        if (!_ignoreSymbolChangeData) {
            rule = FindRule(shown, serverRanks[k]);
            name = rule.EffectName;
        }
        if (Effect* e = SchemeSteps::SpawnAt(name, symbol, _EffectRoot.get())) {
            counter_.Count(
                *e, this, isChangeTiming ? SchemeEffectCounter::EndAt::AnimationEnd : SchemeEffectCounter::EndAt::Stop);
            SchemeSteps::PlayEffect(e, _effectDelayTime, 0);
        }
        // Fires even when no effect was spawned, and before the rank is written, so a listener
        // still finds the old rank in the record.
        _OnEffectIndex.Invoke(c);
        // A forced rank goes before the rule. The rule's own TargetRank is written, not the server
        // rank, and the two differ after a fallback: a cell showing A with server rank D and only
        // a rule A to B becomes B.
        if (_isForceChangeRank) {
            SymbolChangeWrite(*response, c, _forceChangeRank);
        } else if (rule.ImmediatelyChanage) {
            SymbolChangeWrite(*response, c, rule.TargetRank);
        }
        if (isSymbolTransparent) SymbolChangeHide(c, true);
        if (delayTime > 0) co_await platform::WaitForSeconds{delayTime};
    }
    // Marks that the last cell has been handled; the effects themselves may still be running until
    // the wait below is over.
    _OnEffectEnd.Invoke(response);
    co_await counter_.Wait("GiveSymbolChangePlayer");
    if (isSymbolTransparent) SymbolChangeShowAll();
    _OnStop.Invoke(response);
}

void GiveSymbolChangePlayer::StopAllEffect() {
    if (!_EffectRoot) return;
    auto effects = _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(false);
    // none_of is also true for an empty list, so a root without effects returns here as well and
    // nothing is broadcast.
    if (std::none_of(effects.begin(), effects.end(), [](AnimationEffect* e) { return e->isActiveAndEnabled(); }))
        return;
    _EffectRoot->sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    _EffectRoot->sceneObject()->BroadcastMessage("Despawn", {}, false);
}

// ---- SymbolRowPlayer ----

void SymbolRowPlayer::Play(Response response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, Scheme::Symbol_Row)) {
        _OnPass.Invoke(response);
        return;
    }
    _OtherEffectStop = !_hasOtherEffect;
    StartCoroutine(RowRoutine(std::move(response)));
}

platform::Routine SymbolRowPlayer::RowRoutine(Response response) {
    _OnStart.Invoke(response);
    // Read after _OnStart, so changes its listeners make to the record count for the cells and
    // ranks of this run.
    const std::vector<int32_t> cells = SchemeSteps::FlaggedCells(*response, Scheme::Symbol_Row);
    std::vector<SlotModule_SymbolRank> serverRanks;
    std::vector<int32_t> columns;
    const int32_t rows = SchemeSteps::Rows();
    for (int32_t c : cells) {
        serverRanks.push_back(SchemeSteps::ServerRank(*response, static_cast<size_t>(c)));
        // Cells count down one column after the other: with 3 rows, cell 7 is in column 2. Cells
        // 3, 6 and 7 give columns 1 and 2, each listed once in the order first met. With no rows
        // the division is avoided and column 0 is used.
        const int32_t column = rows > 0 ? c / rows : 0;
        if (std::find(columns.begin(), columns.end(), column) == columns.end()) columns.push_back(column);
    }
    co_await platform::WaitUntil{[this] { return _OtherEffectStop; }};
    counter_.Reset();
    _OnEffectStart.Invoke(response);
    for (int32_t column : columns) _OnRowIndex.Invoke(column);
    const auto window = SchemeSteps::WindowSymbols();
    for (size_t k = 0; k < cells.size(); ++k) {
        const int32_t c = cells[k];
        SlotModule_Symbol* symbol = SchemeSteps::SymbolAt(window, c);
        if (!symbol) continue;
        if (Effect* e = SchemeSteps::SpawnAt(_rowEffectName, symbol, _effectRoot.get())) {
            counter_.Count(
                *e, this,
                _isChangeTiming ? SchemeEffectCounter::EndAt::AnimationEnd : SchemeEffectCounter::EndAt::Stop);
            SchemeSteps::PlayEffect(e, _effectDelayTime, 0);
        }
        // Does not depend on the effect: a cell whose spawn gave nothing still takes its server
        // rank. A cell without a symbol was skipped above and keeps its old one.
        if (_immediatelyChanage) SymbolChangeWrite(*response, c, serverRanks[k]);
        if (_isSymbolTransparent) SymbolChangeHide(c, true);
        if (_effectSpawnDelayTime > 0) co_await platform::WaitForSeconds{_effectSpawnDelayTime};
    }
    co_await platform::WaitForSeconds{_delayTime};
    _OnEffectEnd.Invoke(response);
    co_await counter_.Wait("SymbolRowPlayer");
    // Shows the whole window again, not just the cells hidden in this run.
    if (_isSymbolTransparent) SymbolChangeShowAll();
    _OnStop.Invoke(response);
}

// ---- SymbolPositionEffectPlayer ----

void SymbolPositionEffectPlayer::Play(int32_t position) {
    Effect* e = SchemeSteps::SpawnAt(_effectName, SchemeSteps::SymbolAt(SchemeSteps::WindowSymbols(), position),
                                     _effectRoot.get());
    SchemeSteps::PlayEffect(e, 0, 0);
}

}  // namespace SlotModule
