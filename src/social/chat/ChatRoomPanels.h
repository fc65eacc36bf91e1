// The lobby chat room's panels. ChatRoomFrame: the scrolling frame; it follows the newest message when
// the player sent it or the view is within a page of the bottom, keeps the player's last-seen chat time
// and lights the new-message mark while the room is closed. ChatRoomMessage: one row, whose layout is
// chosen by the message type and by whether the player sent it; the layout's ChatMessageDetail shows the
// sender, the text (plain: rich text is never read from another player), the time, the emoji or photo (an
// http or https address only), the premium and official marks, the titles and the cover over a blocked
// sender. ChatRoomMain: the room's header; ChatRoomPicSetting: big or small pictures; ChatRoomTitle: the
// title banner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "social/chat/ChatRoomData.h"
#include "social/profile/ProfileRecordEvents.h"

class EmojiSpriteParameter;

namespace platform {
class ScrollRect;
class RectTransform;
}  // namespace platform

class ChatRoomFrame : public platform::Component {
  public:
    platform::Ref<platform::ScrollRect> _scrollControl;
    float _OnePageHeight = 700;
    int32_t _maxMessageCount = 100;
    Event<> _OnGreenHandEvent;
    FloatEvent _OnRefreshEvent;

    int32_t maxMessageCount() const { return _maxMessageCount; }
    const ChatRoomData* LastChatRoomData() const { return _hasLast ? &_lastChatRoomData : nullptr; }

    void recvChatRoomMessage(const ChatRoomData& data);
    // Puts the view at the newest message at the frame's end, once the frame's new rows stand in the list.
    void UpdateScroll();
    // Every active row under the frame goes away.
    void DestroyMessage();
    void UpdatePlayerLastTimeStamp();

  private:
    float Height();
    platform::Routine ScrollAtFrameEnd();
    ChatRoomData _lastChatRoomData;
    bool _hasLast = false;
};

enum class eChatRoomMessage {
    eSelf_Message = 0,
    eOther_Message = 1,
    eSelf_Emoji = 2,
    eOther_Emoji = 3,
    eSelf_Pic = 4,
    eOther_Pic = 5,
    eSelf_Pic_S = 6,
    eOther_Pic_S = 7,
    eSelf_Gift = 8,
    eOther_Gift = 9,
};

class ChatRoomMessageEvent {
  public:
    eChatRoomMessage State = eChatRoomMessage::eSelf_Message;
    std::shared_ptr<ChatRoomDataEvent> _OnEvent = std::make_shared<ChatRoomDataEvent>();
};

class ChatRoomMessage : public platform::Component {
  public:
    std::shared_ptr<const EmojiSpriteParameter> _parameter;
    std::vector<ChatRoomMessageEvent> _OnChatRoomMessageEvents;
    Event<> _OnInitEvent;
    StringEvent _OnProfileEvent;

    // The layout of a message type ("0" to "3") and sender; false for another type.
    static bool LayoutOf(const std::string& type, bool own, eChatRoomMessage& layout);
    // Selects the first entry of that state (none selected when there is none).
    void SetChatRoomMessage(eChatRoomMessage state);
    const ChatRoomMessageEvent* CurrentEvent() const { return _CurrentEvent; }
    const ChatRoomData& chatRoomData() const { return _chatRoomData; }

    void Initialize(const ChatRoomData& data);
    void GetMessageData(size_t index);
    // The same from the private and the GM conversation and the group chat; nothing past its end.
    void GetPrivateMessageData(size_t index);
    void GetGMMessageData(size_t index);
    void GetGroupChatMessageData(size_t index);
    void OpenProfile() { _OnProfileEvent.Invoke(_chatRoomData.uid); }
    void Despawn();

  private:
    ChatRoomData _chatRoomData;
    const ChatRoomMessageEvent* _CurrentEvent = nullptr;
};

class ChatMessageDetail : public platform::Component {
  public:
    std::shared_ptr<const EmojiSpriteParameter> _parameter;
    Event<> _OnEvent;
    StringEvent _OnNicknameEvent;
    StringEvent _OnUidEvent;
    StringEvent _OnMessageEvent;
    StringEvent _OnTimeEvent;
    StringEvent _OnPhoto;
    SpriteEvent _OnEmoji;
    BoolEvent _OnIsLimitEmoji;
    BoolEvent _OnIsPremium;
    BoolEvent _OnAccountType;
    StringEvent _OnSlotPic;
    TitleItemDatasEvent _OnTitle;
    Event<> _OnOpenBlackBlockEvent;
    Event<> _OnCloseBlackBlockEvent;
    StringStringEvent _OnOpenFriendBlackPanelEvent;
    StringStringEvent _OnOpenSendGiftPanelEvent;
    StringStringEvent _OnOpenReportPanelEvent;
    StringEvent _OnCountryEvent;
    Event<> _OnScrollEvent;

    // The time text of a time stamp (Unix seconds, 64-bit) in the device's local time, "HH:mm".
    static std::string TimeText(int64_t timeStamp);
    // An emoji message's group index and key: split at the first "_"; without one both are the whole text.
    static void SplitEmoji(const std::string& message, std::string& index, std::string& key);

    void InitializeMessage(const ChatRoomData& data);
    void InitializeEmoji(const ChatRoomData& data);
    void InitializeSharePic(const ChatRoomData& data);
    void CheckBlackBlock();
    void OpenFriendBlackPanel() { _OnOpenFriendBlackPanelEvent.Invoke(_ChatRoomData.uid, _ChatRoomData.nickname); }
    void OpenSendGiftPanel() { _OnOpenSendGiftPanelEvent.Invoke(_ChatRoomData.uid, _ChatRoomData.nickname); }
    void OpenReportPanel() { _OnOpenReportPanelEvent.Invoke(_ChatRoomData.uid, _ChatRoomData.nickname); }
    const ChatRoomData& ChatRoomDataOf() const { return _ChatRoomData; }

  private:
    void InitializeCommon(const ChatRoomData& data);
    ChatRoomData _ChatRoomData;
};

enum class eChatRoomStatus { eNormal = 0, eNoNickname = 1, eLock = 2 };

class ChatRoomStatusEvent {
  public:
    eChatRoomStatus State = eChatRoomStatus::eNormal;
    std::shared_ptr<Event<>> OnEvent = std::make_shared<Event<>>();
};

class ChatRoomMain : public platform::Component {
  public:
    StringEvent _OnNicknameEvent;
    StringEvent _OnAvatarEvent;
    AnimatorCtrlInfoEvent _OnKeyInEvent;
    Event<> _OnUpdatelastTimeStampEvent;
    std::vector<ChatRoomStatusEvent> _StateEvents;

    void QuestRewardState(eChatRoomStatus state);
    eChatRoomStatus QuestRewardState() const { return _CurrentState ? _CurrentState->State : eChatRoomStatus::eNormal; }
    void Initialize();
    void SetNickname(const CahtRoomNickName& data);
    void KeyBoardShow(bool show);

  private:
    void RaiseCurrent();
    const ChatRoomStatusEvent* _CurrentState = nullptr;
};

enum class eChatRoomPicSetting { eBig = 0, eSmall = 1 };

class ChatRoomPicSettingEvent {
  public:
    eChatRoomPicSetting State = eChatRoomPicSetting::eBig;
    std::shared_ptr<Event<>> _OnEvent = std::make_shared<Event<>>();
};

class ChatRoomPicSetting : public platform::Component {
  public:
    std::vector<ChatRoomPicSettingEvent> _OnChatRoomPicSettingEvents;

    void SetPicSetting(eChatRoomPicSetting state);
    const ChatRoomPicSettingEvent* CurrentEvent() const { return _CurrentEvent; }
    void Initialize();
    void picSettingState(bool set);

  private:
    const ChatRoomPicSettingEvent* _CurrentEvent = nullptr;
};

enum class eTitle { eDefault = 0, eNewTitle = 1 };

class TitleStatusEvent {
  public:
    eTitle Status = eTitle::eDefault;
    std::shared_ptr<Event<>> OnLayout = std::make_shared<Event<>>();
};

class ChatRoomTitle : public platform::Component {
  public:
    std::vector<TitleStatusEvent> _OnStateEvents;
    StringEvent _OnTitle;

    void Title(eTitle status);
    eTitle Title() const { return _OnCurrentStatus ? _OnCurrentStatus->Status : eTitle::eDefault; }
    void Initialize(const ChatRoomTitleData& data);

  private:
    const TitleStatusEvent* _OnCurrentStatus = nullptr;
};
