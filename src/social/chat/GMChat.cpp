/*
 * Keeps the GM list and the one open conversation, and builds outgoing messages from the chosen
 * GM. _currentGM ties it together: ListenTopic sets it, DestroyTopic clears it, and sending,
 * opening the pickers and receiving by topic do nothing while it is empty. The page and slot
 * components work on copies of the list data and report back through events.
 */
#include "social/chat/GMChat.h"

#include "foundation/core/SafeJsonRead.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatSend.h"

using platform::Json;

void GMChatProxy::_rpcGetGMList(bool refresh, std::string topicId) {
    if (!_RpcRequester) return;
    platform::Ref<GMChatProxy> self(this);
    _RpcRequester->Request(
        kListPath, "GET", Json(), Json(),
        [self, refresh, topicId](const Json& answer) {
            if (self) self->ReadListAnswer(answer, refresh, topicId);
        },
        [](const ErrorInfo&) {});
}

void GMChatProxy::ReadListAnswer(const Json& answer, bool refresh, const std::string& topicId) {
    auto data = answer.is_object() ? answer.find("data") : answer.end();
    // An unusable answer raises no event either, so the page and its red dot stay as they were.
    if (!answer.is_object() || data == answer.end() || !data->is_array()) return;  // the list stays
    _GMChatDataMain.listGMChatData.clear();
    bool unread = false;
    for (const Json& entry : *data) {
        if (!entry.is_object()) continue;
        GMChatData gm;
        gm.topicId = ChatSend::OnlyText(entry, "topicId");
        gm.nickName = ChatSend::OnlyText(entry, "name");
        gm.avatar = ChatSend::OnlyText(entry, "avatar");
        gm.uid = ChatSend::OnlyText(entry, "uid");
        gm.status = ChatSend::OnlyText(entry, "status");
        // On a refresh the open conversation counts as read: with topicId "t1", the entry "t1"
        // gets false even if the server says true. The empty check keeps entries without a topic
        // from matching an empty topicId.
        gm.redDot = refresh && !topicId.empty() && gm.topicId == topicId ? false : SafeJsonRead::Flag(entry, "redDot");
        unread = unread || gm.redDot;
        _GMChatDataMain.listGMChatData.push_back(std::move(gm));
    }
    if (refresh)
        _OnGMUpdateStatusEvent.Invoke(_GMChatDataMain);
    else
        _OnGMChatDataMainEvent.Invoke(_GMChatDataMain);
    // Uses the corrected flags, so unread lines in the open conversation alone do not light the
    // page's dot.
    _OnRedDotEvent.Invoke(unread);
}

// Choosing the same GM again keeps the messages and announces the topic once more; the stored data
// is replaced by the newer copy.
void GMChatProxy::ListenTopic(const GMChatData& data) {
    // Another GM's conversation ends first: its topic is dropped and its messages go.
    if (_currentGM && _currentGM->topicId != data.topicId) DestroyTopic();
    _currentGM = data;
    _OnListenTopic.Invoke(data.topicId);
    _OnReadToEvent.Invoke(data.topicId);
}

void GMChatProxy::DestroyTopic() {
    if (!_currentGM) return;
    // A copy, so both events carry the same topic even if a listener changes _currentGM.
    const std::string topic = _currentGM->topicId;
    _OnDestroyTopic.Invoke(topic);
    _OnReadToEvent.Invoke(topic);
    _currentGM.reset();
    _ChatRoomDataList.clear();
}

// Only announces the closing; the conversation and its messages stay until DestroyTopic.
void GMChatProxy::Close() {
    if (_currentGM) _OnCloseEvent.Invoke(_currentGM->topicId);
}

// Requires an open conversation, as _currentGM is read unchecked; the callers test it first.
CahtRoomSendMessage GMChatProxy::Record(const std::string& type, const std::string& msg) const {
    return CahtRoomSendMessage{msg, _currentGM->topicId, "1", _currentGM->uid, type};
}

void GMChatProxy::SendChatroomMessage(const std::string& msg) {
    if (_currentGM) rpcSendMessage(Record("0", msg));
}

bool GMChatProxy::rpcSendMessage(const CahtRoomSendMessage& record) {
    platform::Ref<GMChatProxy> self(this);
    return ChatSend::Send(_RpcRequester.get(), record, _isCountingDown, [self] {
        if (self) self->_OnStartTimer.Invoke();
    });
}

// The text is left empty because the picker supplies it later, as
// EmojiMessageProxy::SendEmojiMessage does.
void GMChatProxy::InitEmojiMessage() {
    if (_currentGM) _OnInitEmojiEvent.Invoke(Record("2", ""));
}

void GMChatProxy::InitPhraseMessage() {
    if (_currentGM) _OnInitPhraseEvent.Invoke(Record("0", ""));
}

void GMChatProxy::recvChatRoomMessage(const ChatRoomData& data) {
    // Must be stored before _OnCreateElement is raised: InitMessageTmp fills a new row from this
    // field, not from the list.
    tmpChatRoomData = data;
    _ChatRoomDataList.push_back(data);
    _OnCreateElement.Invoke();
    _OnChatRoomEvent.Invoke(data);
}

void GMChatProxy::recvTopicMessage(const std::string& topic, const ChatRoomData& data) {
    // An empty topic is refused outright, as it would otherwise match a chosen GM whose topicId is
    // empty.
    if (!_currentGM || topic.empty() || topic != _currentGM->topicId) return;
    recvChatRoomMessage(data);
}

void GMChatProxy::InitMessageTmp(platform::SceneObject& element) {
    if (auto* row = element.GetComponentInChildren<ChatRoomMessage>(true)) row->Initialize(tmpChatRoomData);
}

// ---- the page ----

int32_t GMChatLayoutStatus::_getInitGMIndex(const GMChatDataMain& main) {
    // Statuses "offline", "online", "online" give 1; an empty list or one with nobody online gives
    // 0.
    for (size_t i = 0; i < main.listGMChatData.size(); ++i)
        if (main.listGMChatData[i].status == "online") return static_cast<int32_t>(i);
    return 0;
}

void GMChatLayoutStatus::SetGMStatus(const GMChatDataMain& main) {
    // one slot event per GM; GMs past the page's slots are not shown
    for (size_t i = 0; i < main.listGMChatData.size() && i < _OnGMChatDataEvent.size(); ++i)
        _OnGMChatDataEvent[i].Invoke(main.listGMChatData[i]);
}

void GMChatLayoutStatus::Initialized(const GMChatDataMain& main) {
    // The slots are filled before the preselection is announced, so a listener that opens the
    // chosen slot finds its data there.
    SetGMStatus(main);
    _OnInitGMListEvent.Invoke(_getInitGMIndex(main));
}

// ---- a slot ----

void GMChatStatus::GMStatus(eGMStatus status) {
    // The first entry with this status wins; without a match the earlier choice stays. The pointer
    // leads into _OnGMStateEvents, so changing that vector afterwards can leave it dangling.
    for (const auto& entry : _OnGMStateEvents)
        if (entry.Status == status) {
            _OnCurrentStatus = &entry;
            return;
        }
}

void GMChatStatus::Initialize(const GMChatData& data) {
    _GMChatData = data;
    _OnName.Invoke(data.nickName);
    _OnAvatar.Invoke(data.avatar);
    _OnRedDot.Invoke(data.redDot);
    GMStatus(data.status == "online" ? eGMStatus::eOnline : eGMStatus::eOffline);
    if (_OnCurrentStatus) _OnCurrentStatus->OnLayout->Invoke();
}

void GMChatStatus::SendChatroomMessage(const std::string& msg) {
    // Addressed from the slot's own GM, so it needs no open conversation in GMChatProxy.
    _OnCahtRoomSendMessageEvent.Invoke(CahtRoomSendMessage{msg, _GMChatData.topicId, "1", _GMChatData.uid, "0"});
}
