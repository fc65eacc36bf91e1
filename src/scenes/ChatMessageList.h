// A chat's messages as a scrolling list: a row for every message the chat keeps, each as high as its
// message asks, of which only the rows in the view and three above it exist (clones of the chat row
// template "ChatRoomMessageSample", each filled from the chat by its index). A new message is measured
// once as it arrives (its height appended to the list's); the view follows it to the bottom when asked
// to, else stays where the player scrolled.
//
//   <view>/<content>/ChatRoomMessageSample(Clone)   the rows (ScrollRectContentTool on the view)
//   <view>/RowTemplates                             the row template and the measuring place
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

class ChatRoomMessage;
class DynamicScrollElementManager;
class ScrollRectContentTool;

namespace scenes {

struct ChatMessageList {
    platform::Ref<ScrollRectContentTool> tool;
    platform::Ref<DynamicScrollElementManager> measure;
};

// Fills a row with the chat's message at that index (ChatRoomMessage::GetMessageData and its kin).
using ChatMessageFill = std::function<void(ChatRoomMessage&, int32_t index)>;

// The list on `view`, an object of a UI rectangle that becomes the scroll view (its own viewport), its
// rows under a child named `content`.
ChatMessageList BuildChatMessageList(platform::SceneObject& view, const std::string& content, ChatMessageFill fill);
// The chat's message `count - 1` has come: measured, and the rows shown again, at the bottom when `follow`.
void ChatMessageListAdd(const ChatMessageList& list, size_t count, bool follow);
// The list of the chat's `count` messages measured anew (an opening, a list kept across scenes), shown at
// the bottom.
void ChatMessageListShow(const ChatMessageList& list, size_t count);
// No rows and no heights (the chat dropped its messages).
void ChatMessageListClear(const ChatMessageList& list);

}  // namespace scenes
