/*
 * Collects the winning cells of a spin result, adds up its prizes with a check that each sum fits,
 * and spawns, tunes and tracks the effects played on window symbols. The functions keep no state
 * of their own; a player passes in its window, group or effect list. Machine, pool and game are
 * looked up on each call, and when one does not exist the function returns an empty result or
 * leaves that part out.
 */
#include "slot/present/pay/PayCells.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

// Keeps the order in which values are first met: cells 0, 3, 6 followed by 0, 4, 7 give 0, 3, 6,
// 4, 7.
void PayCellsAdd(std::vector<int32_t>& list, int32_t value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

// Feature cells come before line cells when both types are asked for. Feature cells are checked
// against the window, while line cells are taken as listed, so the group can hold a cell outside
// the window; PaySymbolAt turns that into null later.
PayCellGroup GatherPayCells(const SlotModule_SlotsResponse& response, GroupPlayerType types,
                            SlotModule_SymbolRank scatterRank, const std::vector<SlotModule_Symbol*>& window,
                            bool paidLinesOnly) {
    PayCellGroup group;
    if (HasGroupType(types, GroupPlayerType::FeatureResult))
        for (const auto& feature : response.FeatureGameResult) {
            const size_t n = std::min(feature.LineSymbolRanks.size(), feature.Position.size());
            for (size_t j = 0; j < n; ++j)
                if (PayIsScatter(PaySymbolAt(window, feature.Position[j]), scatterRank))
                    PayCellsAdd(group.cells, feature.Position[j]);
            // The addition stands first so that it still runs after an earlier prize failed;
            // `fits`, once false, stays false.
            group.fits = PayAddWin(group.total, feature.Prize) && group.fits;
        }
    if (HasGroupType(types, GroupPlayerType::LineResult))
        for (const auto& line : response.LinePayResults) {
            // A line left out here also does not count towards highestWinCount.
            if (paidLinesOnly && line.Prize <= 0) continue;
            PayCellsAdd(group.lines, line.LineIndex);
            // The win count follows the ranks even when there are fewer positions: four ranks with
            // three positions count as 4 but add at most three cells.
            const auto n = static_cast<int32_t>(line.LineSymbolRanks.size());
            group.highestWinCount = std::max(group.highestWinCount, n);
            for (size_t j = 0; j < static_cast<size_t>(n) && j < line.Position.size(); ++j)
                PayCellsAdd(group.cells, line.Position[j]);
            group.fits = PayAddWin(group.total, line.Prize) && group.fits;
        }
    return group;
}

bool PayAddWin(double& total, double prize) {
    return AnswerValue::Add<double>(total, prize, "a round's win");
}

// The prizes are summed apart from the score, so the score changes once or not at all. With a
// score of 5 and prizes 10 and 20, `lines` reaches 30 and the score becomes 35.
bool PayAddLineWins(SlotModule_SlotsResponse& response) {
    double lines = 0;
    for (const auto& line : response.LinePayResults)
        if (!PayAddWin(lines, line.Prize)) return false;
    return PayAddWin(response.CurrentScore, lines);
}

// A score of 35 with a jackpot of 3 gives 32.
std::optional<double> PayWinWithoutJackpot(const SlotModule_SlotsResponse& response) {
    return AnswerValue::Difference(response.CurrentScore, response.JackpotPayResult.Score);
}

bool PayMachineSkip() {
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
}

std::vector<SlotModule_Symbol*> PayWindowSymbols() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                   : std::vector<SlotModule_Symbol*>{};
}

// In a window of 9 symbols, cells 0 to 8 are valid, while -1 and 9 give null.
SlotModule_Symbol* PaySymbolAt(const std::vector<SlotModule_Symbol*>& window, int32_t cell) {
    if (cell < 0 || static_cast<size_t>(cell) >= window.size()) return nullptr;
    return window[static_cast<size_t>(cell)];
}

// Ranks are compared as bit flags: one common bit is enough, so `scatterRank` may combine several
// ranks, and a value of 0 matches no symbol. A null symbol is no scatter, so the result of
// PaySymbolAt can be passed straight in.
bool PayIsScatter(const SlotModule_Symbol* symbol, SlotModule_SymbolRank scatterRank) {
    return symbol && (static_cast<int32_t>(symbol->Rank()) & static_cast<int32_t>(scatterRank)) != 0;
}

Effect* PaySpawn(const std::string& name, SlotModule_Symbol* symbol, platform::Transform* parent,
                 platform::Vector2 size, bool orSymbol) {
    if (name.empty() || !symbol || !EffectPool::IsExist()) return nullptr;
    if (!parent && orSymbol) parent = symbol->transform();
    if (!parent) return nullptr;
    Effect* effect = EffectPool::Instance()->GetEffect(name, symbol->transform(), parent);
    // One non-zero component is enough to set both: a size of (100, 0) also sets the height to 0.
    if (effect && (size.x != 0 || size.y != 0))
        if (auto* rect = platform::RectTransform::Of(effect->sceneObject())) rect->setSizeDelta(size);
    return effect;
}

// Does nothing for a null effect, another kind of effect or one without an animator, so callers
// can pass the result of PaySpawn unchecked.
void PaySetInteger(Effect* effect, const char* name, int32_t value) {
    auto* animated = dynamic_cast<AnimationEffect*>(effect);
    if (animated && animated->Animator()) animated->Animator()->SetInteger(name, value);
}

void PaySetWinCount(Effect* effect, int32_t count) {
    const auto* parameter =
        SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_SlotMachineParameter().get() : nullptr;
    // Writes 0 instead of skipping the call, so a reused clone does not keep the count of an
    // earlier win.
    PaySetInteger(effect, "WinCount", parameter && parameter->IsWinCountTrigger() ? count : 0);
}

void PaySetSkipBalance(platform::SceneObject* chipPoolFrame, const SlotModule_SlotsResponse& response) {
    auto* counter = chipPoolFrame ? chipPoolFrame->GetComponent<DoubleCounter>() : nullptr;
    if (!counter) return;
    // a sum that does not fit leaves the balance frame as it is
    double value = response.JackpotPayResult.Score;
    // Example: jackpot 3 and main total 100 show 103. In a free game, a main current win of 20 and
    // a free total of 40 raise that to 163. Without a main response the counter takes the jackpot
    // alone.
    if (GameProxy::IsExist()) {
        auto* game = GameProxy::Instance();
        if (const auto& main = game->SlotModule_Response()) {
            if (!PayAddWin(value, main->TotalScore)) return;
            const bool freeGame =
                RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::FreeGame;
            if (freeGame) {
                if (!PayAddWin(value, main->CurrentScore)) return;
                if (const auto& free = game->_SlotModule_ResponseData.FreeGameResponse)
                    if (!PayAddWin(value, free->TotalScore)) return;
            }
        }
    }
    // Reached only when every sum fitted, so the counter never shows a partial amount.
    counter->Value(value);
}

// The two halves work apart, and a null argument skips its half. Hit effects are not ended here,
// only their delay is set to 0, so a show that waits for them still waits until they finish.
void PaySkipEffects(platform::SceneObject* chipPoolFrame, platform::Transform* effectRoot) {
    if (chipPoolFrame)
        for (auto* effect : chipPoolFrame->GetComponentsInChildren<AnimationEffect>(true)) effect->End();
    if (effectRoot)
        for (auto* effect : effectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(false))
            effect->setDelaySecend(0);
}

// Looks at the effect's own active flag, so an effect that is merely under a hidden parent stays
// in the list and is still waited for.
void PayPrune(std::vector<platform::Ref<Effect>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const platform::Ref<Effect>& e) { return !e || !e->sceneObject()->activeSelf(); }),
               list.end());
}

// Drops destroyed entries along with the given one. The pointer is only compared, not read
// through.
void PayErase(std::vector<platform::Ref<Effect>>& list, const Effect* effect) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [effect](const platform::Ref<Effect>& e) { return !e || e.get() == effect; }),
               list.end());
}

}  // namespace SlotModule
