// Steps shared by the win players of the choice-row titles (Rideru Zezedov's, DEDIDAZU's): the route of a
// result, its winning cells, the window's win effects counted until they stop, and the bounded wait on
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class SlotModule_Symbol;
namespace platform {
class Transform;
}

namespace choice_rows {

enum class WinRoute { AllPlate, Pass, Cells };
// An all-plate kind (1 or more) → AllPlate; no line and no feature result → Pass; else Cells.
WinRoute RouteOf(const SlotModule::SlotModule_SlotsResponse& response);
// The machine's window symbols, reel-major; empty without a machine.
std::vector<SlotModule_Symbol*> WindowSymbols();
// The window's symbol at `cell`; null outside it.
SlotModule_Symbol* WindowSymbol(const std::vector<SlotModule_Symbol*>& window, int32_t cell);
// The win as a multiple of the bet; 0 without a bet.
double WinMultiple(const SlotModule::SlotModule_SlotsResponse& response);
// The rank every window symbol shows; nullopt for a mixed or empty window.
std::optional<SlotModule::SlotModule_SymbolRank> WindowRank();
// The features' cells whose rank shares a bit with `scatter` (only the paying features' with
// `paidOnly`), then every line cell, each at its first appearance.
std::vector<int32_t> WinCells(const SlotModule::SlotModule_SlotsResponse& response,
                              SlotModule::SlotModule_SymbolRank scatter, bool paidOnly);
// Counts the effect in *running until it stops and plays it; nothing for a null effect.
void CountAndPlay(Effect* effect, const std::shared_ptr<int32_t>& running);
// Every window symbol's win effect at its place under `root` (on the symbol without one), counted and
// played with the pool-return delay `delay` (negative: the effect's own).
void PlayWindowWinEffects(platform::Transform* root, const std::shared_ptr<int32_t>& running, float delay = -1);
// Waits until *running is 0, `limit` seconds at most (then `who` logs an error).
platform::Routine WaitEffects(std::shared_ptr<int32_t> running, float limit, std::string who);

// A win player's Play(): the skip is cleared, then a result goes by its route to the player's all-plate
// routine, to its _OnPass, or to its routine of the winning cells; no result goes nowhere.
template <class Player>
void PlayByRoute(Player& player, typename Player::Response response,
                 platform::Routine (Player::*allPlate)(typename Player::Response),
                 platform::Routine (Player::*cells)(typename Player::Response)) {
    player._skipAnimation = false;
    if (!response) return;
    switch (RouteOf(*response)) {
        case WinRoute::AllPlate:
            player.StartCoroutine((player.*allPlate)(std::move(response)));
            break;
        case WinRoute::Pass:
            player._OnPass.Invoke(response);
            break;
        case WinRoute::Cells:
            player.StartCoroutine((player.*cells)(std::move(response)));
            break;
    }
}

}  // namespace choice_rows
