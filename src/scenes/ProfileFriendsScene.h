// The lobby's profiles and friends: the player's head button ("ProfileButton") opens, through its download
// gate, the own profile page ("PlayerProfilePanel": the account tab with the info block, the game,
// lucky-time, purchase and diamond record tabs); the community button opens the community panel on its
// friend page (the friend rows, the online filter and the add form); a friend row's info button, and the
// championship's player events, open another player's profile ("OtherProfilePanel": follow, block,
// present ask, join). The profile's follow and block actions reload the friend lists and keep the block
// list in step. Player-written texts (nicknames, introductions) show with rich text off.
#pragma once

#include <string>

#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kProfileButton = "ProfileButton";  // under "LobbyCanvas"
inline constexpr const char* kPlayerProfilePanel = "PlayerProfilePanel";
inline constexpr const char* kOtherProfilePanel = "OtherProfilePanel";
inline constexpr const char* kCommunityButton = "CommunityButton";
inline constexpr const char* kCommunityPanel = "CommunityPanel";
inline constexpr const char* kFriendPage = "FriendPage";
inline constexpr const char* kProfileServices = "ProfileServices";
inline constexpr const char* kFriendBlackPanel = "FriendBlackPanel";  // under "LobbyCanvas"
inline constexpr int kProfileShownRows = 8;                           // the record and friend rows a page shows

void BuildLobbyProfiles(platform::SceneObject& canvas);
// Asks the player to confirm the block of that player; the confirmation blocks him.
void OpenLobbyBlockConfirm(const std::string& uid, const std::string& nickname);
// Another player's profile in a machine's scene (its seats open it), with its block confirmation.
void BuildMachineProfiles(platform::SceneObject& canvas);

}  // namespace scenes
