// The scene "ZODevaz" (game 9501): the title kit's machine as an elimination machine, its spin playing
// every script entry in turn. One entry: its window on the machine, the step data, the step feature
// (its eliminate cells vanish and fall), the pay, the paying lines' wilds, the paying cells' vanish (the
// board multiplier + 1), the history records, the cleared-board award, the fall, the prize check.
// "Canvas/ZODevazMulti" shows the board multiplier, "Canvas/ZODevazHistory" the history column.
#pragma once

namespace zodevaz {

inline constexpr const char* kZODevaz = "ZODevaz";
inline constexpr const char* kZODevazMulti = "ZODevazMulti";            // under "Canvas"
inline constexpr const char* kZODevazHistoryColumn = "ZODevazHistory";  // under "Canvas"
inline constexpr int kZODevazHistoryItems = 4;
// The free game "ZODevaz_FreeGame": the same machine, its multiplier picked from four boxes as it starts
// ("Canvas/ZODevazScoreTimes/Box0".."Box3"), the multiplier won on "Canvas/ZODevazScoreTimesValue".
inline constexpr const char* kZODevazFreeGame = "ZODevaz_FreeGame";
inline constexpr const char* kZODevazScoreTimes = "ZODevazScoreTimes";            // under "Canvas"
inline constexpr const char* kZODevazScoreTimesValue = "ZODevazScoreTimesValue";  // under "Canvas"
inline constexpr int kZODevazScoreTimesBoxes = 4;

void RegisterZODevazScenes();

}  // namespace zodevaz
