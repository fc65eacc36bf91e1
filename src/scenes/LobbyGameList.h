// The lobby's game list: the tab requester of the lobby tabs, the list under the lobby canvas
// ("LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/<game id>" per tile) and its platform tables. The
// list scrolls sideways: "LobbyMiddleLayout" is its masked view, "GameEntranceRoot" the content. The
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

// Where the list's view stands on the lobby canvas (from its centre, y up): its left and right edges and
// its top, and its height of four rows of tiles. What stands beside the list lies right of kLobbyListRight.
inline constexpr float kLobbyListLeft = -624.0f;
inline constexpr float kLobbyListRight = 506.0f;
inline constexpr float kLobbyListTop = -50.0f;
inline constexpr int kLobbyListRows = 4;
inline constexpr float kLobbyTileWidth = 97.0f;
inline constexpr float kLobbyTileHeight = 66.0f;
inline constexpr float kLobbyTileGap = 6.0f;
inline constexpr float kLobbyListHeight = kLobbyListRows * (kLobbyTileHeight + kLobbyTileGap) - kLobbyTileGap;
// A tile's top strip: its activity marks on the left (this part of its width), the activity's loaded
// object on the rest.
inline constexpr float kLobbyTileMarkStripHeight = 20.0f;
inline constexpr float kLobbyTileMarkWidth = 0.6f;

// Builds the list under the canvas and requests the "slot" tab once the scene has started.
void BuildLobbyGameList(platform::SceneObject& canvas);

}  // namespace scenes
