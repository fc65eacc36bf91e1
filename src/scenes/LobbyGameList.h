// The lobby's game list: the tab requester of the lobby tabs, the list under the lobby canvas
// ("LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/<game id>" per tile) and its platform tables. The
// tiles come from the scene pool, whose templates lie under "LobbyTilePool"; each tile carries one
// activity mark per activity type ("MechMark_tier" ...) and the loader of its activity object.
#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kLobbyMiddleLayout = "LobbyMiddleLayout";
inline constexpr const char* kLobbyGameEntranceRoot = "GameEntranceRoot";
inline constexpr const char* kLobbyTilePool = "LobbyTilePool";
inline constexpr const char* kLobbyTileMechMark = "MechMark_";  // + the activity type ("tier")
inline constexpr const char* kLobbyTileActivityObject = "ActivityObject";
inline constexpr const char* kLobbyTileHeartTime = "HeartTime";
inline constexpr const char* kLobbyTilePremiumLock = "PremiumLock";
inline constexpr const char* kLobbyTileRoomLock = "RoomLock";

// Builds the list under the canvas and requests the "slot" tab once the scene has started.
void BuildLobbyGameList(platform::SceneObject& canvas);

}  // namespace scenes
