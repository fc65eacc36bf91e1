// OtherProfileInfoRequest: another player's profile. GetOtherUserData(uid) loads it ("/api/player/info")
// and raises one scene event per shown value, then opens the panel; the panel's buttons follow or
// unfollow, block or unblock, ask for a present, hand the player to the present store or a private chat,
// and join the player's game. Every action addresses the player of the last loaded profile; one request
// at a time. Nothing happens for the own uid.
//
// The answer's lists ("titleList", "medalList", "presentList", "textureList", "plateImages") and the
// whereabouts ("playingSlotMac", "playingFishMac") stand beside its "data" object. Join texts are built
// here only from a whereabouts record the answer filled; where the record holds no game, no join text is
// made.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "events/rewards/StampAlbumTextureDataEvents.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/profile/ProfileRecordEvents.h"
#include "social/profile/ProfileRequestGate.h"
#include "store/PresentBoxElementData.h"
#include "store/PresentStorePlayerData.h"

class RpcRequester;
namespace platform {
class Text;
}  // namespace platform

class OtherProfileInfoRequest : public MonoSingleton<OtherProfileInfoRequest> {
  public:
    static constexpr const char* kInfoPath = "/api/player/info";
    static constexpr const char* kFriendPath = "/api/friend";
    static constexpr const char* kBlacklistPath = "/api/blacklist";
    static constexpr const char* kPresentAskPath = "/api/present/ask";
    static constexpr size_t kPlateSlots = 4;

    // ---- the shown player ----
    std::string _OtherPlayerUId, _OtherPlayerTelStatus, _OtherPlayerName;
    platform::Ref<RpcRequester> _RpcRequester;

    // ---- scene events ----
    Event<> _OpenPanel, _ClosePanel;
    StringEvent _OnOtherNickName, _OnOtherAvatar, _OnOtherIntro, _OnOtherLocate, _OnOtherUID;
    BoolEvent _OnFBConnect, _OnOtherFBAccount, _OnLineConnect;
    IntEvent _OnOtherLevel, _OnOtherCredit, _OnOtherLevelExp, _OnOtherLevelNextExp;
    StringEvent _OnOtherTelStatus;
    IntEvent _OnOtherVip, _OnOtherVipExp;
    LongEvent _OnOtherLastLogin;
    BoolEvent _OnOtherIsFriend;
    Event<> _OnUpLoadFriendList;
    BoolEvent _OnOtherIsBlocked;
    StringEvent _OnOtherStatus;  // never raised
    StringEvent _OnPrivateChatEvent, _OnOtherAchievementEvent;
    PresentStorePlayerDataEvent _OnOtherGiftEvent;
    StringEvent _OnAddBlackList, _OnRemoveBlackList;
    BoolEvent _OnShowPrivateChatEvent;
    DoubleEvent _OnFollowEvent;
    ProfileStatusDataEvent _OnPlayerState;
    StringEvent _OnJoinGameEvent, _OnJoinFishGameEvent;
    Event<> _OnPresentAskEvent, _OnCheckPresentAskEvent;
    BoolEvent _OnPresentButtonStatusEvent, _OnTogetherButtonStatusEvent, _OnIsPremium;
    TitleItemDatasEvent _OnTitleItemDatasEvent;
    MedalItemDatasEvent _OnMedalItemDatasEvent;
    PresentBoxMainDataEvent _OnPresentBoxElementDatasEvent;
    StampAlbumTextureDatasEvent _OnStampAlbumTextureDatasEvent;
    std::array<PlateImageInfoEvent, kPlateSlots> _OnPlateImageInfoEvent;

    // ---- the shown player's lists and state ----
    std::vector<TitleItemData> _titleItemDatas;
    std::vector<MedalItemData> _medalItemData;
    PresentBoxMainData _presentBoxElementDatas;
    std::vector<StampAlbumTextureData> _stampAlbumTextureDatas;
    bool _isTrx = false;
    bool _isChat = false;
    ProfileStatusData _profileStatusData;

    bool PresentAskCD() const { return _presentAskCD; }
    void PresentAskCD(bool value) { _presentAskCD = value; }
    std::string Location() const;
    bool IsRequesting() const { return _gate.busy(); }

    // ---- operations ----
    void GetOtherUserData(const std::string& uid);
    void ClosePanel() { _ClosePanel.Invoke(); }
    // Copies the label's text (the other's id) to the clipboard and prompts "copySuccess".
    void CopyText(const platform::Text* text);
    void FriendAdd();
    void FriendRemove();
    void BlacklistAdd() { BlacklistAdd(_OtherPlayerUId); }
    void BlacklistAdd(const std::string& uid);
    void BlacklistRemove();
    void ClickPresentAsk();
    void PresentAskCDMsg(int32_t sec);
    void ClickGift() { ClickGift(_OtherPlayerUId, _OtherPlayerName); }
    void ClickGift(const std::string& id, const std::string& nickName);
    void PrivateChat() { _OnPrivateChatEvent.Invoke(_OtherPlayerUId); }
    void ClickAchievement() { _OnOtherAchievementEvent.Invoke(_OtherPlayerUId); }
    bool CheckPlayerQualifications();
    void OnJoinGame();
    void CheckCommunity();
    std::string CheckPhoneConfirmBtn() const;

    // ---- answers ----
    // Shows a profile answer; false (nothing shown) without "data".
    bool ReadProfileAnswer(const platform::Json& answer);
    // The whereabouts of a profile answer.
    static ProfileStatusData ReadProfileStatus(const platform::Json& answer);
    // The join text of a whereabouts record: "number/game/room/group" at a slot machine, "game_room_table_seat"
    // at a fish table; "" while the record holds no game (lobby, offline, or no seat the answer named).
    static std::string JoinText(const ProfileStatusData& status);

  private:
    void Act(const char* path, const platform::Json& body, const char* actionType,
             std::function<void(OtherProfileInfoRequest&, const platform::Json&)> ok,
             std::function<void(const ErrorInfo&)> fail);
    static void Interacted(const char* actionType);

    bool _presentAskCD = false;
    ProfileRequestGate _gate;
};
