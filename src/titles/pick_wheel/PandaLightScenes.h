// The scenes of Rivad (fifteen cell reels with the panda and the all-same big reel) and DidoVuRir (its
// row of lights, and the free game "DidoVuRir_FreeGame" with the laser catch).
#pragma once

namespace scenes {

inline constexpr const char* kRivadScene = "Rivad";
inline constexpr const char* kDidoVuRirScene = "DidoVuRir";
inline constexpr const char* kDidoVuRirFreeGameScene = "DidoVuRir_FreeGame";

void RegisterPandaLightScenes();

}  // namespace scenes
