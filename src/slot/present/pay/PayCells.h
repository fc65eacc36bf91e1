// What the pay players of the slot core share: the window symbols, the gathering of a result's winning
// cells, and effects spawned on cells and waited for.
//
//   auto window = PayWindowSymbols();
//   PayCellGroup group = GatherPayCells(*response, GroupPlayerType::LineResult, scatterRank, window, true);
//   Effect* e = PaySpawn(symbol->WinEffectName(), symbol, root, size);   // null without root or template
//   co_await PayWaitEffects(running);   // until every listed effect has stopped or gone back to its pool
//
// Cells are window positions (reel × window rows + row); a cell outside the window is skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class SlotModule_Symbol;
namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace SlotModule {

// Which results a group player gathers (flags).
enum class GroupPlayerType : int32_t { FeatureResult = 2, LineResult = 4 };
// Which of a symbol's effect names a player plays.
enum class EffectPlayerType : int32_t { HitEffect = 0, WinEffect = 1, FiveKindOfDataEffect = 2 };

constexpr bool HasGroupType(GroupPlayerType set, GroupPlayerType flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

struct PayCellGroup {
    std::vector<int32_t> cells;   // distinct, in the order first met
    std::vector<int32_t> lines;   // distinct line indexes of the line results gathered
    double total = 0;             // the prizes of the results gathered
    int32_t highestWinCount = 0;  // the most cells of one line result
    bool fits = true;             // false when a prize did not fit the total (which leaves it out)
};

// Feature results: each result's first cells (as many as its LineSymbolRanks) whose window symbol is a
// scatter, then its prize. Line results: each result's first cells, its line index and its prize; with
// `paidLinesOnly` a line of prize 0 or less is left out.
PayCellGroup GatherPayCells(const SlotModule_SlotsResponse& response, GroupPlayerType types,
                            SlotModule_SymbolRank scatterRank, const std::vector<SlotModule_Symbol*>& window,
                            bool paidLinesOnly);

// Adds `prize` to a round's win `total` (a result's current win, a group's prizes) when the sum fits
// (AnswerValue::Add); false, with `total` kept and a log line, when it does not.
bool PayAddWin(double& total, double prize);
// Adds the lines' prizes to the result's current win; false, and the current win kept, when their sum or
// the new current win does not fit, so that the player passes the result on unshown.
bool PayAddLineWins(SlotModule_SlotsResponse& response);
// The spin's win without its jackpot (what a skip shows), or nothing when the difference does not fit.
std::optional<double> PayWinWithoutJackpot(const SlotModule_SlotsResponse& response);

bool PayMachineSkip();
std::vector<SlotModule_Symbol*> PayWindowSymbols();
SlotModule_Symbol* PaySymbolAt(const std::vector<SlotModule_Symbol*>& window, int32_t cell);
bool PayIsScatter(const SlotModule_Symbol* symbol, SlotModule_SymbolRank scatterRank);
// A clone of template `name` at the symbol, under `parent` (none: the symbol itself when `orSymbol`,
// else no effect), sized `size` unless that is zero.
Effect* PaySpawn(const std::string& name, SlotModule_Symbol* symbol, platform::Transform* parent,
                 platform::Vector2 size = {}, bool orSymbol = false);
// The effect's animation integer "WinCount": `count` when the machine counts wins, else 0.
void PaySetWinCount(Effect* effect, int32_t count);
void PaySetInteger(Effect* effect, const char* name, int32_t value);
// A skip's balance: the counter of the balance frame (when it has one) takes the spin's whole win so far,
// the main result's total with this result's jackpot, and in a free game the main result's current win
// and the free game's total too.
void PaySetSkipBalance(platform::SceneObject* chipPoolFrame, const SlotModule_SlotsResponse& response);
// A line show's skip: the balance frame's effects end, and the hit effects under `effectRoot` go back
// to their pool as soon as they end.
void PaySkipEffects(platform::SceneObject* chipPoolFrame, platform::Transform* effectRoot);
// Drops the effects that are gone from a list: destroyed, or back in their pool without having stopped.
void PayPrune(std::vector<platform::Ref<Effect>>& list);
void PayErase(std::vector<platform::Ref<Effect>>& list, const Effect* effect);
// Waits frame by frame until the list is empty or `stop` holds, at most kPayEffectWaitSeconds.
template <class Stop>
platform::Routine PayWaitEffects(std::vector<platform::Ref<Effect>>& list, Stop stop);
inline constexpr float kPayEffectWaitSeconds = 30.0f;

}  // namespace SlotModule

#include "slot/flow/BoundedWait.h"

namespace SlotModule {
template <class Stop>
platform::Routine PayWaitEffects(std::vector<platform::Ref<Effect>>& list, Stop stop) {
    co_await SlotBoundedWait(
        [&list, stop] {
            PayPrune(list);
            return list.empty() || stop();
        },
        kPayEffectWaitSeconds);
}
}  // namespace SlotModule
