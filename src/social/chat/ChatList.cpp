/*
 * Turns the list answer into ChatListMain records and shows them as rows. A fetch runs from
 * rpcGetChatList to ReadListAnswer, which stores the records and then raises the list event and
 * the unread event. Each row keeps its own copy of its record, and opening or deleting the
 * conversation later reads the uid, topic id and nickname from that copy. Answers and the confirm
 * dialog come back later, so their callbacks hold a Ref and test it before use.
 * ChatListContent::Initialize only appends rows; the old ones stay until Despawn is called.
 */
#include "social/chat/ChatList.h"

#include <optional>

#include "content/I18n.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/RectTransform.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatSend.h"

using platform::Json;

namespace {

int64_t ChatListWhole(const Json& entry, const char* key) {
    // none when missing, unreadable or below 0
    const std::optional<int64_t> value = AnswerValue::Read<int64_t>(entry, key);
    // Zero doubles as "no time": a missing key, -5 and a real 0 all give 0.
    return value && *value > 0 ? *value : 0;
}

}  // namespace

void ChatListProxy::rpcGetChatList(const std::string& topicId) {
    if (!_RpcRequester) return;
    platform::Ref<ChatListProxy> self(this);
    // When the request fails, the stored list and the dot stay as they were.
    _RpcRequester->Request(
        kListPath, "GET", Json(), Json(),
        [self, topicId](const Json& answer) {
            if (self) self->ReadListAnswer(answer, topicId);
        },
        [](const ErrorInfo&) {});
}

void ChatListProxy::ReadListAnswer(const Json& answer, const std::string& topicId) {
    _chatListMain.ChatList.clear();
    bool unread = false;
    auto list = answer.is_object() ? answer.find("chatList") : answer.end();
    // Tested left to right, so list is dereferenced only when the key was found in an object. A
    // missing or null list puts the dot out without raising the list event.
    if (!answer.is_object() || list == answer.end() || list->is_null()) {
        _OnRedDotEvent.Invoke(false);
        return;
    }
    int32_t position = 0;
    // A list that is neither null nor an array counts as empty, and both events below are still
    // raised.
    if (list->is_array()) {
        for (const Json& entry : *list) {
            if (!entry.is_object()) continue;  // not a conversation
            ChatListData data;
            data.uid = ChatSend::OnlyText(entry, "uid");
            data.nickName = ChatSend::OnlyText(entry, "nickname");
            data.avatar = ChatSend::OnlyText(entry, "avatar");
            data.lastMessage = ChatSend::OnlyText(entry, "lastMessage");
            data.topicId = ChatSend::OnlyText(entry, "topicId");
            data.time = ChatListWhole(entry, "time");
            data.readTime = ChatListWhole(entry, "readTime");
            // Without the test for an empty topicId, the fetch from Initialize, which passes "",
            // would also match entries whose own topic id is empty and take their dot away.
            data.redDot = !topicId.empty() && data.topicId == topicId ? false : SafeJsonRead::Flag(entry, "redDot");
            // Only kept entries are counted, so the stripes alternate without a gap: object,
            // number, object gives 0 and 1.
            data.showType = position % 2;
            ++position;
            unread = unread || data.redDot;
            _chatListMain.ChatList.push_back(std::move(data));
        }
    }
    _OnChatListMainEvent.Invoke(_chatListMain);
    _OnRedDotEvent.Invoke(unread);
}

void ChatListProxy::rpcChatDelete(ChatListElement* row) {
    if (!row || !_RpcRequester) return;
    platform::Ref<ChatListElement> rowRef(row);
    // The row goes away only after the server has answered; a failed request leaves it in place.
    _RpcRequester->Request(
        kDeletePath, "POST", Json{{"topicId", row->chatListData().topicId}}, Json(),
        [rowRef](const Json&) {
            if (rowRef) rowRef->Despawn();
        },
        [](const ErrorInfo&) {});
}

// ---- the page ----

platform::RectTransform* ChatListContent::Rect() {
    if (!_rect) _rect = platform::Ref<platform::RectTransform>(sceneObject()->GetComponent<platform::RectTransform>());
    return _rect.get();
}

void ChatListContent::Initialize(const ChatListMain& main) {
    platform::RectTransform* rect = Rect();
    if (!rect) return;
    int32_t position = 0;
    for (const ChatListData& data : main.ChatList) {
        platform::SceneObject* made = SpawnSocialTemplate(kRowTemplate, rect);
        auto* row = made ? made->GetComponent<ChatListElement>() : nullptr;
        if (!row) continue;
        row->Initialize(data);
        // Called once the row is filled, so the hook can already read chatListData. The position
        // skips rows that could not be made.
        if (_OnRowMade) _OnRowMade(*row, position);
        ++position;
    }
}

void ChatListContent::Despawn() {
    platform::RectTransform* rect = Rect();
    if (!rect) return;
    for (auto* row : rect->sceneObject()->GetComponentsInChildren<ChatListElement>(true)) row->Despawn();
}

// ---- a row ----

void ChatListElement::Status(eChatShowType status) {
    // Keeps a pointer into _OnStateEvents, so that vector must not be changed after a selection.
    // When no entry matches, the earlier selection stays.
    for (const auto& entry : _OnStateEvents)
        if (entry.Status == status) {
            _OnCurrentStatus = &entry;
            return;
        }
}

std::string ChatListElement::TimeText(int64_t time) { return ChatMessageDetail::TimeText(time); }

void ChatListElement::Initialize(const ChatListData& data) {
    _chatListData = data;
    // The enum's numbers run opposite to showType (even is 1, odd is 0), so the value is mapped
    // and not cast: the first row, showType 0, becomes even.
    Status(data.showType == 0 ? eChatShowType::even : eChatShowType::odd);
    if (_OnCurrentStatus) _OnCurrentStatus->OnLayout->Invoke();
    _OnNickName.Invoke(data.nickName);
    _OnMessage.Invoke(data.lastMessage);
    _OnAvatar.Invoke(data.avatar);
    _OnTime.Invoke(TimeText(data.time));
    _OnRedPoint.Invoke(data.redDot);
}

void ChatListElement::OpenPrivateRoom() {
    _OnPrivateChatEvent.Invoke(_chatListData.uid);
    // Only this row's copy and its dot change here; no request is sent.
    _chatListData.redDot = false;
    _OnRedPoint.Invoke(false);
}

void ChatListElement::DeleteChat() {
    if (!WindowManager::IsExist()) return;
    const std::string text = platform::Format(Mgl::I18n::Instance().__("a079"), _chatListData.nickName);
    // The row may be gone by the time the player confirms, for instance after a refill of the
    // page.
    platform::Ref<ChatListElement> self(this);
    WindowManager::Instance()->Confirm(text, [self] {
        if (self) self->_OnChatDelete.Invoke(self.get());
    });
}

void ChatListElement::Despawn() { SocialDespawn(*sceneObject()); }
