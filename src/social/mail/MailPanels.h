// The mail box's panels: the window shell (MailPanel), one row of the recycled list (MailItemPanel, a
// normal one under "Mail01" and a special one under "Mail02_Special" of each row) and the detail view
// (MailOpenPanel). They read MailProxy's list by index and report the player's actions as events with the
// mail's id, which the scene binds to MailRequest and MailProxy. A mail's link opens only as an http or
// https address in the browser, or as a path command through the path router.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/mail/MailData.h"

namespace platform {
class Image;
class RectTransform;
class Text;
class SceneObject;
}  // namespace platform

// Marks a row object of the mail list; it has no behaviour.
class MailItem : public platform::Component {};

class MailPanel : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _NormalMailDetail;
    platform::Ref<platform::SceneObject> _SpecialMailDetail;
    platform::Ref<platform::SceneObject> _BoardPanel;
    Event<> _OnOpenMailPanel;
    Event<> _OnCloseMailPanel;
    Event<> _OnShowMail;
    Event<> _OnShowEmptyMail;
    BoolEvent _OnMailControl;

    void OpenMailPanel() { _OnOpenMailPanel.Invoke(); }
    void CloseMailPanel() { _OnCloseMailPanel.Invoke(); }
    bool CheckHaveMail() const;
    void ShowMailPanel();
    void ShowNormalMailPanel(int32_t index);
    void ShowSpecialMailPanel(int32_t index);
    void MailPanelControl(bool canControl) { _OnMailControl.Invoke(canControl); }
    // Rebuild the layout of the given rectangle, or of the board, at once.
    void ResetLayout(platform::RectTransform* rtTrans);
    void ResetViewport();
};

// What a row and the detail view share: the icon, the amounts and the link.
class MailViewBase : public platform::Component {
  public:
    std::shared_ptr<const SpriteParameter> _IconParameter;  // icons by eventType, "isNew", "isHot"
    platform::Ref<platform::Image> _HeaderImage;
    int32_t _MailIndex = 0;
    Event<> _OnColletReset;
    DoubleEvent _OnSetCoin;
    DoubleEvent _OnSetEPoint;
    DoubleEvent _OnSetGemEvent;
    LongEvent _OnSetTicket;
    LongEvent _OnSetTexture;
    LongEvent _OnSetPresent;
    LongEvent _OnSetProp;
    LongEvent _OnSetLuxury;
    IntEvent _OnSetTreasureBox;
    StringEvent _OnMailIconFromNet;
    Event<> _OnMailIconFromLocal;
    StringEvent _OnDeleteClick;
    StringEvent _OnViewClick;
    StringEvent _OnCollectClick;

    std::shared_ptr<platform::Sprite> GetMailIcon(const std::string& type) const;
    std::shared_ptr<platform::Sprite> GetSpMailIcon(bool isNew) const { return GetMailIcon(isNew ? "isNew" : "isHot"); }
    static std::string GetMailSenderName(const std::string& type);

    void DeleteRequest();
    void ViewRequest();
    // The link: a path command through the path router, else a web address in the browser.
    bool GoClick();

  protected:
    const MailData* Mail() const;
    void ShowIcon(const MailData& data);
    void ShowAmounts(const MailData& data);
};

class MailItemPanel : public MailViewBase {
  public:
    platform::Ref<platform::SceneObject> _DetailContentText;
    platform::Ref<platform::Text> _TitleText;
    platform::Ref<platform::SceneObject> _ContentText;
    platform::Ref<platform::SceneObject> _TitleBanner;
    platform::Ref<platform::SceneObject> _CollectButton;
    platform::Ref<platform::SceneObject> _OpenBoxButton;
    platform::Ref<platform::SceneObject> _GoButton;
    platform::Ref<platform::SceneObject> _ViewButton;
    platform::Ref<platform::SceneObject> _DeleteButton;
    StringEvent _OnSetBannerPic;
    IntEvent _OnOpenDetailPanelClick;
    LongEvent _OnSetItemTime;
    StringEvent _OnContent;
    StringEvent _OnContentDetail;
    BoolEvent _OnRead;
    BoolEvent _OnReadHide;
    Event<> _OnGoPathEvent;

    void GetDate(int32_t index);
    void GetSpDate(int32_t index);
    void SetItem(const MailData& data);
    void SetSpItem(const MailData& data);
    void CheckListButtonType(int32_t index);
    void ButtonClickOpenDetailPanel() { _OnOpenDetailPanelClick.Invoke(_MailIndex); }
    void CollectRequest();
    void RowGoClick();
};

class MailOpenPanel : public MailViewBase {
  public:
    platform::Ref<platform::Image> _HeaderImage2;
    platform::Ref<platform::Text> _TitleText;
    platform::Ref<platform::SceneObject> _BannerImage;
    // top buttons
    platform::Ref<platform::SceneObject> _ViewButton;
    platform::Ref<platform::SceneObject> _GoButton;
    platform::Ref<platform::SceneObject> _CollectButton;
    platform::Ref<platform::SceneObject> _OpenBoxButton;
    platform::Ref<platform::SceneObject> _DeleteButton;
    // detail buttons
    platform::Ref<platform::SceneObject> _DetailCollectButton;
    platform::Ref<platform::SceneObject> _DetailOpenBoxButton;
    platform::Ref<platform::SceneObject> _DetailGoButton;
    platform::Ref<platform::SceneObject> _DetailViewButton;
    platform::Ref<platform::SceneObject> _DetailDeleteButton;
    platform::Ref<platform::SceneObject> _BackButton;
    platform::Ref<platform::SceneObject> _SingleBackButton;
    StringEvent _OnSetBanner;
    IntEvent _OnOpenDetailPanelClick;
    Event<> _OnCloseDetailDetailPanel;
    LongEvent _OnSetDiffTime;
    Event<> _OnResetLayout;
    StringEvent _OnContent;
    StringEvent _OnDetailContent;
    StringEvent _OnEndDateEvent;

    void OpenPanel(int32_t index) { _OnOpenDetailPanelClick.Invoke(index); }
    void ClosePanel() { _OnCloseDetailDetailPanel.Invoke(); }
    void GetDate(int32_t index);
    void SetItem(const MailData& data);
    void CheckDetailButtonType(int32_t index);
    void CheckListButtonType(int32_t index);
    // Stops at the first amount that is -1 (gold, chip, diamond, free spins) with its notice.
    void CollectRequest();
    void DoResetLayout() { _OnResetLayout.Invoke(); }
    // Rebuild the panel's own layout, or that of the given rectangle, at once.
    void ResetThisLayout();
    void ResetLayout(platform::RectTransform* rtTrans);
    static void GameObjActive(platform::SceneObject* obj);
    static void GameObjInActive(platform::SceneObject* obj);
};
