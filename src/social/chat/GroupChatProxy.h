// GroupChatProxy: the chat window of the player's slot-machine group or fish table. It keeps the messages
// of the group's chat topic (dropping those of blocked senders), tells the scene when one arrives while
// the window is closed, and sends texts and emojis to the group's topic: class1 "4" and the topic
// "<game>:<room>:<table>" at a fish table, class1 "3" and the machine group's id at a slot machine.
//
//   group->SendGroupChatRoomMessage("hello");     // POST /api/chat/send {"class1": "3", "topicId": "9001_0_1", ...}
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "social/chat/ChatRoomData.h"

class RpcRequester;
class ScrollRectContentTool;

class GroupChatProxy : public MonoSingleton<GroupChatProxy> {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<ScrollRectContentTool> _ScrollRectContentTool;
    Event<> _OnCreateElement;
    Event<> _OnStartChatRoomEvent;
    Event<> _OnCloseChatRoomEvent;
    ChatRoomDataEvent _OnChatRoomEvent;
    CahtRoomSendMessageEvent _OnInitEmojiEvent;
    Event<> _OnStartTimer;
    ReadToInfoEvent _OnReadToEvent;
    Event<> _OnNewMessageEvent;
    ChatRoomData tmp;

    void Initialize();
    void CloseChatRoom();
    bool isOpen() const { return _isOpen; }

    // ---- sends ----
    void SendGroupChatRoomMessage(const std::string& msg);
    void InitEmojiMessage();
    // Sends the record as given; false when it was refused (empty text, cool-down, no requester). While the
    // chat topic's first value has not come (it is skipped as an old line, and the line would be taken for
    // it when written first), the record waits for it, at most kTopicWaitSeconds, and true is answered; a
    // second record while one waits is refused.
    bool rpcSendMessage(const CahtRoomSendMessage& record);
    static constexpr double kTopicWaitSeconds = 10;
    void SendReadTo();
    // Sets class1 and topicId of the record by the player's game type; other types leave them.
    void FillTopic();

    void class1(const std::string& v) { _ChatRoomSendMessage.class1 = v; }
    void topicId(const std::string& v) { _ChatRoomSendMessage.topicId = v; }
    void message(const std::string& v) { _ChatRoomSendMessage.message = v; }
    void uid(const std::string& v) { _ChatRoomSendMessage.uid = v; }
    void type(const std::string& v) { _ChatRoomSendMessage.type = v; }
    CahtRoomSendMessage ChatRoomSendMessage() const { return _ChatRoomSendMessage; }
    bool IsCountingDown() const { return _isCountingDown; }
    void IsCountingDown(bool value) { _isCountingDown = value; }

    // ---- messages ----
    void recvChatRoomMessage(ChatRoomData data);
    void ShowNewMessageTip() {}
    void InitMessageTmp(platform::SceneObject& element);
    const ChatRoomData& GetMessageData(size_t index) const { return _ChatRoomDataList.at(index); }
    const std::vector<ChatRoomData>& ChatRoomDataList() const { return _ChatRoomDataList; }
    void UpdateChatRoomDataList(std::vector<ChatRoomData> list) { _ChatRoomDataList = std::move(list); }
    ScrollRectContentTool* scrollRectContentTool() const { return _ScrollRectContentTool.get(); }
    void DestroyAllData();

  private:
    static bool TopicAwaitsFirstValue();
    bool SendNow(const CahtRoomSendMessage& record);
    platform::Routine SendOnceTopicIsReady(CahtRoomSendMessage record);

    bool _isOpen = false;
    bool _isCountingDown = false;
    bool _lineWaiting = false;  // a line waits for the topic's first value
    CahtRoomSendMessage _ChatRoomSendMessage;
    std::vector<ChatRoomData> _ChatRoomDataList;
};
