/*
 * Addresses one shared send record to the player's current game and passes it on, and turns
 * incoming messages into list entries and events. FillTopic sets the destination before a text or
 * emoji goes out. Sends run through rpcSendMessage, which goes straight to SendNow or lets one
 * record wait in a coroutine for the topic's first value. Incoming messages are filtered, put in
 * tmp and the list, then announced; InitMessageTmp fills a row from tmp.
 */
#include "social/chat/GroupChatProxy.h"

#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/ScrollRectContentTool.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/realtime/GroupChatDatabaseProxy.h"
#include "slot/core/SlotMachineProxy.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatSend.h"
#include "social/friends/FriendBlackProxy.h"

void GroupChatProxy::Initialize() {
    _OnStartChatRoomEvent.Invoke();
    _isOpen = true;
}

void GroupChatProxy::CloseChatRoom() {
    _OnCloseChatRoomEvent.Invoke();
    _isOpen = false;
}

void GroupChatProxy::FillTopic() {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    const auto& seat = player->GetPlayerMachineInfo();
    switch (player->GetGameType()) {
        case 2:
            _ChatRoomSendMessage.class1 = "4";
            // The bet level serves as the room: GameId "12", bet level 2 and TableId "7" give
            // "12:2:7".
            _ChatRoomSendMessage.topicId = seat.GameId + ":" + std::to_string(player->BetLevel()) + ":" + seat.TableId;
            break;
        case 0:
            _ChatRoomSendMessage.class1 = "3";
            // Without a slot machine the topic is emptied, so that of an earlier game cannot stay
            // in the record.
            _ChatRoomSendMessage.topicId =
                SlotMachineProxy::IsExist() ? SlotMachineProxy::Instance()->PlayerSlotMacGroup() : std::string();
            break;
        default:
            break;  // the record keeps what it held
    }
}

void GroupChatProxy::SendGroupChatRoomMessage(const std::string& msg) {
    _ChatRoomSendMessage.message = msg;
    _ChatRoomSendMessage.type = "0";
    FillTopic();
    // The uid setter may have left a value in the shared record, and a group line carries none.
    _ChatRoomSendMessage.uid.clear();
    rpcSendMessage(_ChatRoomSendMessage);
}

void GroupChatProxy::InitEmojiMessage() {
    _ChatRoomSendMessage.message.clear();
    _ChatRoomSendMessage.type = "2";
    FillTopic();
    _ChatRoomSendMessage.uid.clear();
    _OnInitEmojiEvent.Invoke(_ChatRoomSendMessage);
}

bool GroupChatProxy::TopicAwaitsFirstValue() {
    if (!GroupChatDatabaseProxy::IsExist()) return false;
    const GroupChatDatabaseProxy* topic = GroupChatDatabaseProxy::Instance();
    return topic->subscribed() && !topic->firstValueCame();
}

bool GroupChatProxy::rpcSendMessage(const CahtRoomSendMessage& record) {
    if (TopicAwaitsFirstValue() && !record.message.empty()) {
        // one line waits at a time, as the cool-down lets one through
        if (_lineWaiting) return false;
        _lineWaiting = true;
        // True here means that the record waits, not that it was sent: SendNow, with its
        // cool-down, runs only after the wait.
        if (StartCoroutine(SendOnceTopicIsReady(record)).isRunning()) return true;
        _lineWaiting = false;
    }
    return SendNow(record);
}

// The record is taken by value, because SendGroupChatRoomMessage passes the shared member, which
// may be rewritten during the wait.
platform::Routine GroupChatProxy::SendOnceTopicIsReady(CahtRoomSendMessage record) {
    // the wait ends with the first value, with a subscription that is dropped, or after kTopicWaitSeconds
    struct Waiting {
        platform::Ref<GroupChatProxy> self;
        // Also clears the flag when the routine is destroyed during the wait; otherwise later
        // lines would be refused for as long as the topic is awaited.
        ~Waiting() {
            if (self) self->_lineWaiting = false;
        }
    } waiting{this};
    const double until = platform::Time::realtimeSinceStartup() + kTopicWaitSeconds;
    co_await platform::WaitUntil{
        [until] { return !TopicAwaitsFirstValue() || platform::Time::realtimeSinceStartup() >= until; }};
    _lineWaiting = false;
    SendNow(record);
}

bool GroupChatProxy::SendNow(const CahtRoomSendMessage& record) {
    platform::Ref<GroupChatProxy> self(this);
    // Copied for the callback, which may run after the record has changed or gone.
    const std::string type = record.type;
    return ChatSend::Send(_RpcRequester.get(), record, _isCountingDown, [self, type] {
        if (!self) return;
        self->_OnStartTimer.Invoke();
        if (type == "1") FirebaseAnalyticsManager::SendOrderedLogEvent("chat_join", {{"send_message", "None"}});
    });
}

void GroupChatProxy::SendReadTo() { _OnReadToEvent.Invoke(ReadToInfo{"1", ""}); }

void GroupChatProxy::recvChatRoomMessage(ChatRoomData data) {
    if (FriendBlackProxy::IsExist() && FriendBlackProxy::Instance()->IsBlackList(data.uid)) return;
    if (PlayerProxy::IsExist() && PlayerProxy::Instance()->SmallPic()) data.smallPic = true;
    // Set before the events, since InitMessageTmp reads it when a row is made, and before the move
    // takes the contents of data.
    tmp = data;
    _ChatRoomDataList.push_back(std::move(data));
    _OnCreateElement.Invoke();
    _OnChatRoomEvent.Invoke(tmp);
    if (!_isOpen) _OnNewMessageEvent.Invoke();
}

void GroupChatProxy::InitMessageTmp(platform::SceneObject& element) {
    if (auto* row = element.GetComponent<ChatRoomMessage>()) row->Initialize(tmp);
}

void GroupChatProxy::DestroyAllData() {
    _ChatRoomDataList.clear();
    if (_ScrollRectContentTool) {
        _ScrollRectContentTool->ClearScrollRectElementToolList();
        _ScrollRectContentTool->UpdateContentRect(0);
    }
}
