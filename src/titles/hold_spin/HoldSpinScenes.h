// The scenes "ZORadav" (game 1031) and "ZiriroDoror" (game 1032): the title scene of the main machine,
// the hold-and-spin bonus machine of one reel per cell beside it, the jackpot row and its items, the
// stage data, the bonus flow with its pay display and spin players, and the jackpot-list service.
//
// A main result with the bonus feature goes from the spin player straight to the bonus flow (the bonus
// machine becomes current and spins for free); the flow's end restores the main result, with the bonus
// total added, and hands it to the pay step. Everything in the bonus that waits for a display is
// answered at once by the scene, so a bonus plays through without a player's tap.
#pragma once

#include <string_view>

namespace scenes {

inline constexpr std::string_view kZORadavScene = "ZORadav";
inline constexpr std::string_view kZiriroDororScene = "ZiriroDoror";

void RegisterHoldSpinScenes();

}  // namespace scenes
