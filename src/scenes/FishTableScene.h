// The fish table scene "FishTable" (the fish game's bundle name, loaded by the addresses "FishTable" and
// "fishtable"): the table state, the socket service with its receive tables bound to the seat handlers,
// the seat log-in, the input events and the four seats' labels. Also the lobby's way in: the fish entry
// with its requester and the "FishTableButton" of the lobby's canvas.
#pragma once

#include <string_view>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

inline constexpr std::string_view kFishTable = "FishTable";
// The fish game the lobby's button enters, and its room.
inline constexpr std::string_view kFishTableLobbyRoot = "9101/0";

// The received events of the table, named as the game server names them.
inline constexpr const char* kFishSeatEntryResult = "seat_entry_result";
inline constexpr const char* kFishTableEntry = "table_entry";
inline constexpr const char* kFishPlayerEntry = "player_entry";
inline constexpr const char* kFishPlayerInterrupt = "player_interrupt";
inline constexpr const char* kFishChangeSeat = "change_seat";
inline constexpr const char* kFishBulletRefund = "bullet_refund";
inline constexpr const char* kFishExchangeResult = "exc_fishCoins_result";
inline constexpr const char* kFishDepositResult = "deposit_result";
inline constexpr const char* kFishDirectorInit = "director_init";
inline constexpr const char* kFishDirectorUpdate = "director_update";
inline constexpr const char* kFishFireResult = "fire_result";
inline constexpr const char* kFishCatchResult = "catch_fish_result";
// A seat's new bet, sent to every seat after "change_bet".
inline constexpr const char* kFishBetUpdate = "change_bet_result";
// A seat's new bet weight, sent to every seat after "set_weights".
inline constexpr const char* kFishWeightUpdate = "set_weights_result";
// The notice that the table's scene is about to change, and the change itself.
inline constexpr const char* kFishPrepareSceneChange = "prepare_scene_change";
inline constexpr const char* kFishSceneChange = "scene_change";

// Builds the lobby's fish entry under `canvas`.
void BuildLobbyFishEntry(platform::SceneObject& canvas);
void RegisterFishTableScene();

}  // namespace scenes
