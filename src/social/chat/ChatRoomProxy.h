// ChatRoomProxy: the open lobby chat room of a scene. It keeps the messages received in the current
// channel (dropping those of blocked senders), sends the player's messages ("/api/chat/send") unless the
// text is empty or the send cool-down runs, and drives the chat panels through its events. A sent message
// is not added here: it arrives back through the channel like any other.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "social/chat/ChatRoomData.h"

class RpcRequester;
class ScrollRectContentTool;

namespace platform {
class RectTransform;
}

class ChatRoomProxy : public MonoSingleton<ChatRoomProxy> {
  public:
    static constexpr const char* kSendPath = "/api/chat/send";
    static constexpr float kLayoutDelaySeconds = 0.5f;
    static constexpr double kOpenWaitSeconds = 15;  // the longest wait for the channel listener

    using SendEvent = std::function<void()>;

    platform::Ref<ScrollRectContentTool> _ScrollRectContentTool;
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::RectTransform> _MessagePrefabLayout;  // the parent of the chat rows
    ChatRoomData tmp;

    ChatRoomDataEvent _OnChatRoomEvent;
    Event<> _OnCreateElement;
    Event<> _OnStartChatRoomEvent;
    Event<> _OnCloseChatRoomEvent;
    BoolEvent _OnShowLoadingUIEvent;
    Event<> _ForceUpdateLayoutResize;
    StringEvent _OnChannelEvent;
    CahtRoomSendMessageEvent _OnInitEmojiEvent;
    CahtRoomSendMessageEvent _OnInitPhraseEvent;
    Event<> _OnStartTimer;
    Event<> _OnSendMsgEvent;
    ReadToInfoEvent _OnReadToEvent;
    ChatRoomTitleDataEvent _OnTitle;

    // ---- the kept send record ----
    const CahtRoomSendMessage& ChatRoomSendMessage() const { return _ChatRoomSendMessage; }
    void class1(const std::string& v) { _ChatRoomSendMessage.class1 = v; }
    void topicId(const std::string& v) { _ChatRoomSendMessage.topicId = v; }
    void message(const std::string& v) { _ChatRoomSendMessage.message = v; }
    void uid(const std::string& v) { _ChatRoomSendMessage.uid = v; }
    void type(const std::string& v) { _ChatRoomSendMessage.type = v; }

    bool IsCountingDown() const { return _isCountingDown; }
    void IsCountingDown(bool value) { _isCountingDown = value; }

    // ---- sends ----
    void SendChatroomMessage(const std::string& msg);
    void SendChatroomPhoto(const std::string& url);
    void SendShareMonthlyMessage(const std::string& title);
    void SendGiftAskInChat(const std::string& chatRoomMsg);
    void DirectThrowMsgByLangKey(const std::string& chatRoomMsg);
    // A message to the chat of the entered slot machine's group (class1 "3", the group id as topic).
    void SendGroupChatRoomMessage(const std::string& msg);
    void InitEmojiMessage();
    void InitPhraseMessage();
    // Sends the record as given; false when it was refused (empty text, cool-down, no requester).
    bool rpcSendMessage(const CahtRoomSendMessage& data, SendEvent sendEvent = {});
    // The send body: "uid" (null when empty), "class1", "topicId", "message", "type", in this order.
    static platform::Json SendBody(const CahtRoomSendMessage& data);

    // ---- messages ----
    void recvChatRoomMessage(ChatRoomData data);
    const ChatRoomData& GetMessageData(size_t index) const { return _ChatRoomDataList.at(index); }
    const std::vector<ChatRoomData>& ChatRoomDataList() const { return _ChatRoomDataList; }
    void ChatRoomDataList(std::vector<ChatRoomData> list) { _ChatRoomDataList = std::move(list); }
    void UpdateChatRoomDataList(std::vector<ChatRoomData> list) { _ChatRoomDataList = std::move(list); }
    void ScrollRectContentToolUpdateElementList(std::vector<ScrollElementInfo> list);
    void DestroyAllData();
    // The row of a newly made scroll element takes the last received message.
    void InitMessageTmp(platform::SceneObject& element);
    // Every row under the rows' parent, inactive ones too, checks its blocked-sender cover again.
    void CheckBlackBlockGroup();

    // ---- the room ----
    void Initialize();
    void UpdateChannel();
    void CloseChatRoom() { _OnCloseChatRoomEvent.Invoke(); }
    void SendReadTo();

  private:
    void FillLobbyRecord(const std::string& type, const std::string& msg);
    platform::Routine OpenRoutine();
    platform::Routine LayoutRoutine();

    std::vector<ChatRoomData> _ChatRoomDataList;
    CahtRoomSendMessage _ChatRoomSendMessage;
    bool _isCountingDown = false;
    platform::Coroutine _openRoutine;
};
