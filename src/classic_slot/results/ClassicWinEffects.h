// The win effects the win steps of the older slot layer play (WinPlayer, GiveSymbolWinPlayer): every window
// symbol's at once for a whole-window win, or each winning symbol's marked with the length of its line.
// Each effect is counted in the step's ClassicLiveEffects until it stops.
#pragma once

#include <cstdint>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}
class ClassicLiveEffects;
class Symbol;

// Whether `list` holds `symbol`.
bool ClassicWinListHas(const std::vector<platform::Ref<Symbol>>& list, const Symbol* symbol);

// Adds `symbol` to `winning` unless it is null or there already (each symbol keeps its first place).
void ClassicKeepWinning(std::vector<Symbol*>& winning, Symbol* symbol);
// Keeps the window symbols of each scatter win's first Count cells, in order.
void ClassicKeepScatterWinners(std::vector<Symbol*>& winning, const std::vector<Symbol*>& window,
                               const std::vector<ScatterPayResult>& scatters);

// Every window symbol's win effect under `root`, each with "WinCount" the machine's reel count; `owner`
// owns the stop listeners.
void ClassicPlayWholeWindowWin(platform::Transform* root, const platform::Object* owner, ClassicLiveEffects& live);

// Each of `winning` is lit again and plays its win effect under `root`, with "WinCount" 5, 4 or 3 when it
// stands in `five`, `four` or `three` (the first that holds it), none otherwise.
void ClassicPlayWinningSymbols(const std::vector<Symbol*>& winning, const std::vector<platform::Ref<Symbol>>& three,
                               const std::vector<platform::Ref<Symbol>>& four,
                               const std::vector<platform::Ref<Symbol>>& five, platform::Transform* root,
                               const platform::Object* owner, ClassicLiveEffects& live);
