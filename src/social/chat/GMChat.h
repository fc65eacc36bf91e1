// The GM chat: the community panel's page where the player talks with the operator's staff. GMChatProxy
// fetches the GM list ("/api/chat/gm"), opens a conversation with the chosen GM (its topic announced to
// listen to; a GM chosen while another's conversation is open drops the earlier topic and its messages
// first), takes that topic's messages only and sends the player's texts (class1 "1", the GM's uid).
// GMChatLayoutStatus spreads the list over the page's slots and preselects the first GM online;
// GMChatStatus is one slot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/chat/ChatRoomData.h"

class RpcRequester;
class ScrollRectContentTool;

namespace platform {
class SceneObject;
}

struct GMChatData {
    std::string nickName;
    std::string topicId;
    std::string status;  // "online", or anything else for offline
    std::string avatar;
    std::string uid;
    bool redDot = false;
};

struct GMChatDataMain {
    std::vector<GMChatData> listGMChatData;
};

class GMChatDataEvent : public Event<GMChatData> {};
class GMChatDataMainEvent : public Event<GMChatDataMain> {};

class GMChatProxy : public MonoSingleton<GMChatProxy> {
  public:
    static constexpr const char* kListPath = "/api/chat/gm";

    platform::Ref<ScrollRectContentTool> _ScrollRectContentTool;
    platform::Ref<RpcRequester> _RpcRequester;
    StringEvent _OnListenTopic;
    StringEvent _OnDestroyTopic;
    GMChatDataMainEvent _OnGMChatDataMainEvent;
    GMChatDataMainEvent _OnGMUpdateStatusEvent;
    StringEvent _OnCloseEvent;
    CahtRoomSendMessageEvent _OnInitEmojiEvent;
    CahtRoomSendMessageEvent _OnInitPhraseEvent;
    BoolEvent _OnRedDotEvent;
    Event<> _OnCreateElement;
    ChatRoomDataEvent _OnChatRoomEvent;
    StringEvent _OnReadToEvent;
    Event<> _OnStartTimer;
    Event<> _OnService;
    ChatRoomData tmpChatRoomData;

    void Initialize() { _rpcGetGMList(false, ""); }
    void UpdateGMInfo(const std::string& topicId) { _rpcGetGMList(true, topicId); }
    // Takes a list answer: a full fetch, or a refresh while the conversation `topicId` is open.
    void ReadListAnswer(const platform::Json& answer, bool refresh, const std::string& topicId);
    void ListenTopic(const GMChatData& data);
    void DestroyTopic();
    void Close();
    void OpenService() { _OnService.Invoke(); }
    void SendChatroomMessage(const std::string& msg);
    bool rpcSendMessage(const CahtRoomSendMessage& record);
    void InitEmojiMessage();
    void InitPhraseMessage();
    void recvChatRoomMessage(const ChatRoomData& data);
    // A message that arrived on `topic`: taken only when it is the chosen GM's topic.
    void recvTopicMessage(const std::string& topic, const ChatRoomData& data);
    void InitMessageTmp(platform::SceneObject& element);
    const ChatRoomData& GetMessageData(size_t index) const { return _ChatRoomDataList.at(index); }
    void DestroyChatRoomDataList() { _ChatRoomDataList.clear(); }
    void UpdateChatRoomDataList(std::vector<ChatRoomData> list) { _ChatRoomDataList = std::move(list); }

    const GMChatDataMain& gmChatDataMain() const { return _GMChatDataMain; }
    const std::optional<GMChatData>& currentGM() const { return _currentGM; }
    const std::vector<ChatRoomData>& ChatRoomDataList() const { return _ChatRoomDataList; }
    bool IsCountingDown() const { return _isCountingDown; }
    void IsCountingDown(bool value) { _isCountingDown = value; }

  private:
    void _rpcGetGMList(bool refresh, std::string topicId);
    CahtRoomSendMessage Record(const std::string& type, const std::string& msg) const;

    std::optional<GMChatData> _currentGM;
    GMChatDataMain _GMChatDataMain;
    std::vector<ChatRoomData> _ChatRoomDataList;
    bool _isCountingDown = false;
};

class GMChatLayoutStatus : public platform::Component {
  public:
    std::vector<GMChatDataEvent> _OnGMChatDataEvent;  // one per slot, in page order
    IntEvent _OnInitGMListEvent;

    void Initialized(const GMChatDataMain& main);
    void SetGMStatus(const GMChatDataMain& main);
    // The slot to preselect: the first GM online, else 0.
    static int32_t _getInitGMIndex(const GMChatDataMain& main);
};

class GMChatStatus : public platform::Component {
  public:
    enum class eGMStatus { eOnline = 0, eOffline = 1 };
    struct GMStatusEvent {
        eGMStatus Status = eGMStatus::eOnline;
        std::shared_ptr<Event<>> OnLayout = std::make_shared<Event<>>();
    };

    std::vector<GMStatusEvent> _OnGMStateEvents;
    AnimatorCtrlInfoEvent _OnChgGMEvent;
    StringEvent _OnName;
    StringEvent _OnAvatar;
    BoolEvent _OnRedDot;
    CahtRoomSendMessageEvent _OnCahtRoomSendMessageEvent;
    GMChatDataEvent _OnGMChatDataEvent;

    void Initialize(const GMChatData& data);
    void OpenGMChat() { _OnGMChatDataEvent.Invoke(_GMChatData); }
    void SendChatroomMessage(const std::string& msg);
    void ChangGMAni(int32_t value) { _OnChgGMEvent.Invoke(AnimatorCtrlInfo{"GM", value, false}); }
    eGMStatus GMStatus() const { return _OnCurrentStatus ? _OnCurrentStatus->Status : eGMStatus::eOnline; }
    void GMStatus(eGMStatus status);
    const GMChatData& gmChatData() const { return _GMChatData; }

  private:
    GMChatData _GMChatData;
    const GMStatusEvent* _OnCurrentStatus = nullptr;
};
