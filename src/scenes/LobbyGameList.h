// The lobby's game list: the tab requester of the lobby tabs, the list under the lobby canvas
// ("LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/<game id>" per tile) and its platform tables.
#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kLobbyMiddleLayout = "LobbyMiddleLayout";
inline constexpr const char* kLobbyGameEntranceRoot = "GameEntranceRoot";

// Builds the list under the canvas and requests the "slot" tab once the scene has started.
void BuildLobbyGameList(platform::SceneObject& canvas);

}  // namespace scenes
