/*
 * Plays the wild, rank and collect steps of a slot round. For the thunder, dragon and rank
 * players, Play looks at the response and either raises _OnPass at once or starts a coroutine that
 * raises _OnPlay first and _OnStop last. The thunder player shows multipliers in texts numbered by
 * cell, and the dragon player turns the symbols on screen wild one cell at a time. The rank player
 * and the collector remember the highest level reached, so a level is announced as a rise only
 * once until it is reset.
 */
#include "titles/big_reels/verure/VerurePlayers.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"

namespace {

// May return null when there is no current entry; both callers test for that before reading sp.
const SlotModule::SCRIPT_DATA_ST* VerureEntry(const SlotModule::SlotModule_SlotsResponse& response) {
    return response.GetCurSCRIPT_DATA_ST();
}

}  // namespace

// ---- Verure_ThunderPlayer ----

std::vector<std::vector<int32_t>> Verure_ThunderPlayer::ReadMulti(
    const SlotModule::SlotModule_SlotsResponse& response) {
    // The result has one list per reel and one number per row. A missing entry, a missing key or a
    // value that is not an array gives an empty result, which the caller treats as no multipliers.
    std::vector<std::vector<int32_t>> out;
    const auto* entry = VerureEntry(response);
    if (!entry) return out;
    auto f = entry->sp.find("wild_multi");
    if (f == entry->sp.end() || !f->second.is_array()) return out;
    for (const auto& reel : f->second) {
        std::vector<int32_t> rows;
        if (reel.is_array()) {
            // a multiplier beyond 32 bits refuses the whole list: its places are the reels' cells
            std::optional<std::vector<int32_t>> read = AnswerValue::Numbers<int32_t>(reel, 0);
            if (!read) {
                Debug::LogError("Verure_ThunderPlayer: \"wild_multi\" holds a number beyond 32 bits; no multipliers");
                return {};
            }
            rows = std::move(*read);
        }
        // A reel that is not an array still adds an empty list, so the reels after it keep their
        // index.
        out.push_back(std::move(rows));
    }
    return out;
}

void Verure_ThunderPlayer::Play(Response response) {
    if (!response) return;
    // A call during a running play is dropped without any event, so the first play keeps its
    // response and its _wait flag.
    if (routine_.isRunning()) return;
    if (!SlotModule::SchemeSteps::AnyCell(*response, SlotModule::Scheme::Wild_Row)) {
        _OnPass.Invoke(response);
        return;
    }
    routine_ = StartCoroutine(_Play(std::move(response)));
}

platform::Routine Verure_ThunderPlayer::_Play(Response response) {
    // Set before _OnPlay, so that a listener which clears it straight away is not overwritten and
    // the wait below ends at once.
    _wait = true;
    _OnPlay.Invoke(response);
    const auto multi = ReadMulti(*response);
    // A reel counts as struck when at least one of its multipliers is above 1: {1, 2, 1} is
    // struck, {1, 1, 1} is not.
    std::vector<bool> struck;
    for (const auto& reel : multi)
        struck.push_back(std::any_of(reel.begin(), reel.end(), [](int32_t v) { return v > 1; }));
    co_await SlotModule::SchemeBoundedWait([this] { return !_wait; }, "Verure_ThunderPlayer", "the thunder's end");
    // Thunders beyond the end of the list are switched off too, so none stays on from an earlier
    // play.
    for (size_t i = 0; i < _thunders.size(); ++i)
        if (_thunders[i]) _thunders[i]->SetActive(i < struck.size() && struck[i]);
    if (multi.size() > _thunders.size())
        Debug::LogError("Verure_ThunderPlayer: \"wild_multi\" names " + std::to_string(multi.size()) +
                        " reels, the scene " + std::to_string(_thunders.size()) + " thunders; the others are skipped");
    for (size_t i = 0; i < multi.size(); ++i) {
        if (!struck[i]) continue;
        for (size_t j = 0; j < multi[i].size(); ++j) {
            const int32_t v = multi[i][j];
            if (v <= 1) continue;
            // Cells are numbered down each reel in turn: with three rows, reel 2 row 1 is 2 * 3 +
            // 1 = 7. This relies on each reel listing the same number of rows.
            const size_t cell = i * multi[i].size() + j;
            if (cell >= _multiTextFormats.size() || !_multiTextFormats[cell]) {
                Debug::LogError("Verure_ThunderPlayer: cell " + std::to_string(cell) +
                                " has no multiplier text; skipped");
                continue;
            }
            platform::Text* text = _multiTextFormats[cell].get();
            // The effect is optional: when none is spawned, the multiplier is still written below.
            // Without an effect root, the text's own transform takes its place.
            if (Effect* e = SlotModule::SchemeSteps::SpawnAt(
                    _effectName, text->sceneObject()->transform(),
                    _effectRoot ? _effectRoot.get() : text->sceneObject()->transform()))
                SlotModule::SchemeSteps::PlayEffect(e, 0, static_cast<int32_t>(cell));
            text->setText(std::to_string(v));
            // The win texts may be fewer or have gaps; such a cell is passed over without a log,
            // as its main text already shows the number.
            if (cell < _winMultiTextFormats.size() && _winMultiTextFormats[cell])
                _winMultiTextFormats[cell]->setText(std::to_string(v));
        }
    }
    _OnStop.Invoke(response);
}

void Verure_ThunderPlayer::ClearTextFormats() {
    for (auto* list : {&_multiTextFormats, &_winMultiTextFormats})
        for (auto& t : *list)
            if (t) t->setText("");
}

void Verure_ThunderPlayer::CleanTextFormatsByIndex(int32_t index) {
    if (index < 0) return;
    // The index is the same cell number that _Play uses. Each list is checked on its own, because
    // the two may differ in length.
    for (auto* list : {&_multiTextFormats, &_winMultiTextFormats})
        if (static_cast<size_t>(index) < list->size() && (*list)[static_cast<size_t>(index)])
            (*list)[static_cast<size_t>(index)]->setText("");
}

void Verure_ThunderPlayer::DespawnAllEffect() {
    SlotModule::SchemeSteps::DespawnAllEffects(_effectRoot.get());
}

// ---- Verure_FireDragonPlayer ----

std::vector<int32_t> Verure_FireDragonPlayer::BurnPauses(int32_t cells, int32_t reels) {
    std::vector<int32_t> pauses;  // the cell numbers (from 1) after which the burn pauses
    // With 5 reels a group is 6 cells, so 15 cells pause after the 6th and the 12th.
    const int32_t group = reels + 1;
    // A group of zero or less would never climb to the cell count, and the loop below would not
    // end that way.
    if (group < 1) return pauses;
    // The comparison is strict, so there is no pause after the very last cell: 12 cells with 5
    // reels pause only after the 6th. A sum that no longer fits 32 bits comes back empty and ends
    // the loop.
    for (std::optional<int32_t> n = group; n && *n < cells; n = AnswerValue::Sum(*n, group)) pauses.push_back(*n);
    return pauses;
}

void Verure_FireDragonPlayer::Play(Response response) {
    if (!response) return;
    if (routine_.isRunning()) return;
    if (!SlotModule::SchemeSteps::AnyCell(*response, SlotModule::Scheme::Wild_Rand)) {
        _OnPass.Invoke(response);
        return;
    }
    routine_ = StartCoroutine(_Play(std::move(response)));
}

std::vector<int32_t> Verure_FireDragonPlayer::ScatterBPositions(const SlotModule::SlotModule_SlotsResponse& response) {
    std::vector<int32_t> out;
    constexpr auto scatterB = static_cast<int64_t>(SlotModule::SlotModule_SymbolRank::ScatterB);
    for (const auto& feature : response.FeatureGameResult) {
        // Ranks are tested as bit masks, so a rank that combines ScatterB with other bits counts
        // as well.
        const bool hasScatterB =
            std::any_of(feature.LineSymbolRanks.begin(), feature.LineSymbolRanks.end(),
                        [](SlotModule::SlotModule_SymbolRank r) { return (static_cast<int64_t>(r) & scatterB) != 0; });
        // Positions are not made unique: a cell that belongs to two such features appears twice
        // and gets two effects.
        if (hasScatterB) out.insert(out.end(), feature.Position.begin(), feature.Position.end());
    }
    return out;
}

platform::Routine Verure_FireDragonPlayer::_Play(Response response) {
    _OnPlay.Invoke(response);
    // Must run before the burn loop, which reads response->Scheme to decide which cells change.
    response->UpdateScheme();  // the per-cell flags of the entry shown
    // the symbols shown now: the burn turns these, not the answer, wild
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    const std::vector<SlotModule_Symbol*> outFrame =
        SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetOutFrameWindowSymbols(0)
                                : std::vector<SlotModule_Symbol*>{};
    // the scatter wins first: the dragon flies once they have played
    SlotModule::SchemeEffectCounter scatters;
    for (int32_t p : ScatterBPositions(*response)) {
        SlotModule_Symbol* symbol = SlotModule::SchemeSteps::SymbolAt(window, p);
        if (!symbol) continue;
        Effect* e = SlotModule::SchemeSteps::SpawnAt(symbol->WinEffectName(), symbol, _effectRoot.get());
        if (!e) continue;
        // The order matters: old listeners go first, then the counter attaches itself, and only
        // then does the effect play, so that even an effect that ends at once is counted.
        e->OnStop().RemoveAllListeners();
        scatters.Count(*e, this);
        _effectsList.emplace_back(e);
        SlotModule::SchemeSteps::PlayEffect(e, 0, 0);
    }
    co_await scatters.Wait("Verure_FireDragonPlayer");
    _OnPlayAnimation.Invoke();
    if (_waitSpitfire > 0) co_await platform::WaitForSeconds{_waitSpitfire};
    const int32_t columns = SlotModule::SchemeSteps::Columns();
    const int32_t rows = SlotModule::SchemeSteps::Rows();
    // a window past what a cell number holds burns no cell
    const int32_t cells = AnswerValue::Product(columns, rows).value_or(0);
    const auto pauses = BurnPauses(cells, columns);
    int32_t burnt = 0;
    // Burns from the last cell to the first. On a 5 x 3 window k runs from 14 to 0, and
    // Transportation turns it into the cell number shared by the scheme flags, the window symbols
    // and _OnEffectIndex.
    for (int32_t k = cells - 1; k >= 0; --k) {
        const int32_t cell = ReelTool::Transportation(k, columns, rows);
        // A cell that the scheme list does not reach counts as unchanged, so it still burns, with
        // the other effect.
        const bool change = response->Scheme.size() > static_cast<size_t>(cell) &&
                            (static_cast<int32_t>(response->Scheme[static_cast<size_t>(cell)]) &
                             static_cast<int32_t>(SlotModule::Scheme::Wild_Rand)) != 0;
        SlotModule_Symbol* symbol = SlotModule::SchemeSteps::SymbolAt(window, cell);
        Effect* e = SlotModule::SchemeSteps::SpawnAt(change ? _changeEffectName : _unchangeEffectName, symbol,
                                                     _effectRoot.get());
        if (e) {
            // Cleared for unchanged cells as well: an effect that still held the listener of an
            // earlier burn would turn that earlier symbol wild again.
            e->OnPlay().RemoveAllListeners();
            if (change) {
                // the cell turns wild as its burn starts playing
                platform::Ref<SlotModule_Symbol> shown = symbol;
                platform::Ref<SlotModule_Symbol> outside = SlotModule::SchemeSteps::SymbolAt(outFrame, cell);
                // The listener runs after this loop step has ended, so it keeps its own copies of
                // both references and tests them only when the burn starts.
                e->OnPlay().AddListener(this, [shown, outside] {
                    if (shown) shown->Rank(SlotModule::SlotModule_SymbolRank::WildAll);
                    if (outside) outside->Rank(SlotModule::SlotModule_SymbolRank::WildAll);
                });
            }
            _effectsList.emplace_back(e);
            SlotModule::SchemeSteps::PlayEffect(e, 0, 0);
        }
        // Raised for each changing cell, even when no effect could be spawned for it.
        if (change) _OnEffectIndex.Invoke(cell);
        ++burnt;
        // burnt counts from 1 like the pause list. On a 5 x 3 window the pauses fall after k = 9
        // and k = 3.
        if (std::find(pauses.begin(), pauses.end(), burnt) != pauses.end() && _waitBurn > 0)
            co_await platform::WaitForSeconds{_waitBurn};
    }
    _OnStop.Invoke(response);
}

void Verure_FireDragonPlayer::StopAllEffect() {
    // Only effects that still exist and are active are despawned; the others have already
    // finished.
    for (const auto& e : _effectsList)
        if (e && e->sceneObject()->activeSelf()) e->Despawn();
    _effectsList.clear();
    SlotModule::SchemeSteps::DespawnAllEffects(_effectRoot.get());
}

// ---- Verure_BlockRankPlayer ----

void Verure_BlockRankPlayer::Play(Response response) {
    if (!response) return;
    // -1 stands for no rank. It is what listeners of _OnRank receive when the key is absent, is
    // not a number or does not fit, and _OnRank is raised even when the step then passes.
    int32_t rank = -1;
    if (const auto* entry = VerureEntry(*response)) {
        auto f = entry->sp.find("rank");
        if (f != entry->sp.end() && f->second.is_number()) {
            rank = AnswerValue::Of<int32_t>(f->second).value_or(-1);
            if (rank == -1) Debug::LogError("Verure_BlockRankPlayer: \"rank\" is beyond 32 bits; no rank");
        }
    }
    _OnRank.Invoke(rank);
    // Only a rise plays: at current rank 1, an incoming 1 or -1 passes and a 2 plays.
    if (rank <= _currentRank) {
        _OnPass.Invoke(response);
        return;
    }
    // Stored before the coroutine starts, so the same rank arriving during the animation passes
    // instead of playing again.
    _currentRank = rank;
    StartCoroutine(_Play(std::move(response)));
}

platform::Routine Verure_BlockRankPlayer::_Play(Response response) {
    // Raised ahead of _OnPlay for the same reason as in the thunder player: a listener may clear
    // it at once.
    _wait = true;
    _OnPlay.Invoke(response);
    co_await SlotModule::SchemeBoundedWait([this] { return !_wait; }, "Verure_BlockRankPlayer", "the rank's end");
    _OnStop.Invoke(response);
}

// ---- Verure_Collect ----

void Verure_Collect::ResetTypeAndCount() {
    _currentType = 0;
    _collectCount = 0;
    // Raised even if the type was already 0, so listeners can rely on it to redraw the starting
    // state.
    _OnTypeChanged.Invoke(0);
}

void Verure_Collect::CheckType() {
    // Takes the first row, in table order, whose count is reached and whose type is above the
    // current one, then stops. With rows of type 1 at 10 and type 2 at 20 and a count of 25, the
    // first call moves from 0 to 1, the second to 2, and a third changes nothing.
    for (const auto& t : _typeAndCounts)
        if (_collectCount >= t.Count && _currentType < t.Type) {
            // Stored before the event, so a listener that calls CheckType again continues from the
            // new type.
            _currentType = t.Type;
            _OnTypeChanged.Invoke(t.Type);
            return;
        }
}
