/*
 * Runs a private chat from the topic lookup to sending and closing. The partner's uid is stored at
 * once, while the topic id, nickname and avatar arrive with the server's answer. Incoming messages
 * pass the topic filter, go into the list and are announced to the scene, which fills new rows
 * through InitMessageTmp. Outgoing records are all built by Record from the same stored uid and
 * topic.
 */
#include "social/chat/PrivateChatProxy.h"

#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatSend.h"

using platform::Json;

void PrivateChatProxy::Initialize(const std::string& uid) {
    _privateChatData.uid = uid;
    if (!_RpcRequester || uid.empty()) return;
    platform::Ref<PrivateChatProxy> self(this);
    _RpcRequester->Request(
        kTopicPath, "GET", Json(), Json{{"uid", uid}},
        [self](const Json& answer) {
            if (self) self->ReadTopicAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

void PrivateChatProxy::ReadTopicAnswer(const Json& answer) {
    _privateChatData.topicId = ChatSend::OnlyText(answer, "topicId");
    _privateChatData.nickName = ChatSend::OnlyText(answer, "nickname");
    _privateChatData.avatar = ChatSend::OnlyText(answer, "avatar");
    // All three fields are filled before the first event, so a listener that reads
    // privateChatData() sees the new conversation.
    _OnlistenTopic.Invoke(_privateChatData.topicId);
    _OnStartPrivateChatEvent.Invoke(_privateChatData);
    _OnReadToEvent.Invoke(_privateChatData.topicId);
}

void PrivateChatProxy::recvChatRoomMessage(const ChatRoomData& data) {
    // Must be set before _OnCreateElement: that event carries no data, and InitMessageTmp fills
    // the new row from this copy.
    tmpChatRoomData = data;
    _ChatRoomDataList.push_back(data);
    _OnCreateElement.Invoke();
    _OnChatRoomEvent.Invoke(data);
}

void PrivateChatProxy::recvTopicMessage(const std::string& topic, const ChatRoomData& data) {
    // The empty check matters while no topic id is known, since an empty topic would otherwise
    // equal the empty stored one.
    if (topic.empty() || topic != _privateChatData.topicId) return;
    recvChatRoomMessage(data);
}

void PrivateChatProxy::InitMessageTmp(platform::SceneObject& element) {
    if (auto* row = element.GetComponentInChildren<ChatRoomMessage>(true)) row->Initialize(tmpChatRoomData);
}

CahtRoomSendMessage PrivateChatProxy::Record(const std::string& type, const std::string& msg) const {
    return CahtRoomSendMessage{msg, _privateChatData.topicId, "2", _privateChatData.uid, type};
}

void PrivateChatProxy::SendChatroomMessage(const std::string& msg) {
    CahtRoomSendMessage record = Record("0", msg);
    record.uid.clear();  // the send puts the partner in
    rpcSendMessage(std::move(record));
}

bool PrivateChatProxy::rpcSendMessage(CahtRoomSendMessage record) {
    record.uid = _privateChatData.uid;  // always the partner
    platform::Ref<PrivateChatProxy> self(this);
    return ChatSend::Send(_RpcRequester.get(), record, _isCountingDown, [self] {
        if (self) self->_OnStartTimer.Invoke();
    });
}

void PrivateChatProxy::InitEmojiMessage() { _OnInitEmojiEvent.Invoke(Record("2", "")); }

void PrivateChatProxy::InitPhraseMessage() { _OnInitPhraseEvent.Invoke(Record("0", "")); }

void PrivateChatProxy::Close() {
    _OnCloseEvent.Invoke(_privateChatData.topicId);
    _OnReadToEvent.Invoke(_privateChatData.topicId);
}
