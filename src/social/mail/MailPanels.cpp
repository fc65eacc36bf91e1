/*
 * Fills the mail rows and the detail view from the proxy's list and turns presses into events that
 * carry a mail's id. A view stores only an index and fetches the record again through Mail() for
 * each press, so GetDate or GetSpDate has to run before the requests. Both fill the texts first
 * and then choose the buttons, a row mainly by listButton and the detail view by detailButton.
 * When the proxy or the mail is gone, the requests do nothing.
 */
#include "social/mail/MailPanels.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"
#include "lobby/CallerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "social/mail/MailProxy.h"

namespace {

// An unassigned object is skipped, so a layout may leave out parts it does not use.
void MailShow(const platform::Ref<platform::SceneObject>& obj, bool show) {
    if (obj) obj->SetActive(show);
}

}  // namespace

// ---- MailPanel ----

bool MailPanel::CheckHaveMail() const {
    // A missing proxy counts as no mail, which makes ShowMailPanel choose the empty view.
    return MailProxy::IsExist() && !MailProxy::Instance()->MailDataList().empty();
}

void MailPanel::ShowMailPanel() {
    if (CheckHaveMail()) {
        _OnShowMail.Invoke();
    } else {
        _OnShowEmptyMail.Invoke();
    }
}

void MailPanel::ShowNormalMailPanel(int32_t) {
    MailShow(_NormalMailDetail, true);
}

void MailPanel::ShowSpecialMailPanel(int32_t) {
    MailShow(_SpecialMailDetail, true);
}

// ---- shared by the row and the detail view ----

const MailData* MailViewBase::Mail() const {
    // Null when there is no proxy or it has no mail at the index, so callers test the result
    // before using it.
    return MailProxy::IsExist() ? MailProxy::Instance()->MailAt(_MailIndex) : nullptr;
}

std::shared_ptr<platform::Sprite> MailViewBase::GetMailIcon(const std::string& type) const {
    return _IconParameter ? _IconParameter->GetSpriteFromSpriteList(type) : nullptr;
}

std::string MailViewBase::GetMailSenderName(const std::string& type) {
    return MultilanguageManager::GetMultiLanguageData(type == "operation" ? "13004" : "13003");
}

void MailViewBase::ShowIcon(const MailData& data) {
    // rfind with position 0 tests only the start of the text: "https" addresses match as well,
    // while a name with "http" further in stays a local icon.
    if (data.icon.rfind("http", 0) == 0) {
        _OnMailIconFromNet.Invoke(data.icon);
        return;
    }
    _OnMailIconFromLocal.Invoke();
    if (_HeaderImage) _HeaderImage->setSprite(GetMailIcon(data.eventType));
}

// Sends events only for positive amounts, so neither 0 nor kMailAmountUnreadable (-1) is
// displayed. Nothing is cleared here; callers invoke _OnColletReset first, or amounts of the mail
// shown before would remain.
void MailViewBase::ShowAmounts(const MailData& data) {
    const MailCollectData& c = data.collectData;
    if (c.gold > 0) _OnSetCoin.Invoke(c.gold);
    if (c.diamond > 0) _OnSetTicket.Invoke(c.diamond);
    if (c.EPoint > 0) _OnSetEPoint.Invoke(c.EPoint);
    if (c.gem > 0) _OnSetGemEvent.Invoke(c.gem);
    if (c.textureAmount > 0) _OnSetTexture.Invoke(c.textureAmount);
    if (c.presentAmount > 0) _OnSetPresent.Invoke(c.presentAmount);
    if (c.propAmount > 0) _OnSetProp.Invoke(c.propAmount);
    if (c.luxuryAmount > 0) _OnSetLuxury.Invoke(c.luxuryAmount);
    // A treasure box is shown as a count of one, decided by the mail's class and not by its
    // amounts.
    if (data.class1 == "treasureBox") _OnSetTreasureBox.Invoke(1);
}

void MailViewBase::DeleteRequest() {
    if (!WindowManager::IsExist()) return;
    // The answer to the confirm window may come after this view is gone, so the callback holds a
    // Ref and tests it before touching the view.
    platform::Ref<MailViewBase> self = this;
    WindowManager::Instance()->Confirm(MultilanguageManager::GetMultiLanguageData("deleteSingleConfirm"), [self] {
        if (!self) return;
        if (const MailData* mail = self->Mail()) self->_OnDeleteClick.Invoke(mail->id);
    });
}

void MailViewBase::ViewRequest() {
    const MailData* mail = Mail();
    // Only an unread mail is reported, so opening it again once it is marked read sends nothing.
    if (mail && !mail->isRead) _OnViewClick.Invoke(mail->id);
}

// An in-app path takes precedence over a web address. The result is true only when the mail has a
// path, which RowGoClick uses to decide whether to send its own event; opening an address gives
// false.
bool MailViewBase::GoClick() {
    const MailData* mail = Mail();
    if (!mail) return false;
    if (!mail->goData.path.empty()) {
        if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(mail->goData.path);
        return true;
    }
    if (!mail->goData.url.empty()) MailProxy::OpenURL(mail->goData.url);
    return false;
}

// ---- MailItemPanel ----

void MailItemPanel::GetDate(int32_t index) {
    // Stored before the lookup, because Mail() reads _MailIndex.
    _MailIndex = index;
    const MailData* mail = Mail();
    if (!mail) return;
    // GetDate and GetSpDate split the list between two kinds of row: given the same index, a
    // special mail hides this row and shows the other, and the reverse holds for the remaining
    // classes.
    if (mail->class1 == "special") {
        sceneObject()->SetActive(false);
        return;
    }
    // The row may have been hidden by an earlier index, so it is switched on again explicitly.
    sceneObject()->SetActive(true);
    SetItem(*mail);
    CheckListButtonType(index);
}

void MailItemPanel::GetSpDate(int32_t index) {
    _MailIndex = index;
    const MailData* mail = Mail();
    if (!mail) return;
    if (mail->class1 != "special") {
        sceneObject()->SetActive(false);
        return;
    }
    sceneObject()->SetActive(true);
    SetSpItem(*mail);
    CheckListButtonType(index);
}

void MailItemPanel::SetItem(const MailData& data) {
    ShowIcon(data);
    _OnContent.Invoke(data.title);
    _OnContentDetail.Invoke(data.title2);
    // The object for the second text is hidden when there is none, rather than left showing an
    // earlier mail's text.
    MailShow(_DetailContentText, !data.title2.empty());
    _OnRead.Invoke(data.isRead);
    _OnReadHide.Invoke(!data.isRead);
    // Has to precede ShowAmounts, which only adds.
    _OnColletReset.Invoke();
    ShowAmounts(data);
    _OnSetItemTime.Invoke(UTC::GetPeriodTime(data.publishDate));
}

void MailItemPanel::SetSpItem(const MailData& data) {
    if (_HeaderImage) _HeaderImage->setSprite(GetSpMailIcon(data.isNew));
    if (_TitleText) _TitleText->setText(data.title);
    _OnRead.Invoke(data.isRead);
    // A special mail shows either a banner or its second text. With pic2 set, title2 is not sent
    // at all; both objects are switched each time because the row may last have shown the other
    // form.
    if (!data.pic2.empty()) {
        MailShow(_ContentText, false);
        MailShow(_TitleBanner, true);
        _OnSetBannerPic.Invoke(data.pic2);
    } else {
        _OnContentDetail.Invoke(data.title2);
        MailShow(_ContentText, true);
        MailShow(_TitleBanner, false);
    }
    _OnSetItemTime.Invoke(UTC::GetPeriodTime(data.publishDate));
}

void MailItemPanel::CheckListButtonType(int32_t index) {
    // All buttons go off first, so a reused row keeps none from its previous mail, even when the
    // index has no mail now.
    for (auto* b : {&_CollectButton, &_OpenBoxButton, &_GoButton, &_ViewButton, &_DeleteButton}) MailShow(*b, false);
    const MailData* mail = MailProxy::IsExist() ? MailProxy::Instance()->MailAt(index) : nullptr;
    if (!mail) return;
    const std::string& b = mail->listButton;
    if (b == "go") MailShow(_GoButton, true);
    if (b == "collect") MailShow(mail->class1 == "treasureBox" ? _OpenBoxButton : _CollectButton, true);
    if (b == "view") MailShow(_ViewButton, true);
    // Delete can appear beside another button: listButton "collect" with detailButton "delete"
    // shows both, since either field is enough.
    if (b == "delete" || mail->detailButton == "delete") MailShow(_DeleteButton, true);
}

void MailItemPanel::CollectRequest() {
    if (const MailData* mail = Mail()) _OnCollectClick.Invoke(mail->id);
}

void MailItemPanel::RowGoClick() {
    if (GoClick()) _OnGoPathEvent.Invoke();
}

// ---- MailOpenPanel ----

void MailOpenPanel::GetDate(int32_t index) {
    _MailIndex = index;
    const MailData* mail = Mail();
    if (!mail) return;
    sceneObject()->SetActive(true);
    SetItem(*mail);
    // Clears the buttons that CheckListButtonType manages; CheckDetailButtonType then shows one
    // from the separate detail set.
    for (auto* b : {&_ViewButton, &_GoButton, &_CollectButton, &_OpenBoxButton, &_DeleteButton}) MailShow(*b, false);
    CheckDetailButtonType(index);
}

void MailOpenPanel::SetItem(const MailData& data) {
    ShowIcon(data);
    if (_HeaderImage2) _HeaderImage2->setSprite(GetSpMailIcon(data.isNew));
    if (_TitleText) _TitleText->setText(GetMailSenderName(data.class1));
    _OnContent.Invoke(data.title);
    _OnSetDiffTime.Invoke(UTC::GetPeriodTime(data.publishDate));
    _OnDetailContent.Invoke(data.body);
    if (!data.pic.empty()) {
        MailShow(_BannerImage, true);
        _OnSetBanner.Invoke(data.pic);
    } else {
        MailShow(_BannerImage, false);
    }
    _OnColletReset.Invoke();
    ShowAmounts(data);
    _OnEndDateEvent.Invoke(UTC::GetDate(data.endDate, "{0:yyyy/MM/dd}", 0));
}

void MailOpenPanel::CheckDetailButtonType(int32_t index) {
    for (auto* b :
         {&_DetailCollectButton, &_DetailOpenBoxButton, &_DetailGoButton, &_DetailViewButton, &_DetailDeleteButton})
        MailShow(*b, false);
    const MailData* mail = MailProxy::IsExist() ? MailProxy::Instance()->MailAt(index) : nullptr;
    if (!mail) return;
    const std::string& b = mail->detailButton;
    // The two back buttons exclude each other. "hide" shows the single one and no action button;
    // any other value, an empty one included, shows the regular one.
    MailShow(_SingleBackButton, b == "hide");
    MailShow(_BackButton, b != "hide");
    if (b == "go") MailShow(_DetailGoButton, true);
    if (b == "collect") MailShow(mail->class1 == "treasureBox" ? _DetailOpenBoxButton : _DetailCollectButton, true);
    if (b == "view") MailShow(_DetailViewButton, true);
    if (b == "delete") MailShow(_DetailDeleteButton, true);
}

void MailOpenPanel::CheckListButtonType(int32_t index) {
    for (auto* b : {&_CollectButton, &_OpenBoxButton, &_ViewButton, &_DeleteButton}) MailShow(*b, false);
    const MailData* mail = MailProxy::IsExist() ? MailProxy::Instance()->MailAt(index) : nullptr;
    if (!mail) return;
    const std::string& b = mail->listButton;
    if (b == "collect") MailShow(mail->class1 == "treasureBox" ? _OpenBoxButton : _CollectButton, true);
    if (b == "view") MailShow(_ViewButton, true);
    // Delete depends on listButton alone here, whereas a row also accepts it from detailButton.
    if (b == "delete") MailShow(_DeleteButton, true);
}

void MailOpenPanel::CollectRequest() {
    const MailData* mail = Mail();
    if (!mail) return;
    const MailCollectData& c = mail->collectData;
    // The first unreadable amount in this order picks the message: with gold 10 and both chip and
    // diamond at -1, the key is "a102". With all four readable the key stays null and the collect
    // goes ahead.
    const char* key = c.gold == kMailAmountUnreadable       ? "a101"
                      : c.chip == kMailAmountUnreadable     ? "a102"
                      : c.diamond == kMailAmountUnreadable  ? "a103"
                      : c.freespin == kMailAmountUnreadable ? "a104"
                                                            : nullptr;
    // The refusal does not depend on the prompt: without a window manager the method still returns
    // before the collect event.
    if (key) {
        if (WindowManager::IsExist())
            WindowManager::Instance()->PromptSuccess(MultilanguageManager::GetMultiLanguageData(key));
        return;
    }
    _OnCollectClick.Invoke(mail->id);
}

void MailOpenPanel::GameObjActive(platform::SceneObject* obj) {
    if (obj) obj->SetActive(true);
}

void MailOpenPanel::GameObjInActive(platform::SceneObject* obj) {
    if (obj) obj->SetActive(false);
}

void MailPanel::ResetLayout(platform::RectTransform* rtTrans) {
    // Rebuilds at once instead of waiting for the next layout pass, so sizes match content that
    // has just changed.
    if (rtTrans) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rtTrans);
}

void MailPanel::ResetViewport() {
    if (_BoardPanel) ResetLayout(platform::EnsureRectTransform(*_BoardPanel));
}

void MailOpenPanel::ResetThisLayout() {
    // The reference is to the view's own object, so unlike the board panel in ResetViewport it
    // needs no check for being assigned.
    ResetLayout(platform::EnsureRectTransform(*sceneObject()));
}

void MailOpenPanel::ResetLayout(platform::RectTransform* rtTrans) {
    if (rtTrans) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rtTrans);
}
