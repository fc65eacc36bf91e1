// ZarezudOR's feature pick in its main scene and its wheel bonus scene "ZarezudOR_WheelGame".
#pragma once

#include <memory>

#include "scenes/SlotTitleScene.h"

namespace scenes {

inline constexpr const char* kZarezudORWheelScene = "ZarezudOR_WheelGame";
inline constexpr int32_t kZarezudORWheelGameNo = 1;  // the feature's game number of the wheel bonus

// The choice items over the window's choice symbols, the reveal and the bonus plates; a won bonus goes on
// in its scene when the pick ends.
void AddZarezudORPick(SlotTitleScene& title);
void RegisterZarezudORWheelScene();

}  // namespace scenes
