// The chat list: the community panel's page of the player's private conversations, one row per partner
// with the name, picture, last message, its time and an unread dot. ChatListProxy fetches the list
// ("/api/chat/list"; the open conversation's dot is forced off) and deletes a conversation
// ("/api/chat/delete"); ChatListContent fills the page with ChatListElement rows in the server's order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

namespace platform {
class RectTransform;
}

struct ChatListData {
    std::string uid;
    std::string nickName;
    std::string avatar;
    std::string lastMessage;
    std::string topicId;
    int64_t time = 0;      // Unix seconds of the last message
    int64_t readTime = 0;  // Unix seconds of the player's last read mark; kept, not shown
    bool redDot = false;
    int32_t showType = 0;  // the row's position modulo 2
};

struct ChatListMain {
    std::vector<ChatListData> ChatList;
};

class ChatListElement;

class ChatListDataEvent : public Event<ChatListData> {};
class ChatListMainEvent : public Event<ChatListMain> {};
class ChatListElementEvent : public Event<ChatListElement*> {};

class ChatListProxy : public MonoSingleton<ChatListProxy> {
  public:
    static constexpr const char* kListPath = "/api/chat/list";
    static constexpr const char* kDeletePath = "/api/chat/delete";

    platform::Ref<RpcRequester> _RpcRequester;
    ChatListMainEvent _OnChatListMainEvent;
    BoolEvent _OnRedDotEvent;

    void Initialize() { rpcGetChatList(""); }
    void UpdateChatList(const std::string& topicId) { rpcGetChatList(topicId); }
    void rpcGetChatList(const std::string& topicId);
    // Takes a list answer; the conversation `topicId` shows no unread dot.
    void ReadListAnswer(const platform::Json& answer, const std::string& topicId);
    void rpcChatDelete(ChatListElement* row);
    const ChatListMain& chatListMain() const { return _chatListMain; }

  private:
    ChatListMain _chatListMain;
};

class ChatListContent : public platform::Component {
  public:
    static constexpr const char* kRowTemplate = "ChatListElement";
    platform::Ref<platform::RectTransform> _rect;

    void Initialize(const ChatListMain& main);
    void Despawn();
    // The binding of each filled row, with its position (the scene's).
    std::function<void(ChatListElement&, int32_t)> _OnRowMade;

  private:
    platform::RectTransform* Rect();
};

class ChatListElement : public platform::Component {
  public:
    enum class eChatShowType { odd = 0, even = 1 };
    struct ChatShowTypeEvent {
        eChatShowType Status = eChatShowType::even;
        std::shared_ptr<Event<>> OnLayout = std::make_shared<Event<>>();
    };

    StringEvent _OnNickName;
    StringEvent _OnMessage;
    StringEvent _OnAvatar;
    StringEvent _OnTime;
    BoolEvent _OnRedPoint;
    StringEvent _OnOpenPlayerInfo;
    StringEvent _OnPrivateChatEvent;
    ChatListElementEvent _OnChatDelete;
    std::vector<ChatShowTypeEvent> _OnStateEvents;

    void Initialize(const ChatListData& data);
    void OpenPrivateRoom();
    void OpenOtherPlayerInfo() { _OnOpenPlayerInfo.Invoke(_chatListData.uid); }
    // Asks for confirmation ("a079" with the partner's name), then raises the delete event.
    void DeleteChat();
    void Despawn();
    eChatShowType Status() const { return _OnCurrentStatus ? _OnCurrentStatus->Status : eChatShowType::even; }
    void Status(eChatShowType status);
    const ChatListData& chatListData() const { return _chatListData; }
    // The time text of the last message: the device's local time of day, "HH:mm".
    static std::string TimeText(int64_t time);

  private:
    ChatListData _chatListData;
    const ChatShowTypeEvent* _OnCurrentStatus = nullptr;
};
