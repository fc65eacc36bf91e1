// The scenes "ZORadav" (game 1031) and "ZiriroDoror" (game 1032): the title scene of the main machine,
// the hold-and-spin bonus machine of one reel per cell beside it, the jackpot row and its items, the
// stage data, the bonus flow with its pay display and spin players, and the jackpot-list service.
//
// A main result with the bonus feature goes from the spin player straight to the bonus flow (the bonus
// machine becomes current and spins for free); the flow's end restores the main result, with the bonus
// total added, and hands it to the pay step. Everything in the bonus that waits for a display is
// answered at once by the scene, so a bonus plays through without a player's tap.
//
// A spin that wins free games opens "<title>_FreeGame": the same machine and bonus, whose free spins play
// by themselves; a bonus won there (or left there and resumed at the next entry) goes back to the free
// game's series, which then plays the games left and returns to the main scene. The main scene entered
// (from the lobby tile) while free games are left goes on into the free game, which resumes there.
#pragma once

#include <string_view>

namespace scenes {

inline constexpr std::string_view kZORadavScene = "ZORadav";
inline constexpr std::string_view kZiriroDororScene = "ZiriroDoror";
inline constexpr std::string_view kZORadavFreeScene = "ZORadav_FreeGame";
inline constexpr std::string_view kZiriroDororFreeScene = "ZiriroDoror_FreeGame";

void RegisterHoldSpinScenes();

}  // namespace scenes
