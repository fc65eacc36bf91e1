// The Keno title's scene "KenoShowExtra" (tile 9511): the board of balls, the start, auto, clear and
// random-pick buttons, the white and extra ball rows with their two roll players, the pay-table panel and
// the mascot, on the slot title kit; the reconnect rebuilds the last draw.
#pragma once

#include <string_view>

namespace keno {

inline constexpr std::string_view kKenoShowExtra = "KenoShowExtra";
inline constexpr int kKenoShowExtraBalls = 40;

void RegisterKenoScenes();

}  // namespace keno
