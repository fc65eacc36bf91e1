/*
 * Sorts a spin result by route, collects its winning cells, and starts window effects whose end is
 * tracked by one shared counter. CountAndPlay raises the counter before an effect plays and lowers
 * it when the effect stops, while WaitEffects watches the same counter. Effects must therefore be
 * started before the wait: with the counter still at 0 the wait's condition is already met.
 */
#include "titles/choice_rows/ChoiceRowsWinSteps.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"

namespace choice_rows {

WinRoute RouteOf(const SlotModule::SlotModule_SlotsResponse& r) {
    // The kind is tested before the lists, so an all-plate result keeps this route even when it
    // also carries lines or features.
    if (r.KindOfKindResult.KindID >= 1) return WinRoute::AllPlate;
    if (r.LinePayResults.empty() && r.FeatureGameResult.empty()) return WinRoute::Pass;
    return WinRoute::Cells;
}

std::vector<SlotModule_Symbol*> WindowSymbols() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                   : std::vector<SlotModule_Symbol*>{};
}

SlotModule_Symbol* WindowSymbol(const std::vector<SlotModule_Symbol*>& window, int32_t cell) {
    return cell >= 0 && static_cast<size_t>(cell) < window.size() ? window[static_cast<size_t>(cell)] : nullptr;
}

double WinMultiple(const SlotModule::SlotModule_SlotsResponse& r) {
    return r.Bet > 0 ? r.CurrentScore / r.Bet : 0.0;
}

std::optional<SlotModule::SlotModule_SymbolRank> WindowRank() {
    const auto window = WindowSymbols();
    if (window.empty() || !window[0]) return std::nullopt;
    // A single null symbol is enough for nullopt, so a returned rank speaks for the whole window.
    for (auto* s : window)
        if (!s || s->Rank() != window[0]->Rank()) return std::nullopt;
    return window[0]->Rank();
}

std::vector<int32_t> WinCells(const SlotModule::SlotModule_SlotsResponse& r, SlotModule::SlotModule_SymbolRank scatter,
                              bool paidOnly) {
    std::vector<int32_t> cells;
    // Keeps the order of first appearance: 14, 3, 7 followed by 0, 3, 6 gives 14, 3, 7, 0, 6.
    auto add = [&cells](int32_t c) {
        if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
    };
    for (const auto& f : r.FeatureGameResult) {
        if (paidOnly && f.Prize <= 0) continue;
        // Positions and ranks are walked in step and the shorter list ends the loop, so a position
        // without a rank is left out.
        for (size_t j = 0; j < f.Position.size() && j < f.LineSymbolRanks.size(); ++j)
            if ((static_cast<int64_t>(f.LineSymbolRanks[j]) & static_cast<int64_t>(scatter)) != 0) add(f.Position[j]);
    }
    for (const auto& l : r.LinePayResults)
        for (int32_t c : l.Position) add(c);
    return cells;
}

void CountAndPlay(Effect* effect, const std::shared_ptr<int32_t>& running) {
    if (!effect) return;
    *running += 1;
    // The listener owns a copy of the shared pointer, so the counter outlives the caller. It is
    // added before Play so that even an effect that stops at once is counted down again.
    effect->OnStop().AddListener(effect, [running] { *running -= 1; });
    effect->Play();
}

void PlayWindowWinEffects(platform::Transform* root, const std::shared_ptr<int32_t>& running, float delay) {
    for (SlotModule_Symbol* symbol : WindowSymbols()) {
        Effect* effect = symbol ? SlotModule::SchemeSteps::SpawnAt(symbol->WinEffectName(), symbol, root) : nullptr;
        // A delay of 0 is a real setting and is applied; only a negative one leaves the effect as
        // it is.
        if (effect && delay >= 0) effect->setDelaySecend(delay);
        CountAndPlay(effect, running);
    }
}

// The arguments are taken by value because the routine is suspended while it waits, and references
// could outlive the caller's variables.
platform::Routine WaitEffects(std::shared_ptr<int32_t> running, float limit, std::string who) {
    bool held = false;
    co_await SlotBoundedWait([running] { return *running <= 0; }, limit, &held);
    if (!held) Debug::LogError(who + ": a win effect never stopped");
}

}  // namespace choice_rows
