/*
 * Feeds the profile page from the player state and passes the player's input on. Data mostly goes
 * one way: a method reads PlayerProxy, a label or a given time stamp, turns the value into what
 * the scene takes, and fires an event or sets a text. MyInformationDownloadCtrl opens the account
 * tab, which sends the balances first and the VIP values after them. Nothing here subscribes to
 * the player state, so a later change there shows once these methods run again. Missing labels,
 * buttons or singletons are passed over.
 */
#include "social/profile/ProfilePanels.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "content/I18n.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/NotificationProxy.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "social/profile/ProfileRecordTabs.h"
#include "store/MainStoreUI.h"

namespace {

// An unset label reads as "", so callers can join or send the result without checking the
// reference.
std::string ProfilePanelText(const platform::Ref<platform::Text>& label) {
    return label ? label->text() : "";
}

// The time events carry an int32_t, so a longer period is capped instead of wrapping round:
// 3000000000 seconds goes out as 2147483647.
int32_t ProfilePanelSeconds(int64_t timeStamp) {
    const int64_t seconds = UTC::GetPeriodTime(timeStamp);
    return seconds > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                         : static_cast<int32_t>(seconds);
}

}  // namespace

// ---- the account tab ----

void MyInformationDownloadCtrl::Initialize() {
    // The child lookup runs while the reference is empty, so a panel assigned beforehand is kept.
    // When neither gives one, nothing opens.
    if (!_systamProxy && _object) _systamProxy = _object->GetComponentInChildren<ProfileAccount>(true);
    if (_systamProxy) _systamProxy->OpenProfileAccount();
}

// The order matters to listeners: OpenAccount fires before the values are sent, and _OnShowed
// after both groups of values and the tab colour, so its listeners can count on them.
void ProfileAccount::OpenProfileAccount() {
    OpenAccount.Invoke();
    ShowPlayerProperty();
    ShowPlayerVip();
    if (ButtonText) ButtonText->setColor(kProfileTabOpenColor);
    _OnShowed.Invoke();
}

void ProfileAccount::CloseProfileAccount() {
    CloseAccount.Invoke();
    if (ButtonText) ButtonText->setColor(kProfileTabClosedColor);
}

void ProfileAccount::ShowPlayerProperty() {
    // Without a player state no event fires, and the scene keeps the values it showed before.
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* p = PlayerProxy::Instance();
    _PlayerKelvo.Invoke(p->Gold());
    _PlayerChip.Invoke(p->Chip());
    _PlayerTicket.Invoke(p->Ticket());
    _PlayerEPoint.Invoke(p->EPoint());
    _PlayerName.Invoke(p->Name());
    _PlayerIntro.Invoke(p->Intro());
    _PlayerLv.Invoke(p->Level());
    _PlayerCredit.Invoke(p->Credit());
    _PlayerLvRequest.Invoke(p->maxExp());
    _PlayerLvExp.Invoke(p->Exp());
    _PlayerUID.Invoke(p->Id());
    _PlayerHeaderPic.Invoke(p->Pic());
    _PlayerLocate.Invoke(p->Locate());
    _PlayerFBAccount.Invoke(p->RegType() == "AF");
    _PlayerFBConnected.Invoke(p->getIsFacebookConnected());
    _PlayerLineConnected.Invoke(p->GetIsLineConnected());
    _PlayerTelBinding.Invoke(p->GetTelStatus());
    _PlayerTel.Invoke(p->GetTel());
    _PlayerLastLogin.Invoke(p->LastLogin());
    _OnFollowEvent.Invoke(p->Follow());
    _OnTitleItemDatasEvent.Invoke(p->TitleItemData);
    _OnMedalItemDatasEvent.Invoke(p->MedalItemData);
    _OnPresentBoxMainDataEvent.Invoke(p->PresentBoxMainData);
    _OnStampAlbumTextureDatasEvent.Invoke(p->StampAlbumTextureDatas);
    // Plates match their events by position, and the loop stops at the shorter list. Of six plates
    // the first four are sent; with two plates the last two events do not fire, so those slots
    // keep what they show.
    const auto& plates = p->PlateImage();
    for (size_t i = 0; i < plates.size() && i < _OnPlateImageInfoEvent.size(); ++i)
        _OnPlateImageInfoEvent[i].Invoke(plates[i]);
}

void ProfileAccount::ShowPlayerVip() {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* p = PlayerProxy::Instance();
    _PlayerVipStatus.Invoke(p->VipExp());
    // The level sent depends on the hide flag: a real level of 6 goes out as 5 while the flag is
    // on and as 6 while it is off. The flag itself goes out next, as an event of its own.
    _PlayerVip.Invoke(ShownVip(p->Vip(), p->HiddenVIP6()));
    _PlayerHiddenVIP6.Invoke(p->HiddenVIP6());
    _PlayerVipRequest.Invoke(p->maxVipExp());
    _PlayerNextVip.Invoke(p->nextVipLevel());
    // a remainder that does not fit leaves the shown one as it is
    if (const std::optional<int32_t> remain = AnswerValue::Difference(p->maxVipExp(), p->VipExp()))
        _PlayerVipRemain.Invoke(*remain);
}

// 1 hides the button and 0 shows it; other values leave it as it is.
void ProfileAccount::ShowFBConnectBtn(int32_t class1) {
    if (!_FBConnectButton) return;
    if (class1 == 1) _FBConnectButton->SetActive(false);
    if (class1 == 0) _FBConnectButton->SetActive(true);
}

// ---- the tab switcher ----

void ProfileAccount::SetItemCount(DynamicScrollContent& obj) {
    // The count is a size_t and the list takes an int32_t, so it is capped before the cast. It
    // must be set before the reload, which would otherwise refill by the old count.
    const size_t records = GameRecordBoardItem::Records().size();
    obj.setElementCount(static_cast<int32_t>(std::min<size_t>(records, std::numeric_limits<int32_t>::max())));
    obj.ReloadItmes();
}

#ifdef GLIX_TESTER_TOOLS
void PlayerProfilePanel::TestGameUnlock() {
    NotificationInfo info;
    info.class1 = 13;
    NotificationProxy::Enqueue(info);
}
#endif

void PlayerProfilePanel::ChangeButtonLayoutOrder(int32_t Index) {
    // A pointer to the member lets one test below cover both an index outside 0 to 2 and a button
    // that was never assigned.
    platform::Ref<platform::SceneObject>* button = Index == 0   ? &AccountBtn
                                                   : Index == 1 ? &GameRecordBtn
                                                   : Index == 2 ? &LuckyTimeRecordBtn
                                                                : nullptr;
    if (button && *button) (*button)->transform()->SetAsLastSibling();
}

// ---- the own info block ----

void PlayerProfileInfoPanel::CheckPhoneConfirmBtn() {
    if (!_PhoneConfrimkStateText || !PlayerProxy::IsExist()) return;
    const std::string& status = PlayerProxy::Instance()->GetTelStatus();
    // Starts empty, so a status other than the three handled here clears the label. "unverified"
    // and "verifying" serve as their own translation keys; "verified" gives the phone number
    // instead.
    std::string text;
    if (status == "unverified" || status == "verifying") text = Mgl::I18n::Instance().__(status);
    if (status == "verified") text = PlayerProxy::Instance()->cellPhone();
    _PhoneConfrimkStateText->setText(text);
}

void PlayerProfileInfoPanel::CopyText() {
    platform::Clipboard::setText(ProfilePanelText(_AccountIdentifyText));
    // The prompt needs the window manager; the copying above does not depend on it.
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(Mgl::I18n::Instance().__("copySuccess"));
}

void PlayerProfileInfoPanel::GetPhoneCode() {
    // The two parts are joined with nothing between them: "886" and "912" go out as "886912".
    _OnCellPhoneNumerSend.Invoke(ProfilePanelText(_CellPhoneCountryNumerText) + ProfilePanelText(_CellPhoneNumerText));
}

void PlayerProfileInfoPanel::SendPhoneCode() {
    _OnCellPhoneCodeSend.Invoke(ProfilePanelText(_CellPhoneCodeText));
}

void PlayerProfileInfoPanel::SetLastLoginTime(int64_t timeStamp) {
    _OnLastLoginTimeSet.Invoke(ProfilePanelSeconds(timeStamp));
}

// ---- the other player's block ----

void OtherProfileAccountPanel::GetStatus(const std::string& status) {
    if (!_StatusText) return;
    // The status is looked up with find, since operator[] would add an empty entry for an unknown
    // one. An unknown status clears the label, so the previous player's status does not linger.
    auto it = _Parameter.find(status);
    _StatusText->setText(it == _Parameter.end() ? std::string() : Mgl::I18n::Instance().__(it->second));
}

void OtherProfileAccountPanel::SetLastLoginTime(int64_t timeStamp) {
    _OnLastLoginTimeSet.Invoke(ProfilePanelSeconds(timeStamp));
}

void VipLevelUpEffect::Register() {
    platform::StateMachineBehaviourRegistry::Register<VipLevelUpEffect>(kTypeName);
}

void VipLevelUpEffect::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                                   int layerIndex) {
    (void)layerIndex;
    // Exits from other states are ignored. The null test has to come first, because the animator
    // is used on the next line to reach the control.
    if (!animator || !stateInfo.IsName(kExitState)) return;
    if (auto* control = animator->GetComponent<VipLevelUpControl>()) control->ShowUserValue();
}
