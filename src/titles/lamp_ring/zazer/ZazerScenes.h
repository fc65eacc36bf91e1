// The scenes of the titles Zazer (9105) and Dorivav (9106): each main scene (named by its bundle) and
// its free game "<title>_FreeGame", slot title scenes of the kit.
//
//   main:  spin stop → hand-over TablePlay → pay; entry paid → hand-over WinPlay → prize check; chain end
//          → hint (DragonPlayer) → a spin that won the free game loads the free-game scene
//   free:  spin stop → one change cell per marked cell under "Canvas/ChangeReelRoot" (cell → holder →
//          reel with four slots) → ReSpin → the window's marked cells take the landed symbol → pay; each
//          chain end counts a free spin; after the last the finish player, then back to the main scene
#pragma once

#include <string_view>

namespace titles {

inline constexpr std::string_view kZazer = "Zazer";
inline constexpr std::string_view kDorivav = "Dorivav";
inline constexpr const char* kZazerChangeReelRoot = "ChangeReelRoot";  // under "Canvas"
inline constexpr const char* kZazerReSpin = "ReSpin";                  // a root

void RegisterZazerScenes();

}  // namespace titles
