// The scene "RevizUre" (game 9502, a 5 x 5 board): the title kit's machine as an elimination machine,
// its spin playing every script entry in turn. One entry: its window dropped into the board (the new
// cells fall in, the staying ones fall down), the step's combo state, the pay, the wins into the combo
// list with their cells framed, the all-combo bonus, the vanish of every paying cell, the prize check.
// "Canvas/RevizUreCombo" shows the combo count; "Canvas/RevizUreComboPlayer" holds the level bars, the
// eight views of the combo list and the scatter collectors; "Canvas/RevizUreFrames" one frame per cell.
#pragma once

namespace revizure {

inline constexpr const char* kRevizUre = "RevizUre";
inline constexpr const char* kRevizUreCombo = "RevizUreCombo";              // under "Canvas"
inline constexpr const char* kRevizUreComboPlayer = "RevizUreComboPlayer";  // under "Canvas"
inline constexpr const char* kRevizUreFrames = "RevizUreFrames";            // under "Canvas"
inline constexpr int kRevizUreComboViews = 8;
inline constexpr int kRevizUreLevelBars = 3;
inline constexpr int kRevizUreCollectors = 3;
inline constexpr int kRevizUreCollectFull = 10;

void RegisterRevizUreScenes();

}  // namespace revizure
