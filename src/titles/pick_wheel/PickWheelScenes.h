// The scenes of the pick, wheel and card bonus titles: DaduvoRerozIdar (its floors) and ZarezudOR with
// its card bonus scene "ZarezudOR_BonusGame".
#pragma once

namespace scenes {

inline constexpr const char* kDaduvoRerozIdarScene = "DaduvoRerozIdar";
inline constexpr const char* kZarezudORScene = "ZarezudOR";
inline constexpr const char* kZarezudORBonusScene = "ZarezudOR_BonusGame";

void RegisterPickWheelScenes();

}  // namespace scenes
