// The championship view of a scene: the rank show manager, the proxy with its own requester and loading
// panel, the panel that shows the standings and plays the rank change (ChampionshipRankShowPlayer), and
// its close button. The lobby places it beside the reward display; the rank change's steps follow each
// other after kChampionshipRankStepSeconds, and a prize opens the reward display after the same time.
#pragma once

#include "platform/core/SceneObject.h"

class ChampionshipRankShowManager;

namespace scenes {

inline constexpr const char* kChampionshipRankShowManager = "ChampionshipRankShowManager";
inline constexpr const char* kLobbyPanelOrderManager = "LobbyPanelOrderManager";
inline constexpr const char* kChampionshipProxy = "ChampionshipProxy";
inline constexpr const char* kChampionshipPanel = "ChampionshipPanel";
inline constexpr const char* kChampionshipCloseButton = "CloseButton";
inline constexpr float kChampionshipRankStepSeconds = 1.0f;

// Builds the manager at the scene root and the proxy and the panel under `canvas`. The manager takes the
// ranks that the lobby log-in reported, as its stored record keeps them, when it comes alive.
ChampionshipRankShowManager* BuildChampionshipView(platform::SceneObject& canvas);
// The lobby's pop-up chain at the scene root: its lobby event request, then the rank show of the scene's
// championship view of `manager` and the prizes that wait; it starts with the scene.
void BuildLobbyPanelOrder(ChampionshipRankShowManager& manager);
// The rank manager of a scene that only records what it needs: the Boot scene merges the lobby log-in's
// ranks into the stored record; a game's scene names its game as the one whose ranks the lobby shows.
void BuildChampionshipRankRecord(bool gameScene);

}  // namespace scenes
