/*
 * Drives the chat room's panels, mostly by picking an entry for a state from a configured vector
 * and raising that entry's event. A message reaches a row through ChatRoomMessage::Initialize,
 * which picks the layout and raises its event with the whole record; the Initialize methods of
 * ChatMessageDetail then spread a record over one event per field. Selected entries are held as
 * raw pointers into those vectors, so the vectors must not change once a selection is made.
 * Singletons are tested with IsExist before use, and each missing one has a quiet fallback.
 */
#include "social/chat/ChatRoomPanels.h"

#include <ctime>

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/chat/ChatTables.h"
#include "social/chat/GMChat.h"
#include "social/chat/GroupChatProxy.h"
#include "social/chat/PrivateChatProxy.h"
#include "social/friends/FriendBlackProxy.h"

namespace {

// Without a PlayerProxy no message counts as the player's own.
bool ChatPanelsIsOwn(const std::string& uid) {
    return PlayerProxy::IsExist() && uid == PlayerProxy::Instance()->Id();
}

// The first of several entries with the same state wins. The result points into the vector and is
// null when nothing matches.
template <class Entry, class State>
const Entry* ChatPanelsFirst(const std::vector<Entry>& entries, State state) {
    for (const auto& entry : entries)
        if (entry.State == state) return &entry;
    return nullptr;
}

}  // namespace

// ---- ChatRoomFrame ----

float ChatRoomFrame::Height() {
    auto* rect = sceneObject()->GetComponent<platform::RectTransform>();
    // A height of 0 switches off the near-bottom test in recvChatRoomMessage, which would
    // otherwise divide by it.
    return rect ? rect->rect().height : 0.0f;
}

void ChatRoomFrame::recvChatRoomMessage(const ChatRoomData& data) {
    const bool active = sceneObject()->activeInHierarchy();
    if (active) {
        const float height = Height();
        const float position = _scrollControl ? _scrollControl->verticalNormalizedPosition() : 0.0f;
        // The scroll position is a fraction, 0 at the bottom and 1 at the top. With a page of 60
        // in a frame 300 high the limit is 60 / 300 = 0.2, so 0.1 follows and 1.0 does not. A page
        // taller than the frame gives a limit above 1, and then every position from 0 to 1
        // follows.
        const bool nearBottom = height > 0 && position < _OnePageHeight / height;
        if (ChatPanelsIsOwn(data.uid) || nearBottom) UpdateScroll();
    }
    // Kept for a hidden frame too, and before the PlayerProxy test, so that
    // UpdatePlayerLastTimeStamp can mark this message as seen later.
    _lastChatRoomData = data;
    _hasLast = true;
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    if (active) {
        player->ChatRoomLastTimeStamp(data.timeStamp);
        // On an active frame UpdateScroll moves the view only at the frame's end, so this is still
        // the position from before the jump.
        _OnRefreshEvent.Invoke(_scrollControl ? _scrollControl->verticalNormalizedPosition() : 0.0f);
    } else if (player->ChatRoomLastTimeStamp() < data.timeStamp) {
        // Raised only for a message newer than the last one seen: with 100 stored, 120 raises it,
        // while 100 and 90 do not.
        _OnGreenHandEvent.Invoke();
    }
}

void ChatRoomFrame::UpdateScroll() {
    if (!_scrollControl) return;
    if (!sceneObject()->activeInHierarchy()) {
        _scrollControl->setVerticalNormalizedPosition(0);  // no routine runs on a hidden frame
        return;
    }
    StartCoroutine(ScrollAtFrameEnd());
}

platform::Routine ChatRoomFrame::ScrollAtFrameEnd() {
    co_await platform::EndOfFrame{};
    // Tested again because the scroll view may have been destroyed during the wait.
    if (_scrollControl) _scrollControl->setVerticalNormalizedPosition(0);
}

void ChatRoomFrame::DestroyMessage() {
    std::vector<ChatRoomMessage*> rows;
    // Gathered before any row is touched, because Despawn deactivates rows and this search looks
    // for active ones.
    for (auto* row : sceneObject()->GetComponentsInChildren<ChatRoomMessage>(false)) rows.push_back(row);
    for (auto* row : rows) row->Despawn();
}

void ChatRoomFrame::UpdatePlayerLastTimeStamp() {
    // Before the first message there is nothing to store; without _hasLast the default time 0
    // would overwrite the player's value.
    if (_hasLast && PlayerProxy::IsExist()) PlayerProxy::Instance()->ChatRoomLastTimeStamp(_lastChatRoomData.timeStamp);
}

// ---- ChatRoomMessage ----

bool ChatRoomMessage::LayoutOf(const std::string& type, bool own, eChatRoomMessage& layout) {
    using M = eChatRoomMessage;
    // The type is compared as text, so "01" is not text. For an unknown type layout is left
    // unwritten, and the caller must not read it.
    if (type == "0")
        layout = own ? M::eSelf_Message : M::eOther_Message;
    else if (type == "1")
        layout = own ? M::eSelf_Pic : M::eOther_Pic;
    else if (type == "2")
        layout = own ? M::eSelf_Emoji : M::eOther_Emoji;
    else if (type == "3")
        layout = own ? M::eSelf_Gift : M::eOther_Gift;
    else
        return false;
    return true;
}

void ChatRoomMessage::SetChatRoomMessage(eChatRoomMessage state) {
    _CurrentEvent = ChatPanelsFirst(_OnChatRoomMessageEvents, state);
}

void ChatRoomMessage::Initialize(const ChatRoomData& data) {
    _OnInitEvent.Invoke();
    _chatRoomData = data;
    eChatRoomMessage layout;
    // Type "2" from another player gives eOther_Emoji. With an unknown type the previously
    // selected layout is raised again with the new record; a fresh row has none, so nothing is
    // raised.
    if (LayoutOf(data.type, ChatPanelsIsOwn(data.uid), layout)) SetChatRoomMessage(layout);  // else: kept
    if (_CurrentEvent) _CurrentEvent->_OnEvent->Invoke(_chatRoomData);
}

void ChatRoomMessage::GetMessageData(size_t index) {
    if (!ChatRoomProxy::IsExist()) return;
    const auto& list = ChatRoomProxy::Instance()->ChatRoomDataList();
    // An index past the end leaves the row showing what it had.
    if (index < list.size()) Initialize(list[index]);
}

void ChatRoomMessage::GetPrivateMessageData(size_t index) {
    if (!PrivateChatProxy::IsExist()) return;
    const PrivateChatProxy* chat = PrivateChatProxy::Instance();
    if (index < chat->ChatRoomDataList().size()) Initialize(chat->GetMessageData(index));
}

void ChatRoomMessage::GetGMMessageData(size_t index) {
    if (!GMChatProxy::IsExist()) return;
    const GMChatProxy* chat = GMChatProxy::Instance();
    if (index < chat->ChatRoomDataList().size()) Initialize(chat->GetMessageData(index));
}

void ChatRoomMessage::GetGroupChatMessageData(size_t index) {
    if (!GroupChatProxy::IsExist()) return;
    const GroupChatProxy* chat = GroupChatProxy::Instance();
    if (index < chat->ChatRoomDataList().size()) {
        Initialize(chat->GetMessageData(index));
    } else {
        // Of the four readers only this one logs an index past the end.
        Debug::Log(platform::Format("group chat: no line {0} of {1}", index, chat->ChatRoomDataList().size()));
    }
}

void ChatRoomMessage::Despawn() {
    // Hidden at once, so another DestroyMessage in the same frame no longer finds this row.
    sceneObject()->SetActive(false);
    platform::Object::Destroy(sceneObject());
}

// ---- ChatMessageDetail ----

std::string ChatMessageDetail::TimeText(int64_t timeStamp) {
    const std::time_t seconds = static_cast<std::time_t>(timeStamp);
    std::tm local{};
    // localtime_r fills the local buffer, not the shared one localtime uses. A time it cannot
    // convert gives an empty text.
    if (!localtime_r(&seconds, &local)) return {};
    char text[16];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

void ChatMessageDetail::SplitEmoji(const std::string& message, std::string& index, std::string& key) {
    // Only the first "_" splits: "a_b_c" gives "a" and "b_c", and "_x" gives an empty index and
    // "x".
    const size_t at = message.find('_');
    if (at == std::string::npos) {
        index = key = message;
        return;
    }
    index = message.substr(0, at);
    key = message.substr(at + 1);
}

void ChatMessageDetail::InitializeCommon(const ChatRoomData& data) {
    // Stored before any event is raised: CheckBlackBlock at the end reads the uid from this copy,
    // and so do the panel openers.
    _ChatRoomData = data;
    _OnEvent.Invoke();
    _OnIsPremium.Invoke(data.isPremium);
    _OnTitle.Invoke(data.listTitleItemData);
    // An address that may not be loaded is sent as an empty text; the event is raised either way.
    _OnPhoto.Invoke(ChatRoomData::IsLoadablePhotoUrl(data.avatar) ? data.avatar : std::string());
    _OnNicknameEvent.Invoke(data.nickname);
    _OnUidEvent.Invoke(data.uid);
    _OnMessageEvent.Invoke(data.message);
    _OnTimeEvent.Invoke(TimeText(data.timeStamp));
    _OnAccountType.Invoke(data.accountType == "official");
    CheckBlackBlock();
}

void ChatMessageDetail::InitializeMessage(const ChatRoomData& data) {
    InitializeCommon(data);
}

void ChatMessageDetail::InitializeEmoji(const ChatRoomData& data) {
    InitializeCommon(data);
    std::string index, key;
    SplitEmoji(data.message, index, key);
    // Raised with null when there is no emoji table, so listeners must accept a null sprite.
    _OnEmoji.Invoke(_parameter ? _parameter->GetEmoji(index, key) : nullptr);
    _OnIsLimitEmoji.Invoke(data.chatTextureData.isLimit);
}

void ChatMessageDetail::InitializeSharePic(const ChatRoomData& data) {
    InitializeCommon(data);
    // Only an http or https address is handed to the picture loader.
    _OnSlotPic.Invoke(ChatRoomData::IsLoadablePhotoUrl(data.message) ? data.message : std::string());
}

void ChatMessageDetail::CheckBlackBlock() {
    // Works from the stored record, so it can be called again without filling the row anew. One of
    // the two events is raised on each call; without a FriendBlackProxy it is the closing one.
    if (FriendBlackProxy::IsExist() && FriendBlackProxy::Instance()->IsBlackList(_ChatRoomData.uid))
        _OnOpenBlackBlockEvent.Invoke();
    else
        _OnCloseBlackBlockEvent.Invoke();
}

// ---- ChatRoomMain ----

void ChatRoomMain::QuestRewardState(eChatRoomStatus state) {
    // Only selects; RaiseCurrent raises the event. A state without an entry selects nothing, and
    // QuestRewardState() then answers eNormal.
    _CurrentState = ChatPanelsFirst(_StateEvents, state);
}

void ChatRoomMain::RaiseCurrent() {
    if (_CurrentState) _CurrentState->OnEvent->Invoke();
}

void ChatRoomMain::Initialize() {
    _OnNicknameEvent.Invoke(PlayerProxy::IsExist() ? PlayerProxy::Instance()->Name() : std::string());
    QuestRewardState(eChatRoomStatus::eNormal);
    RaiseCurrent();
    _OnUpdatelastTimeStampEvent.Invoke();
}

void ChatRoomMain::SetNickname(const CahtRoomNickName& data) {
    _OnNicknameEvent.Invoke(data.nickname);
    // A new nickname returns the room to normal from whichever state was selected.
    QuestRewardState(eChatRoomStatus::eNormal);
    RaiseCurrent();
}

void ChatRoomMain::KeyBoardShow(bool show) {
    _OnKeyInEvent.Invoke(AnimatorCtrlInfo{"KeyIn", show ? 1 : 0, false});
}

// ---- ChatRoomPicSetting ----

void ChatRoomPicSetting::SetPicSetting(eChatRoomPicSetting state) {
    _CurrentEvent = ChatPanelsFirst(_OnChatRoomPicSettingEvents, state);
}

void ChatRoomPicSetting::Initialize() {
    // Goes through picSettingState, which writes the same choice back to the player and raises the
    // matching layout. Without a PlayerProxy the pictures are big.
    picSettingState(PlayerProxy::IsExist() && PlayerProxy::Instance()->SmallPic());
}

void ChatRoomPicSetting::picSettingState(bool set) {
    // Stored before the event, so a listener that reads SmallPic gets the new choice.
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SmallPic(set);
    SetPicSetting(set ? eChatRoomPicSetting::eSmall : eChatRoomPicSetting::eBig);
    if (_CurrentEvent) _CurrentEvent->_OnEvent->Invoke();
}

// ---- ChatRoomTitle ----

void ChatRoomTitle::Title(eTitle status) {
    // Cleared first, so a status without an entry leaves none selected and Initialize raises no
    // stale layout.
    _OnCurrentStatus = nullptr;
    for (const auto& entry : _OnStateEvents)
        if (entry.Status == status) {
            _OnCurrentStatus = &entry;
            break;
        }
}

void ChatRoomTitle::Initialize(const ChatRoomTitleData& data) {
    Title(data.title.empty() ? eTitle::eDefault : eTitle::eNewTitle);
    // Sent for an empty title too, ahead of the layout event.
    _OnTitle.Invoke(data.title);
    if (_OnCurrentStatus) _OnCurrentStatus->OnLayout->Invoke();
}
