// The community panel's chats: beside its chat room and friend pages, the GM page ("GMTab", "GMPage": the
// GM slots and the chosen GM's conversation), the chat list ("ChatListTab", "ChatListPage": a row per
// private conversation, opened or deleted), the interaction page ("InteractionTab", "InteractionPage",
// behind its download gate, with the pinned notice) and the private chat window ("PrivateChat", opened
// from a chat-list row, a chat room row and the other player's profile). Every chat window has an emoji
// and a phrase picker ("EmojiPanel", "PhrasePanel"). The community manager follows the page shown and the
// chat pushes, lighting the tabs' and the community button's "RedDot". Each proxy's requester sits on the
// always-active "CommunityServices", with the two conversation listeners.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/SceneObject.h"

class ChatRoomMessage;
class EmojiSpriteParameter;

namespace scenes {

inline constexpr const char* kCommunityServices = "CommunityServices";
inline constexpr const char* kGMTab = "GMTab";
inline constexpr const char* kGMPage = "GMPage";
inline constexpr const char* kChatListTab = "ChatListTab";
inline constexpr const char* kChatListPage = "ChatListPage";
inline constexpr const char* kInteractionTab = "InteractionTab";
inline constexpr const char* kInteractionPage = "InteractionPage";
inline constexpr const char* kPrivateChat = "PrivateChat";
inline constexpr const char* kEmojiPanel = "EmojiPanel";
inline constexpr const char* kPhrasePanel = "PhrasePanel";
inline constexpr const char* kRedDot = "RedDot";
inline constexpr int kCommunityShownRows = 8;  // the chat-list, interaction and conversation rows a page shows
inline constexpr int kGMSlots = 2;

// The emoji pictures of the chat windows and the stamp album: the free group "free" and the server's
// categories of owned emojis, "sea" and "sky".
std::shared_ptr<const EmojiSpriteParameter> CommunityEmojiTable();
// Opens the private chat with the player `uid` (nothing for an empty uid or the player's own).
void OpenCommunityPrivateChat(const std::string& uid);
// After the community panel's chat room and friend pages are built.
void BuildLobbyCommunityChats(platform::SceneObject& canvas);
void RegisterCommunityChatTemplates();

}  // namespace scenes
