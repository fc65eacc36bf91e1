/*
 * Collects the winning symbols of a spin and plays their win effects, for a whole window or symbol
 * by symbol. The keep functions build a list without nulls or repeats, which
 * ClassicPlayWinningSymbols then walks. Both play functions spawn, track, mark and start an effect
 * in that order, and the caller waits on the shared ClassicLiveEffects.
 */
#include "classic_slot/results/ClassicWinEffects.h"

#include <algorithm>

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Symbol.h"
#include "foundation/effects/Effect.h"
#include "slot/core/SlotsMachine.h"

bool ClassicWinListHas(const std::vector<platform::Ref<Symbol>>& list, const Symbol* symbol) {
    return std::any_of(list.begin(), list.end(), [symbol](const auto& s) { return s.get() == symbol; });
}

void ClassicKeepWinning(std::vector<Symbol*>& winning, Symbol* symbol) {
    if (symbol && std::find(winning.begin(), winning.end(), symbol) == winning.end()) winning.push_back(symbol);
}

void ClassicKeepScatterWinners(std::vector<Symbol*>& winning, const std::vector<Symbol*>& window,
                               const std::vector<ScatterPayResult>& scatters) {
    for (const auto& scatter : scatters) {
        const auto& cells = scatter.ScatterSymbolIndices;
        // Bounded by the win's count and by the cells listed: a count of 5 with 3 cells stops
        // after 3. A cell that yields no symbol is dropped by ClassicKeepWinning.
        for (int32_t k = 0; k < scatter.PayPrize.Count && static_cast<size_t>(k) < cells.size(); ++k)
            ClassicKeepWinning(winning, ClassicCell(window, cells[static_cast<size_t>(k)]));
    }
}

void ClassicPlayWholeWindowWin(platform::Transform* root, const platform::Object* owner, ClassicLiveEffects& live) {
    const int32_t reels = SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->ReelCount()) : 0;
    for (Symbol* symbol : ClassicWindowSymbols()) {
        Effect* effect = ClassicSpawnAt(symbol->WinEffectName(), symbol, root);
        // A symbol without an effect is skipped before tracking, so nobody waits for it.
        if (!effect) continue;
        live.Track(effect, owner);
        ClassicSetEffectInt(effect, "WinCount", reels);
        effect->Play();
    }
}

void ClassicPlayWinningSymbols(const std::vector<Symbol*>& winning, const std::vector<platform::Ref<Symbol>>& three,
                               const std::vector<platform::Ref<Symbol>>& four,
                               const std::vector<platform::Ref<Symbol>>& five, platform::Transform* root,
                               const platform::Object* owner, ClassicLiveEffects& live) {
    for (Symbol* symbol : winning) {
        symbol->Black(false);
        Effect* effect = ClassicSpawnAt(symbol->WinEffectName(), symbol, root);
        if (!effect) continue;
        live.Track(effect, owner);
        // The longest line is tested first: a symbol on both a 3 and a 5 line is marked 5.
        const int32_t length = ClassicWinListHas(five, symbol)    ? 5
                               : ClassicWinListHas(four, symbol)  ? 4
                               : ClassicWinListHas(three, symbol) ? 3
                                                                  : 0;
        if (length > 0) ClassicSetEffectInt(effect, "WinCount", length);
        effect->Play();
    }
}
