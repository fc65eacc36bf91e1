/*
 * Carries the lobby chat in both directions. Each send method refills one kept record and passes
 * it through rpcSendMessage to ChatSend::Send, whose success callback raises the events for the
 * cool-down timer and the panels. A received message goes through recvChatRoomMessage, which
 * stores it and leaves a copy in tmp for InitMessageTmp to put into the new row. Opening runs as a
 * coroutine: it waits for the channel listener, raises the start event, and a second coroutine
 * asks for a new layout a moment later.
 */
#include "social/chat/ChatRoomProxy.h"

#include "content/I18n.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/ScrollRectContentTool.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "services/FirebaseAnalyticsManager.h"
#include "social/friends/FriendBlackProxy.h"
#include "slot/core/SlotMachineProxy.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatSend.h"

using platform::Json;

namespace {

// The player's lobby channel; before the listener has taken one (a line sent as the lobby arrives), the one
// it is about to take, so that the line goes to the channel the room then shows.
std::string ChatCurrentChannel() {
    const std::string current = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentChannels() : std::string();
    return current.empty() ? ChatRoomDataBaseProxy::ChosenChannelCode() : current;
}

std::string ChatText(const std::string& key) { return Mgl::I18n::Instance().__(key); }

void ChatPrompt(const std::string& text) { ChatSend::Prompt(text); }

// The search goes on behind the inserted text, so a title that itself contains the placeholder is
// not replaced again and cannot keep the loop running. `from` must not be empty, since an empty
// text is found at every position.
std::string ChatReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

// ---- sends ----

void ChatRoomProxy::FillLobbyRecord(const std::string& type, const std::string& msg) {
    // Every field is written, the uid cleared among them, because the record is kept between sends
    // and also changed through the setters; a value left over would go out with the next message.
    // The topic is the channel at the moment of this call.
    _ChatRoomSendMessage.type = type;
    _ChatRoomSendMessage.class1 = "0";
    _ChatRoomSendMessage.topicId = ChatCurrentChannel();
    _ChatRoomSendMessage.message = msg;
    _ChatRoomSendMessage.uid.clear();
}

void ChatRoomProxy::SendChatroomMessage(const std::string& msg) {
    // Only a message that is exactly "gift" is swapped for the translated help text; a longer line
    // that contains the word goes out as typed.
    FillLobbyRecord("0", msg == "gift" ? ChatText("bankruptHelpInChat") : msg);
    rpcSendMessage(_ChatRoomSendMessage);
}

void ChatRoomProxy::SendChatroomPhoto(const std::string& url) {
    FillLobbyRecord("1", url);
    rpcSendMessage(_ChatRoomSendMessage);
}

void ChatRoomProxy::SendGroupChatRoomMessage(const std::string& msg) {
    // Filled by hand, since FillLobbyRecord would put in the lobby's class1 "0" and the lobby
    // channel as the topic.
    _ChatRoomSendMessage.type = "0";
    _ChatRoomSendMessage.class1 = "3";
    _ChatRoomSendMessage.topicId =
        SlotMachineProxy::IsExist() ? SlotMachineProxy::Instance()->PlayerSlotMacGroup() : std::string();
    _ChatRoomSendMessage.message = msg;
    _ChatRoomSendMessage.uid.clear();
    rpcSendMessage(_ChatRoomSendMessage);
}

void ChatRoomProxy::SendShareMonthlyMessage(const std::string& title) {
    FillLobbyRecord("0", ChatReplaceAll(ChatText("shareMonthlyText"), "{MonthlyTitle}", title));
    // The notice is passed as the send event, so it appears after a successful answer and not when
    // the send is refused or fails.
    rpcSendMessage(_ChatRoomSendMessage, [] { ChatPrompt(ChatText("shareToChatSuccess")); });
}

void ChatRoomProxy::SendGiftAskInChat(const std::string& chatRoomMsg) {
    FillLobbyRecord("3", chatRoomMsg);
    rpcSendMessage(_ChatRoomSendMessage, [] { ChatPrompt(ChatText("shareToChatSuccess")); });
}

void ChatRoomProxy::DirectThrowMsgByLangKey(const std::string& chatRoomMsg) { SendGiftAskInChat(ChatText(chatRoomMsg)); }

void ChatRoomProxy::InitEmojiMessage() {
    // Nothing is sent here: the listeners get a record with type and channel set and an empty
    // message, which ChatSend::Send refuses until a message is filled in.
    FillLobbyRecord("2", "");
    _OnInitEmojiEvent.Invoke(_ChatRoomSendMessage);
}

void ChatRoomProxy::InitPhraseMessage() {
    FillLobbyRecord("0", "");
    _OnInitPhraseEvent.Invoke(_ChatRoomSendMessage);
}

Json ChatRoomProxy::SendBody(const CahtRoomSendMessage& data) { return ChatSend::Body(data); }

bool ChatRoomProxy::rpcSendMessage(const CahtRoomSendMessage& data, SendEvent sendEvent) {
    // The answer can arrive after the room is gone, so the callback holds a Ref and tests it
    // before touching the room.
    platform::Ref<ChatRoomProxy> self(this);
    // Copied now because `data` is usually the kept record, which another send may have refilled
    // by the time the callback runs.
    const std::string type = data.type;
    return ChatSend::Send(_RpcRequester.get(), data, _isCountingDown, [self, type, sendEvent = std::move(sendEvent)] {
        if (!self) return;
        // This only announces the cool-down. The flag that Send tests changes through
        // IsCountingDown(bool), so a listener or other caller has to set it.
        self->_OnStartTimer.Invoke();
        if (sendEvent) sendEvent();
        // Plain text alone raises this event; a photo (type "1") or a gift request (type "3")
        // skips it.
        if (type == "0") self->_OnSendMsgEvent.Invoke();
        FirebaseAnalyticsManager::SendLogEvent("profile_interact", {{"action_type", "chat"}});
    });
}

// ---- messages ----

void ChatRoomProxy::recvChatRoomMessage(ChatRoomData data) {
    // The test comes before tmp is written, so a dropped message leaves tmp and the list as they
    // were. Without a FriendBlackProxy nothing is dropped.
    if (FriendBlackProxy::IsExist() && FriendBlackProxy::Instance()->IsBlackList(data.uid)) return;
    // The player's setting can only switch small pictures on; a flag already set in the message
    // stays set when the setting is off.
    if (PlayerProxy::IsExist() && PlayerProxy::Instance()->SmallPic()) data.smallPic = true;
    // tmp has to be set before _OnCreateElement, because a row made during that event is filled
    // from it by InitMessageTmp. It is a copy, since `data` is moved into the list next.
    tmp = data;
    _ChatRoomDataList.push_back(std::move(data));
    _OnCreateElement.Invoke();
    _OnChatRoomEvent.Invoke(tmp);
}

void ChatRoomProxy::ScrollRectContentToolUpdateElementList(std::vector<ScrollElementInfo> list) {
    if (_ScrollRectContentTool) {
        _ScrollRectContentTool->UpdateElementList(std::make_shared<ScrollRectContentTool::ElementList>(std::move(list)));
    }
}

void ChatRoomProxy::DestroyAllData() {
    _ChatRoomDataList.clear();
    if (_ScrollRectContentTool) _ScrollRectContentTool->ClearScrollRectElementToolList();
}

void ChatRoomProxy::InitMessageTmp(platform::SceneObject& element) {
    if (auto* row = element.GetComponentInChildren<ChatRoomMessage>(true)) row->Initialize(tmp);
}

void ChatRoomProxy::CheckBlackBlockGroup() {
    if (!_MessagePrefabLayout) return;
    for (auto* detail : _MessagePrefabLayout->sceneObject()->GetComponentsInChildren<ChatMessageDetail>(true))
        detail->CheckBlackBlock();
}

// ---- the room ----

void ChatRoomProxy::Initialize() {
    // A second call while an opening still waits replaces it, so the two do not both raise
    // _OnStartChatRoomEvent.
    if (_openRoutine) StopCoroutine(_openRoutine);
    _openRoutine = StartCoroutine(OpenRoutine());
}

platform::Routine ChatRoomProxy::OpenRoutine() {
    auto ready = [] { return ChatRoomDataBaseProxy::IsExist() && ChatRoomDataBaseProxy::Instance()->RecvInit; };
    if (!ready()) {
        _OnShowLoadingUIEvent.Invoke(true);
        // The listener's start is waited for a bounded time: without it the room stays closed.
        const double deadline = platform::Time::realtimeSinceStartup() + kOpenWaitSeconds;
        // The wait ends on either condition, so readiness is tested again below. Started at 40 s,
        // it gives up once the clock passes 55 s.
        co_await platform::WaitUntil{[&] { return ready() || platform::Time::realtimeSinceStartup() > deadline; }};
        _OnShowLoadingUIEvent.Invoke(false);
        if (!ready()) {
            Debug::Log("chat room: the channel listener did not start in time");
            // The handle is cleared on both ways out, so that a later Initialize does not try to
            // stop a finished routine.
            _openRoutine = {};
            co_return;
        }
    }
    _OnStartChatRoomEvent.Invoke();
    StartCoroutine(LayoutRoutine());
    _openRoutine = {};
}

platform::Routine ChatRoomProxy::LayoutRoutine() {
    co_await platform::WaitForSeconds{kLayoutDelaySeconds};
    _ForceUpdateLayoutResize.Invoke();
}

// The channel code serves as the translation key, so listeners receive the text to display and not
// the code.
void ChatRoomProxy::UpdateChannel() { _OnChannelEvent.Invoke(ChatText(ChatCurrentChannel())); }

void ChatRoomProxy::SendReadTo() { _OnReadToEvent.Invoke(ReadToInfo{"1", ""}); }
