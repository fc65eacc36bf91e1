// The lobby's social and quest services: the friend lookup list, the block list, the lobby chat room
// with its stored-message sync and channel listener, the mission pass, the main quest's proxy and entry
// icon, and the chat preview that shows the latest lines of other players. Each service has its own requester. The lobby
// loads the block list and the friend list when it starts; once it is in, the chat listener loads the channel's stored
// messages and listens to it. A sent chat line starts the send cool-down, during which another is refused.
#pragma once

#include <cstdint>

#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kSocialServices = "SocialServices";
inline constexpr const char* kFriendListDataManager = "FriendListDataManager";
inline constexpr const char* kFriendBlackProxy = "FriendBlackProxy";
inline constexpr const char* kChatRoomProxy = "ChatRoomProxy";
inline constexpr const char* kChatSyncProxy = "ChatSyncProxy";
inline constexpr const char* kChatRoomDataBaseProxy = "ChatRoomDataBaseProxy";
inline constexpr const char* kMissionPassProxy = "MissionPassProxy";
inline constexpr const char* kMainQuestProxy = "MainQuestProxy";
inline constexpr const char* kMainQuestGetMissionInfo = "MainQuestGetMissionInfo";
inline constexpr const char* kChatSendTimer = "SendTimer";  // under the chat room's object
inline constexpr int32_t kChatSendCoolDownSeconds = 3;

void BuildLobbySocial(platform::SceneObject& canvas);

}  // namespace scenes
