// The championship view of a scene: the rank show manager, the proxy with its own requester and loading
// panel, the panel that shows the standings and plays the rank change (ChampionshipRankShowPlayer), and
// its close button. The lobby places it beside the reward display; the rank change's steps follow each
// other after kChampionshipRankStepSeconds, and a prize opens the reward display after the same time.
#pragma once

#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kChampionshipRankShowManager = "ChampionshipRankShowManager";
inline constexpr const char* kChampionshipProxy = "ChampionshipProxy";
inline constexpr const char* kChampionshipPanel = "ChampionshipPanel";
inline constexpr const char* kChampionshipCloseButton = "CloseButton";
inline constexpr float kChampionshipRankStepSeconds = 1.0f;

// Builds the manager at the scene root and the proxy and the panel under `canvas`.
void BuildChampionshipView(platform::SceneObject& canvas);

}  // namespace scenes
