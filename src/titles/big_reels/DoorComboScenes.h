// The scenes of RerovOriz (doors over its reels that open on cells and on a big symbol of 3x3 or 3x4, random
// and nine-grid wilds) and VarezErodi (a reel per window cell, combo levels per bet, the combo, crown and
// multi-kind-of-kind parties, its big reel and the crown award), each a slot title scene of the title kit
// (scenes/SlotTitleScene.h) on its own bundle, with a free-game scene "<title>_FreeGame" of the same build.
//
//   RerovOriz   spin → the show type's feature while the reels turn → the doors' listen (four doors or
//               more) → stop → the door hints, the doors open → pay of the first entry → the opened window
//               (the second entry) → pay
//   VarezErodi  spin → the combo party while the reels turn → stop → per entry: its values, the party
//               check (crown respin frames, the big reel), the multiplier, the party's close (the crown
//               award at the crown party's last entry) → pay; the spin's end keeps the combo lists
#pragma once

#include <string_view>

namespace big_reels {

inline constexpr std::string_view kRerovOriz = "RerovOriz";
inline constexpr std::string_view kVarezErodi = "VarezErodi";

void RegisterDoorComboScenes();

}  // namespace big_reels
