// PrivateChatProxy: the open one-to-one conversation of the community panel. Initialize(uid) asks the
// server for the conversation's topic ("/api/chat/topicId"), announces the topic to listen to, takes the
// messages of that topic only (another topic's are dropped), and sends the player's texts to the partner
// (class1 "2", the partner's uid whatever the record holds). Close announces the topic to drop, then the
// read mark.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "social/chat/ChatRoomData.h"

class RpcRequester;
class ScrollRectContentTool;

namespace platform {
class SceneObject;
}

struct PrivateChatData {
    std::string nickName;
    std::string topicId;
    std::string avatar;
    std::string uid;  // the partner's
};

class PrivateChatDataEvent : public Event<PrivateChatData> {};

class PrivateChatProxy : public MonoSingleton<PrivateChatProxy> {
  public:
    static constexpr const char* kTopicPath = "/api/chat/topicId";

    platform::Ref<ScrollRectContentTool> _ScrollRectContentTool;
    platform::Ref<RpcRequester> _RpcRequester;
    StringEvent _OnlistenTopic;
    StringEvent _OnCloseEvent;
    Event<> _OnCreateElement;
    ChatRoomDataEvent _OnChatRoomEvent;
    PrivateChatDataEvent _OnStartPrivateChatEvent;
    CahtRoomSendMessageEvent _OnInitEmojiEvent;
    CahtRoomSendMessageEvent _OnInitPhraseEvent;
    StringEvent _OnReadToEvent;
    StringEvent _OnOpenPlayerInfo;
    Event<> _OnStartTimer;
    ChatRoomData tmpChatRoomData;

    void Initialize(const std::string& uid);
    // Takes the answer of the topic request.
    void ReadTopicAnswer(const platform::Json& answer);
    void recvChatRoomMessage(const ChatRoomData& data);
    // A message that arrived on `topic`: taken only when it is the open conversation's topic.
    void recvTopicMessage(const std::string& topic, const ChatRoomData& data);
    void InitMessageTmp(platform::SceneObject& element);
    const ChatRoomData& GetMessageData(size_t index) const { return _ChatRoomDataList.at(index); }
    void SendChatroomMessage(const std::string& msg);
    bool rpcSendMessage(CahtRoomSendMessage record);
    void InitEmojiMessage();
    void InitPhraseMessage();
    void OpenOtherPlayerInfo() { _OnOpenPlayerInfo.Invoke(_privateChatData.uid); }
    void Close();
    void DestroyChatRoomDataList() { _ChatRoomDataList.clear(); }
    void UpdateChatRoomDataList(std::vector<ChatRoomData> list) { _ChatRoomDataList = std::move(list); }

    const PrivateChatData& privateChatData() const { return _privateChatData; }
    const std::vector<ChatRoomData>& ChatRoomDataList() const { return _ChatRoomDataList; }
    bool IsCountingDown() const { return _isCountingDown; }
    void IsCountingDown(bool value) { _isCountingDown = value; }

  private:
    CahtRoomSendMessage Record(const std::string& type, const std::string& msg) const;

    PrivateChatData _privateChatData;
    std::vector<ChatRoomData> _ChatRoomDataList;
    bool _isCountingDown = false;
};
