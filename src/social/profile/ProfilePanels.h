// The profile page's panel parts: its download gate (MyInformationDownloadCtrl), the account tab
// (ProfileAccount: balances, level, VIP, followers, account links, phone, titles, medals, presents,
// stamps and plates of the own player), the tab switcher (PlayerProfilePanel), the own info block
// (PlayerProfileInfoPanel), the other player's block (OtherProfileAccountPanel) and the VIP level-up
// animation's hook (VipLevelUpEffect).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "content/SystemDownloadCtrl.h"
#include "events/rewards/StampAlbumTextureDataEvents.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/profile/ProfileRecordEvents.h"
#include "store/PresentBoxElementData.h"

class DynamicScrollContent;
namespace platform {
class SceneObject;
class Text;
}  // namespace platform

class ProfileAccount : public platform::Component {
  public:
    static constexpr size_t kPlateSlots = 4;

    platform::Ref<platform::Text> ButtonText;
    platform::Ref<platform::SceneObject> _FBConnectButton;  // the social-network connect button
    Event<> OpenAccount, CloseAccount;
    DoubleEvent _PlayerKelvo, _PlayerChip;
    DoubleEvent _PlayerTicket;  // diamonds: a double, as every balance
    DoubleEvent _PlayerEPoint;
    StringEvent _PlayerName, _PlayerIntro;
    IntEvent _PlayerLv, _PlayerCredit, _PlayerLvRequest, _PlayerLvExp;
    StringEvent _PlayerUID, _PlayerHeaderPic, _PlayerLocate;
    BoolEvent _PlayerFBAccount, _PlayerFBConnected, _PlayerLineConnected;
    StringEvent _PlayerTelBinding, _PlayerTel;
    LongEvent _PlayerLastLogin;
    DoubleEvent _OnFollowEvent;
    IntEvent _PlayerVipStatus, _PlayerVip;
    BoolEvent _PlayerHiddenVIP6;
    IntEvent _PlayerVipRequest, _PlayerNextVip, _PlayerVipRemain;
    TitleItemDatasEvent _OnTitleItemDatasEvent;
    MedalItemDatasEvent _OnMedalItemDatasEvent;
    PresentBoxMainDataEvent _OnPresentBoxMainDataEvent;
    StampAlbumTextureDatasEvent _OnStampAlbumTextureDatasEvent;
    std::array<PlateImageInfoEvent, kPlateSlots> _OnPlateImageInfoEvent;
    Event<> _OnShowed;

    void OpenProfileAccount();
    void CloseProfileAccount();
    void ShowPlayerProperty();
    void ShowPlayerVip();
    void ShowFBConnectBtn(int32_t class1);
    // The recycled list `obj` holds as many rows as the player has game records, filled afresh.
    void SetItemCount(DynamicScrollContent& obj);
    // The VIP level the profile shows: one below the real one while the top level is hidden.
    static int32_t ShownVip(int32_t vip, bool hidden) { return hidden ? vip - 1 : vip; }
};

class MyInformationDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<ProfileAccount> _systamProxy;

  protected:
    void Initialize() override;
};

class PlayerProfilePanel : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> LuckyTimeRecordBtn, GameRecordBtn, AccountBtn;
    Event<> OpenProfile, CloseProfile;

    void OpenPanel() { OpenProfile.Invoke(); }
    void ClosePanel() { CloseProfile.Invoke(); }
    // 0 brings the account tab's button to the front of its siblings, 1 the game record's, 2 the
    // lucky-time record's; other values change nothing.
    void ChangeButtonLayoutOrder(int32_t Index);
    void CheckUnlockLv(int32_t) {}
    void TestLuckyTimeUnlock() {}
#ifdef GLIX_TESTER_TOOLS
    // Queues the game-unlock top notice (kind 13), with no picture.
    void TestGameUnlock();
#endif
};

class PlayerProfileInfoPanel : public platform::Component {
  public:
    platform::Ref<platform::Text> _PhoneConfrimkStateText, _AccountIdentifyText;
    platform::Ref<platform::Text> _CellPhoneCountryNumerText, _CellPhoneNumerText, _CellPhoneCodeText;
    StringEvent _OnCellPhoneNumerSend, _OnCellPhoneCodeSend;
    IntEvent _OnLastLoginTimeSet;

    void CheckPhoneConfirmBtn();
    void CopyText();
    void GetPhoneCode();
    void SendPhoneCode();
    void SetLastLoginTime(int64_t timeStamp);
};

class OtherProfileAccountPanel : public platform::Component {
  public:
    std::map<std::string, std::string> _Parameter;  // status -> text key
    platform::Ref<platform::Text> _StatusText, _LastLoginTimeText;
    IntEvent _OnLastLoginTimeSet;

    void GetStatus(const std::string& status);
    void SetLastLoginTime(int64_t timeStamp);
};

// On the VIP level-up animation: leaving its state "VIP_LevelUp_Exit" asks the animated object's
// VipLevelUpControl to show the player's values. Registered as "VipLevelUpEffect".
class VipLevelUpEffect : public platform::StateMachineBehaviour {
  public:
    static constexpr const char* kTypeName = "VipLevelUpEffect";
    static constexpr const char* kExitState = "VIP_LevelUp_Exit";
    static void Register();
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
