// ChatSend: the chat send that every chat window shares (lobby room, private, GM, emoji and phrase
// pickers): an empty message is dropped without a word, a send during the window's cool-down shows
// "chatTooFast", otherwise POST "/api/chat/send" with the body "uid" (null when none), "class1",
// "topicId", "message", "type"; a "200" answer runs the window's success steps, an error shows its message.
// Also the reads of outside records that only take text.
#pragma once

#include <functional>
#include <string>

#include "platform/data/Json.h"
#include "social/chat/ChatRoomData.h"

class RpcRequester;

namespace ChatSend {

inline constexpr const char* kSendPath = "/api/chat/send";

// The send body, its keys in this order: "uid" (null when empty), "class1", "topicId", "message", "type".
platform::Json Body(const CahtRoomSendMessage& record);
// Sends the record; false when it was refused (empty message, cool-down, no requester, a request in flight).
bool Send(RpcRequester* requester, const CahtRoomSendMessage& record, bool isCountingDown,
          std::function<void()> success);
// Shows a text in a self-closing prompt.
void Prompt(const std::string& text);

// The text under `key` when it is a text; "" for anything else (a number is not a name).
std::string OnlyText(const platform::Json& entry, const char* key);

}  // namespace ChatSend
