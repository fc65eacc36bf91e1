// The older mail box's panels. MailMainUIControl opens and closes the box, tells whether it is empty,
// builds the list (pinned messages first, then messages and banners together, newest first) and removes
// the row of a collected mail. MailUIControl: one message row, whose button collects a gift or follows an
// announcement's link; BannerUIControl: one banner row. Links open only as http or https addresses, and
// paths run only through the path router (CallerProxy.Analysis).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "social/mail/MailBoxProxy.h"

namespace platform {
class Transform;
}

enum class eMailMsgType {
    eMailMsgTypeAnnouncement = 0,
    eMailTypeMsgGift = 1,
    eMailTypeMsgShare = 2,
    eMailTypeMsgNone = 3
};
enum class eMailClickState {
    eMailClickStateMsgAnnouncement = 0,
    eMailClickTypeMsgOfficialGift = 1,
    eMailClickTypeMsgShareGift = 2,
    eMailClickTypeNone = 3,
};
enum class eMailGiftType {
    eMailGiftTypeWithChip = 0,
    eMailGiftTypeWithTicket = 1,
    eMailGiftTypeWithChipTicket = 2,
    eMailGiftTypeWithNothing = 3,
    eMailGiftTypeWithNone = 4,
};

class MailButtonEvent : public Event<eMailClickState> {};

class MailBaseUI : public platform::Component {
  public:
    eMailMainType mailType = eMailMainType::eMailMainTypeMsg;
    std::string createDate;

    // A web address opens in the browser only when it is an http or https address.
    static bool IsWebAddress(const std::string& url);
    void OpenURL(const std::string& url);
    // An in-app path goes through the path router, which knows the paths it accepts.
    void GoPath(const std::string& path);
};

class StateMailTypeEvent {
  public:
    eMailMsgType State = eMailMsgType::eMailTypeMsgNone;
    Event<> OnEnter;
    MailMsgResponseEvent _OnTypeControl;
    StringEvent _OnPic;
    StringEvent _OnPhotoSticker;
    SpriteEvent _OnPhotoStickerOfficial;
    StringEvent _OnPhotoStickerBigPic;
    StringEvent _OnName;
    MailButtonEvent _OnButtonSet;
    BoolEvent _OnButtonShow;
    StringEvent _OnContent;
    DoubleEvent _OnChip;
    DoubleEvent _OnTicket;
    SpriteEvent _OnSprite;
};

class StateMailGiftTypeEvent {
  public:
    eMailGiftType State = eMailGiftType::eMailGiftTypeWithNone;
    Event<> OnEnter;
    Event<> OnClick;
};

class MailUIControl : public MailBaseUI {
  public:
    static constexpr const char* kTemplate = "MailSample";

    std::vector<std::shared_ptr<StateMailTypeEvent>> _StateMailTypeEvents;
    std::vector<std::shared_ptr<StateMailGiftTypeEvent>> _StateMailGiftTypeEvents;
    MailMsgResponseEvent _OnStart;
    Event<> _OnAnnouncementBtnClick;
    Event<> _OnOfficialGiftBtnClick;
    Event<> _OnShareGiftBtnClick;

    const MailMsg& GetMsgData() const { return _MsgData; }
    const std::string& MailId() const { return _MsgData.id; }
    eMailMsgType MailTypeState() const {
        return _CurrentMailType ? _CurrentMailType->State : eMailMsgType::eMailTypeMsgNone;
    }
    void MailTypeState(eMailMsgType state);
    eMailGiftType MailGiftTypeState() const {
        return _CurrentMailGiftType ? _CurrentMailGiftType->State : eMailGiftType::eMailGiftTypeWithNone;
    }
    void MailGiftTypeState(eMailGiftType state);
    eMailClickState ClickState() const { return _MailClickState; }

    void Init();
    void MailMsgSetting(const MailMsg& data);
    void SetMsgMailType(const MailMsg& data);
    void SetMsgGiftType(const MailMsg& data);
    void SetClickType(const MailMsg& data);
    void CheckGamePic(const std::string& picIndexAddress, eMailMsgType msgType);
    void RunEvent();
    // Rebuilds the row's layout at once.
    void ResetLayout();

  private:
    StateMailTypeEvent* Current() const { return _CurrentMailType.get(); }
    MailMsg _MsgData;
    std::shared_ptr<StateMailTypeEvent> _CurrentMailType;
    std::shared_ptr<StateMailGiftTypeEvent> _CurrentMailGiftType;
    eMailClickState _MailClickState = eMailClickState::eMailClickTypeNone;
};

class StateMailEvent {
  public:
    eMailClickState State = eMailClickState::eMailClickTypeNone;
    Event<> OnEnter;
    IntEvent _OnStateChanged;
};

class MailButtonSwitcher : public platform::Component {
  public:
    std::vector<std::shared_ptr<StateMailEvent>> _StateEvents;

    eMailClickState State() const { return _Current ? _Current->State : eMailClickState::eMailClickTypeNone; }
    void State(eMailClickState state);

  private:
    std::shared_ptr<StateMailEvent> _Current;
};

class StateBannerEvent {
  public:
    eMailBannerClickState State = eMailBannerClickState::eBannerClickTypeNone;
    Event<> OnClick;
};

class BannerButtonSwitcher : public platform::Component {
  public:
    std::vector<std::shared_ptr<StateBannerEvent>> _StateEvents;

    eMailBannerClickState State() const {
        return _Current ? _Current->State : eMailBannerClickState::eBannerClickTypeNone;
    }
    void State(eMailBannerClickState state);
    void Click() {
        if (_Current) _Current->OnClick.Invoke();
    }

  private:
    std::shared_ptr<StateBannerEvent> _Current;
};

class BannerUIControl : public MailBaseUI {
  public:
    static constexpr const char* kTemplate = "BannerSample";

    eMailBannerClickState MailClickTypeState = eMailBannerClickState::eBannerClickTypeNone;
    std::string IAPProductId;  // the purchase button's product
    bool IAPEnabled = false;
    MailBannerResponseEvent _OnStart;
    StringEvent _OnPicByUrl;
    Event<> OnClick;
    StringEvent _OnBuyItem;

    const std::string& BannerId() const { return _BannerData.id; }
    const MailBanner& BannerData() const { return _BannerData; }
    void Init() { _BannerData = MailBanner(); }
    void MailBannerSetting(const MailBanner& data);
    void SetBannerClickType(const MailBanner& data);
    void SetIAPButtonID(const std::string& ID) {
        IAPProductId = ID;
        IAPEnabled = true;
    }
    void ButtonClick() { OnClick.Invoke(); }
    void RunEvent();

  private:
    MailBanner _BannerData;
};

class MailMainUIControl : public platform::Component {
  public:
    platform::Ref<platform::Transform> _PanelListTrans;
    bool isOpen = false;
    Event<> _OnOpenPanel;
    Event<> _CloseMailPanel;
    MailDataResponseEvent _OnOpenMailPanel;
    MailDataCollectResponseEvent _OnCollectResponse;
    BoolEvent _OnHaveLetter;
    // Each new row, before it is filled (the scene binds its buttons).
    std::function<void(MailUIControl&)> _OnMailRowMade;
    std::function<void(BannerUIControl&)> _OnBannerRowMade;

    // The order of the rows: pinned messages by date, newest first, then the other messages and the
    // banners together by date, newest first (equal dates keep messages before banners).
    static std::vector<const MailBase*> Order(const MailBoxListResponse& box);

    void OpenPanel();
    void CloseMailUI();
    void OpenMailUI(const MailBoxListResponse& response);
    void CreateMail(const MailBoxListResponse& response);
    void GetCollctResponse(const MailBoxCollectResponse& response) { _OnCollectResponse.Invoke(response); }
    void OnClickResponse(const MailBoxCollectResponse& response) { _OnCollectResponse.Invoke(response); }
    void DoCollectResponse(const MailBoxCollectResponse& response);
    void ClearMailData();
    void ClearMailData(platform::SceneObject* obj);
    // Rebuilds the list container's layout at once, four times in a row (nested sizes settle).
    void ResetLayout();

  private:
    platform::Routine CreateRoutine(MailBoxListResponse box);
    platform::Coroutine _create;
};
