// PlayerProxy: the logged-in player's state on the phone: the account record, the balances, level,
// experience and VIP, the seat, room and sub-bet records, the realtime-database topics, the chat, badge,
// cool-down and tutorial records. It is a scene singleton placed in every scene: each instance loads its
// records from the preference store (under the uid prefix) when it is created and saves them when the app
// is paused and when it is destroyed, so nothing lives in memory between scenes.
//
// Properties change their records in one of four ways: *on change* stores the value and raises the
// property's event only when the value differs from the stored one; *always* stores and raises on every
// call; *quiet* stores when it differs, without an event; *plain* stores on every call, without an event.
// Answers that replace a whole record write its fields directly, without events.
//
// The own-account password lives only in the platform's protected credential store, under the uid
// prefix: the stored account JSON holds it empty.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "events/rewards/StampAlbumTextureData.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/state/AnswerBalances.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "services/social_network/FacebookLoginInfo.h"
#include "social/EmojiOften.h"
#include "social/PhraseInfo.h"
#include "social/mail/FreeSpinPlayInfo.h"
#include "social/profile/MedalItemData.h"
#include "social/profile/PlateImageInfo.h"
#include "social/profile/TitleItemData.h"
#include "store/PresentBoxMainData.h"

class PlayerProxy : public MonoSingleton<PlayerProxy> {
  public:
    // Rooms are the bet tiers of a machine hall, 0 to 5; each has its own sub-bet index.
    static constexpr int32_t RoomCount = 6;

    // ======== records ========

    class Account {
      public:
        std::string Id;       // the player's uid
        int32_t class1 = 0;   // social-network link: 0 not linked, 1 linked
        std::string regType;  // "AA" own account, "AF" came from the social network
        std::string AccountName;
        std::string Name;  // nickname
        std::string Pic;   // avatar (picture id or address)
        int32_t Exp = 0;   // experience within the current level
        int32_t maxExp = 0;
        int32_t Level = 0;
        int32_t nextLevel = 0;
        int32_t VipExp = 0;
        int32_t maxVipExp = 0;
        int32_t Vip = 0;
        int32_t nextVipLevel = 0;
        bool HiddenVIP6 = false;  // the VIP level is hidden on the profile
        int32_t GlobalRank = 0;   // 0: none
        int32_t LocalRank = 0;
        std::string PassWord;  // kept in the credential store only; empty in the stored JSON
        std::string Code;      // captcha token of the own-account form
        std::string CellPhone;
        int64_t premiumEx = 0;  // premium expiry, Unix seconds
        int64_t LastLogin = 0;
        std::string TelStatus;  // "verified" or "unverified"
        std::string Tel;
        std::string Intro;
        std::string Locate;
        std::string State;
        int32_t Credit = 0;
        bool isPaid = false;
        bool FBConnected = false;
        bool LineConnected = false;
        bool AlreadyLogin = false;           // a log-in completed on this device: the boot logs in again at once
        std::vector<int32_t> vipUpgradRule;  // one entry per VIP level
        std::string onlineStatus;
        bool smallPic = false;
        bool isChat = false;
        bool isTrx = false;
        bool holdNotice = false;
        double follow = 0;  // follower count
        bool isPremium = false;
        bool isTodayFirstLogin = false;
        bool isRegCreateLobbyPage = false;
        bool isRegCreateBulletinPage = false;
        std::vector<PlateImageInfo> plateImages;

        static constexpr auto Fields() {
            using A = Account;
            using platform::Field;
            return std::tuple{Field("Id", &A::Id),
                              Field("class1", &A::class1),
                              Field("regType", &A::regType),
                              Field("AccountName", &A::AccountName),
                              Field("Name", &A::Name),
                              Field("Pic", &A::Pic),
                              Field("Exp", &A::Exp),
                              Field("maxExp", &A::maxExp),
                              Field("Level", &A::Level),
                              Field("nextLevel", &A::nextLevel),
                              Field("VipExp", &A::VipExp),
                              Field("maxVipExp", &A::maxVipExp),
                              Field("Vip", &A::Vip),
                              Field("nextVipLevel", &A::nextVipLevel),
                              Field("HiddenVIP6", &A::HiddenVIP6),
                              Field("GlobalRank", &A::GlobalRank),
                              Field("LocalRank", &A::LocalRank),
                              Field("PassWord", &A::PassWord),
                              Field("Code", &A::Code),
                              Field("CellPhone", &A::CellPhone),
                              Field("premiumEx", &A::premiumEx),
                              Field("LastLogin", &A::LastLogin),
                              Field("TelStatus", &A::TelStatus),
                              Field("Tel", &A::Tel),
                              Field("Intro", &A::Intro),
                              Field("Locate", &A::Locate),
                              Field("State", &A::State),
                              Field("Credit", &A::Credit),
                              Field("isPaid", &A::isPaid),
                              Field("FBConnected", &A::FBConnected),
                              Field("LineConnected", &A::LineConnected),
                              Field("AlreadyLogin", &A::AlreadyLogin),
                              Field("vipUpgradRule", &A::vipUpgradRule),
                              Field("onlineStatus", &A::onlineStatus),
                              Field("smallPic", &A::smallPic),
                              Field("isChat", &A::isChat),
                              Field("isTrx", &A::isTrx),
                              Field("holdNotice", &A::holdNotice),
                              Field("follow", &A::follow),
                              Field("isPremium", &A::isPremium),
                              Field("isTodayFirstLogin", &A::isTodayFirstLogin),
                              Field("isRegCreateLobbyPage", &A::isRegCreateLobbyPage),
                              Field("isRegCreateBulletinPage", &A::isRegCreateBulletinPage),
                              Field("plateImages", &A::plateImages)};
        }
    };

    // The balances. All are doubles: the servers send 64-bit amounts, and the diamond balance (`Ticket`,
    // "diamond" on the server) is a balance like the others.
    class Property {
      public:
        double Chip = 0;
        double Gold = 0;
        double Mai = 0;  // pachi-slot medals
        double Ticket = 0;
        double EPoint = 0;
        double Gem = 0;

        static constexpr auto Fields() {
            using P = Property;
            using platform::Field;
            return std::tuple{Field("Chip", &P::Chip),     Field("Gold", &P::Gold),     Field("Mai", &P::Mai),
                              Field("Ticket", &P::Ticket), Field("EPoint", &P::EPoint), Field("Gem", &P::Gem)};
        }
    };

    // What the player typed into the own-account log-in or registration form; never stored.
    class LoginTmpAccount {
      public:
        std::string AccountName;
        std::string PassWord;
        std::string PassWordConfirm;
        std::string Code;  // the typed captcha text
    };

    // The gift fee per VIP level; scene data.
    class VIpGiftFee {
      public:
        std::vector<int32_t> giftFee;
    };

    // The tutorial progress; not stored.
    class NewbieInfo {
      public:
        int32_t rookieCurrentStep = 0;
        bool rookieTriggerJp = false;
        bool rookieTriggerPoke = false;
        bool rookieTriggerHt = false;
    };

    // The machine or fish table the player is at.
    class PlayerMachineInfo {
      public:
        std::string GameId;  // "" when the player is in no game
        int32_t GameType = 0;
        int32_t Room = 0;    // room (bet tier), 0 to 5
        int32_t Number = 0;  // machine number, or table number of a fish table
        int32_t SeatNumber = 0;
        std::string GroupId;
        int32_t Expire = 0;
        std::vector<std::string> paytableUrl;
        std::string TableId;  // "" for slot machines
        double TableRatio = 0;

        static constexpr auto Fields() {
            using M = PlayerMachineInfo;
            using platform::Field;
            return std::tuple{Field("GameId", &M::GameId),
                              Field("GameType", &M::GameType),
                              Field("Room", &M::Room),
                              Field("Number", &M::Number),
                              Field("SeatNumber", &M::SeatNumber),
                              Field("GroupId", &M::GroupId),
                              Field("Expire", &M::Expire),
                              Field("paytableUrl", &M::paytableUrl),
                              Field("TableId", &M::TableId),
                              Field("TableRatio", &M::TableRatio)};
        }
    };

    // A machine the player holds (reserved).
    class HoldMachineInfo {
      public:
        std::string GameId;
        int32_t Room = 0;
        int32_t Number = 0;
        int32_t Expire = 0;

        static constexpr auto Fields() {
            using H = HoldMachineInfo;
            using platform::Field;
            return std::tuple{Field("GameId", &H::GameId), Field("Room", &H::Room), Field("Number", &H::Number),
                              Field("Expire", &H::Expire)};
        }
    };

    class Setting {
      public:
        std::array<int32_t, RoomCount> ChildBetLevel{1, 1, 1, 1, 1, 1};  // sub-bet index per room
        std::array<int32_t, RoomCount> MemoryChildBetLevel{1, 1, 1, 1, 1, 1};
        int32_t isPush = 1;  // push notifications on

        static constexpr auto Fields() {
            using S = Setting;
            using platform::Field;
            return std::tuple{Field("ChildBetLevel", &S::ChildBetLevel),
                              Field("MemoryChildBetLevel", &S::MemoryChildBetLevel), Field("isPush", &S::isPush)};
        }
    };

    class GameSpinEntryData {
      public:
        std::string gameEndPoint;  // base address of the current machine's game server
        bool showFreeSpinBook = false;

        static constexpr auto Fields() {
            return std::tuple{platform::Field("gameEndPoint", &GameSpinEntryData::gameEndPoint),
                              platform::Field("showFreeSpinBook", &GameSpinEntryData::showFreeSpinBook)};
        }
    };

    // The free-spin play of the free-spin box, kept across scenes.
    class FreeSpinKeepInfo {
      public:
        FreeSpinPlayInfo info;
        bool isFreeSpin = false;
        std::string gameId;
        int32_t room = 0;
        std::string bet;
        int32_t remain = 0;
        int32_t total = 10;

        static constexpr auto Fields() {
            using F = FreeSpinKeepInfo;
            using platform::Field;
            return std::tuple{Field("info", &F::info),     Field("isFreeSpin", &F::isFreeSpin),
                              Field("gameId", &F::gameId), Field("room", &F::room),
                              Field("bet", &F::bet),       Field("remain", &F::remain),
                              Field("total", &F::total)};
        }
    };

    // One lobby chat channel per language.
    class LobbyChatChannels {
      public:
        std::string langCode;
        std::string topic;

        static constexpr auto Fields() {
            return std::tuple{platform::Field("langCode", &LobbyChatChannels::langCode),
                              platform::Field("topic", &LobbyChatChannels::topic)};
        }
    };

    // The realtime-database topic paths given at log-in.
    class RealtimeDbTopic {
      public:
        std::string currentChannels;
        std::string chatLobby;
        std::string actionAll;
        std::string actionPlayer;
        std::string actionRoom;
        std::string slotMac;
        std::string slotMacGroupChat;
        std::string fishTable;
        std::string fishTableChat;
        std::vector<LobbyChatChannels> lobbyAllChannels;

        static constexpr auto Fields() {
            using R = RealtimeDbTopic;
            using platform::Field;
            return std::tuple{Field("currentChannels", &R::currentChannels),
                              Field("chatLobby", &R::chatLobby),
                              Field("actionAll", &R::actionAll),
                              Field("actionPlayer", &R::actionPlayer),
                              Field("actionRoom", &R::actionRoom),
                              Field("slotMac", &R::slotMac),
                              Field("slotMacGroupChat", &R::slotMacGroupChat),
                              Field("fishTable", &R::fishTable),
                              Field("fishTableChat", &R::fishTableChat),
                              Field("lobbyAllChannels", &R::lobbyAllChannels)};
        }
    };

    class CahtRoom {
      public:
        std::string nickname;
        int32_t status = 0;
        int64_t lastTimeStamp = 0;  // the last chat-room message seen

        static constexpr auto Fields() {
            return std::tuple{platform::Field("nickname", &CahtRoom::nickname),
                              platform::Field("status", &CahtRoom::status),
                              platform::Field("lastTimeStamp", &CahtRoom::lastTimeStamp)};
        }
    };

    // The player's own chat phrases.
    class ChatPhrase {
      public:
        std::array<std::string, 5> phraseInfo;

        static constexpr auto Fields() { return std::tuple{platform::Field("phraseInfo", &ChatPhrase::phraseInfo)}; }
    };

    // The often-used emojis.
    class ChatEmoji {
      public:
        std::array<EmojiOften, 7> emojiInfo;

        static constexpr auto Fields() { return std::tuple{platform::Field("emojiInfo", &ChatEmoji::emojiInfo)}; }
    };

    // Badge flags, set and read by name by the lobby's badge service.
    class RedDotData {
      public:
        bool gmList = false;
        bool chatList = false;
        bool box = false;
        bool giftMessage = false;
        bool giftLog = false;
        bool achievement = false;
        bool chatRoom = false;
        bool collectBox = false;
        bool interactive = false;
        bool publicationReset = false;
        bool invitedSession = false;
        bool collection = false;
        bool bingo = false;
        bool mission = false;
        bool mall = false;
        bool privilegeMall = false;

        static constexpr auto Fields() {
            using D = RedDotData;
            using platform::Field;
            return std::tuple{Field("gmList", &D::gmList),
                              Field("chatList", &D::chatList),
                              Field("box", &D::box),
                              Field("giftMessage", &D::giftMessage),
                              Field("giftLog", &D::giftLog),
                              Field("achievement", &D::achievement),
                              Field("chatRoom", &D::chatRoom),
                              Field("collectBox", &D::collectBox),
                              Field("interactive", &D::interactive),
                              Field("publicationReset", &D::publicationReset),
                              Field("invitedSession", &D::invitedSession),
                              Field("collection", &D::collection),
                              Field("bingo", &D::bingo),
                              Field("mission", &D::mission),
                              Field("mall", &D::mall),
                              Field("privilegeMall", &D::privilegeMall)};
        }
    };

    class RemindRedPoint {
      public:
        bool MailPoint = false;
        bool ChatRoomPoint = false;
        bool AnnRoomPoint = false;

        static constexpr auto Fields() {
            return std::tuple{platform::Field("MailPoint", &RemindRedPoint::MailPoint),
                              platform::Field("ChatRoomPoint", &RemindRedPoint::ChatRoomPoint),
                              platform::Field("AnnRoomPoint", &RemindRedPoint::AnnRoomPoint)};
        }
    };

    // Seconds left on the collect map and on the Monopoly treasure map.
    class GamePlayInfo {
      public:
        int32_t GetChipSec = 0;
        int32_t GetChipTimes = 0;
        int64_t GetChipTotal = 0;
        int32_t GetMonopolyTreasureSec = 0;

        static constexpr auto Fields() {
            using G = GamePlayInfo;
            using platform::Field;
            return std::tuple{Field("GetChipSec", &G::GetChipSec), Field("GetChipTimes", &G::GetChipTimes),
                              Field("GetChipTotal", &G::GetChipTotal),
                              Field("GetMonopolyTreasureSec", &G::GetMonopolyTreasureSec)};
        }
    };

    // Cool-down end times (Unix seconds) by name; stored as the name-value text "a:100,b:200".
    class CDTimeData {
      public:
        std::map<std::string, int64_t> _CDTimeList;
    };

    // The player's own referral link; stored only when asked (SaveLink).
    class PlayerDynamicLink {
      public:
        std::string recommendLink;

        static constexpr auto Fields() {
            return std::tuple{platform::Field("recommendLink", &PlayerDynamicLink::recommendLink)};
        }
    };

    // The names of the count-down activities.
    class CountDownActivity {
      public:
        std::vector<std::string> activitys;

        static constexpr auto Fields() {
            return std::tuple{platform::Field("activitys", &CountDownActivity::activitys)};
        }
    };

    // ======== state ========

    Account _Account;
    Property _Property;
    LoginTmpAccount _LoginTmpAccount;
    VIpGiftFee _vipGiftFee;
    NewbieInfo _NewbieInfo;
    PlayerMachineInfo _PlayerMachineInfo;
    HoldMachineInfo _HoldMachineInfo;
    Setting _Setting;
    GameSpinEntryData _GameSpinEntryData;
    FreeSpinKeepInfo _freeSpinKeepInfo;
    RealtimeDbTopic _RealtimeDbTopic;
    CahtRoom _CahtRoom;
    ChatPhrase _chatPhrase;
    ChatEmoji _chatEmoji;
    RedDotData _redDotData;
    RemindRedPoint _RemindRedPoint;
    GamePlayInfo _GamePlayInfo;
    CountDownActivity _CountDownActivity;
    CDTimeData _CDTimeData;
    PlayerDynamicLink _PlayerDynamicLink;

    // Collections rebuilt from the profile answer; not stored.
    std::vector<::TitleItemData> TitleItemData;
    std::vector<::MedalItemData> MedalItemData;
    ::PresentBoxMainData PresentBoxMainData;
    std::vector<::StampAlbumTextureData> StampAlbumTextureDatas;
    platform::Json TrxCondition;  // the transfer condition; null until given

    // ======== events (listeners bound in scene data) ========

    DoubleEvent _OnChip, _OnGold, _OnMai, _OnEPoint, _OnGemEvent, _OnFollowEvent;
    DoubleEvent _OnTicket;
    StringEvent _OnId, _OnRegType, _OnName, _OnAccountName, _OnPlayerPicture, _OnPlayerLocate, _OnChatRoomNickName;
    IntEvent _OnClass1, _OnExp, _OnCredit, _OnMaxExp, _OnLevel, _OnNextLevel, _OnVip, _OnNextVipLevel, _OnVipExp,
        _OnMaxVipExp, _OnBetLevel, _OnChildBetLevel, _OnGlobalRank, _OnLocalRank, _OnChipSec, _OnChipTimes,
        _OnMonopolyTreasureSecEvent, _PlayerMachineNumber, _OnIsPush, _OnChatRoomStatus;
    LongEvent _OnChatRoomTimeStamp, _OnPremiumExpire, _OnChipTotal;
    BoolEvent _OnPremium, _OnOppsitePremium, _OnHiddenVIP6;
    DictionaryEvent _OnBlindBoxEvent;
    ObjectDoubleMoveEvent _FirstTimeConnectFB;  // the position of _ConnectFBPos and the chips gained
    platform::Ref<platform::Transform> _ConnectFBPos;

    // ======== account properties ========

    const std::string& Id() const { return _Account.Id; }
    void Id(const std::string& value);  // on change; the event only for a non-empty uid
    int32_t class1() const { return _Account.class1; }
    void class1(int32_t value);
    const std::string& RegType() const { return _Account.regType; }
    void RegType(const std::string& value);
    const std::string& Name() const { return _Account.Name; }
    void Name(const std::string& value);
    const std::string& AccountName() const { return _Account.AccountName; }
    void AccountName(const std::string& value);
    const std::string& Pic() const { return _Account.Pic; }
    void Pic(const std::string& value);  // always
    const std::string& Locate() const { return _Account.Locate; }
    void Locate(const std::string& value);  // always
    int32_t Exp() const { return _Account.Exp; }
    void Exp(int32_t value);
    int32_t maxExp() const { return _Account.maxExp; }
    void maxExp(int32_t value);
    int32_t Level() const { return _Account.Level; }
    void Level(int32_t value);
    int32_t nextLevel() const { return _Account.nextLevel; }
    void nextLevel(int32_t value);
    int32_t Vip() const { return _Account.Vip; }
    void Vip(int32_t value);
    int32_t nextVipLevel() const { return _Account.nextVipLevel; }
    void nextVipLevel(int32_t value);
    int32_t VipExp() const { return _Account.VipExp; }
    void VipExp(int32_t value);
    int32_t maxVipExp() const { return _Account.maxVipExp; }
    void maxVipExp(int32_t value);
    bool HiddenVIP6() const { return _Account.HiddenVIP6; }
    void HiddenVIP6(bool value);
    int32_t Credit() const { return _Account.Credit; }
    void Credit(int32_t value);
    int32_t GlobalRank() const { return _Account.GlobalRank; }
    void GlobalRank(int32_t value);
    int32_t LocalRank() const { return _Account.LocalRank; }
    void LocalRank(int32_t value);
    double Follow() const { return _Account.follow; }
    void Follow(double value);
    bool Premium() const { return _Account.isPremium; }
    void Premium(bool value);  // on change: _OnPremium, then _OnOppsitePremium with the negation
    int64_t PremiumExpire() const { return _Account.premiumEx; }
    void PremiumExpire(int64_t value);  // always; then the premium service re-checks its state

    // quiet
    const std::string& Intro() const { return _Account.Intro; }
    void Intro(const std::string& value);
    bool SmallPic() const { return _Account.smallPic; }
    void SmallPic(bool value);
    bool IsChat() const { return _Account.isChat; }
    void IsChat(bool value);
    bool IsTrx() const { return _Account.isTrx; }
    void IsTrx(bool value);
    bool HoldNotice() const { return _Account.holdNotice; }
    void HoldNotice(bool value);
    const std::string& passWord() const { return _Account.PassWord; }
    void passWord(const std::string& value);
    const std::string& cellPhone() const { return _Account.CellPhone; }
    void cellPhone(const std::string& value);
    int64_t LastLogin() const { return _Account.LastLogin; }
    void LastLogin(int64_t value);
    const std::string& Code() const { return _Account.Code; }
    void Code(const std::string& value);
    bool IsTodayFirstLogin() const { return _Account.isTodayFirstLogin; }
    void IsTodayFirstLogin(bool value);
    bool IsRegCreateBulletinPage() const { return _Account.isRegCreateBulletinPage; }
    void IsRegCreateBulletinPage(bool value);
    bool IsRegCreateLobbyPage() const { return _Account.isRegCreateLobbyPage; }
    void IsRegCreateLobbyPage(bool value);
    bool getIsFacebookConnected() const { return _Account.FBConnected; }
    void getIsFacebookConnected(bool value);
    bool GetIsLineConnected() const { return _Account.LineConnected; }
    void GetIsLineConnected(bool value);
    const std::string& GetTelStatus() const { return _Account.TelStatus; }
    void GetTelStatus(const std::string& value);
    const std::string& GetTel() const { return _Account.Tel; }
    void GetTel(const std::string& value);

    // plain
    bool AlreadyLogin() const { return _Account.AlreadyLogin; }
    void AlreadyLogin(bool value) { _Account.AlreadyLogin = value; }
    const std::string& onlineStatus() const { return _Account.onlineStatus; }
    void onlineStatus(const std::string& value) { _Account.onlineStatus = value; }
    bool isPaid() const { return _Account.isPaid; }
    void isPaid(bool value) { _Account.isPaid = value; }
    const std::vector<int32_t>& VipUpgradRule() const { return _Account.vipUpgradRule; }
    void VipUpgradRule(std::vector<int32_t> value) { _Account.vipUpgradRule = std::move(value); }
    const std::vector<PlateImageInfo>& PlateImage() const { return _Account.plateImages; }
    void PlateImage(std::vector<PlateImageInfo> value) { _Account.plateImages = std::move(value); }
    const std::string& LoginTmpAccountName() const { return _LoginTmpAccount.AccountName; }
    void LoginTmpAccountName(const std::string& value) { _LoginTmpAccount.AccountName = value; }
    const std::string& LoginTmpPassWord() const { return _LoginTmpAccount.PassWord; }
    void LoginTmpPassWord(const std::string& value) { _LoginTmpAccount.PassWord = value; }
    const std::string& LoginTmpPassWordConfirm() const { return _LoginTmpAccount.PassWordConfirm; }
    void LoginTmpPassWordConfirm(const std::string& value) { _LoginTmpAccount.PassWordConfirm = value; }
    const std::string& LoginTmpCode() const { return _LoginTmpAccount.Code; }
    void LoginTmpCode(const std::string& value) { _LoginTmpAccount.Code = value; }
    const std::vector<int32_t>& VipGiftFee() const { return _vipGiftFee.giftFee; }
    void VipGiftFee(std::vector<int32_t> value) { _vipGiftFee.giftFee = std::move(value); }

    // ======== balances ========
    // Each setter takes a balance a player can hold: finite, not negative and at most 2^53 (a double
    // counts whole units up to there). Any other value is refused with a log line; the balance keeps what
    // it held and no change event follows.

    double Chip() const { return _Property.Chip; }
    void Chip(double value);
    double Gold() const { return _Property.Gold; }
    void Gold(double value);
    double Mai() const { return _Property.Mai; }
    void Mai(double value);
    double EPoint() const { return _Property.EPoint; }
    void EPoint(double value);
    double Gem() const { return _Property.Gem; }
    void Gem(double value);
    double Ticket() const { return _Property.Ticket; }  // the diamonds
    void Ticket(double value);
    double FreeSpin() const { return Ticket(); }
    void FreeSpin(double value) { Ticket(value); }

    // The spendable credit: gold plus chip. Slot machines compare the bet with it before a spin.
    double PlayerScoreCredit() const {
        return AnswerValue::Sum(_Property.Gold, _Property.Chip).value_or(_Property.Gold);
    }
    // The gift fee at the player's VIP level; 0 when the level lies outside the scene's table.
    int32_t CurGiftFee() const;
    // The VIP upgrade rule at that level; 0 when the level lies outside the rule table.
    int32_t GetVipUpgradeRule(int32_t level) const;

    // Each adds the signed delta through the property's setter, so the change event follows its rule. A
    // sum that does not fit (beyond 2^53, not finite) or would leave the balance negative is refused with a
    // log line, and the balance keeps what it held.
    void AddChip(double delta);
    void AddGold(double delta);

    // ---- gold held back ----
    // Gold that the server has paid and the shown balance does not hold yet: a bonus won by a spin is
    // paid with that spin, and the title holds its amount back from the spin's balance until the bonus
    // has been played. Kept per game for the run only (not stored): a balance taken whole from the
    // server, as the log-in's profile, already holds it, so the record is emptied then.
    static void HoldBackGold(const std::string& gameId, double amount);
    // What is held back for the game, now released: the caller adds it to the balance. 0 when nothing is.
    static double ReleaseHeldBackGold(const std::string& gameId);
    static double HeldBackGold(const std::string& gameId);
    void AddEPoint(double delta);
    void AddGem(double delta);
    void AddTicket(double delta);
    // The same for the counts; a sum beyond 32 bits keeps the count.
    void AddLevel(int32_t delta);
    void AddExp(int32_t delta);
    void AddVip(int32_t delta);
    void AddVipStatus(int32_t delta);

    // The debit of a spin (delta is the negative bet): chip first, the rest from gold. A delta of 0 or
    // more changes nothing. No check that gold covers the rest: callers check PlayerScoreCredit first.
    void SubtractPlayerCredit(double delta);
    // Writes the balance keys present in a decoded answer object ("gold", "chip", "diamond", "ePoint",
    // "gem", "isPremium", "premiumEx") through their setters.
    void SetPlayerAssets(const platform::Json& answer);
    // Writes the balances held in `balances`; an empty one keeps the player's.
    void SetPlayerAssets(const AnswerBalances& balances);
    // Takes the amounts of the balance keys present off the balances.
    void MinusPlayerAssets(const platform::Json& answer);

    // ======== seat, room and sub-bet ========

    PlayerMachineInfo& GetPlayerMachineInfo() { return _PlayerMachineInfo; }
    HoldMachineInfo& GetHoldMachineInfo() { return _HoldMachineInfo; }
    int32_t GetGameType() const { return _PlayerMachineInfo.GameType; }
    void GetGameType(int32_t value) { _PlayerMachineInfo.GameType = value; }
    int32_t BetLevel() const { return _PlayerMachineInfo.Room; }
    void BetLevel(int32_t value);
    int32_t Room() const { return BetLevel(); }
    void Room(int32_t value) { BetLevel(value); }
    // The sub-bet index of the current room (0 and no change while the room is outside 0 to 5).
    int32_t ChildBetLevel() const;
    void ChildBetLevel(int32_t value);
    int32_t MemoryChildBetLevel() const;
    void MemoryChildBetLevel(int32_t value);
    int32_t isPush() const { return _Setting.isPush; }
    void isPush(int32_t value);
    // The pay table's bet at the current room and sub-bet; 0 without a pay table or outside its table.
    double CurrentBet() const;

    // The answer's "playingSlotMac" (else "playingFishGame") object; null means the player is in no game.
    void SetPlayerSlotData(const platform::Json& data);
    // The answer's "holdInfo" object; null changes nothing.
    void SetPlayerHoldData(const platform::Json& data);
    void ClearHoldMachine();

    const std::string& GameEndPoint() const { return _GameSpinEntryData.gameEndPoint; }
    void GameEndPoint(const std::string& value) { _GameSpinEntryData.gameEndPoint = value; }
    bool ShowFreeSpinBook() const { return _GameSpinEntryData.showFreeSpinBook; }
    void ShowFreeSpinBook(bool value) { _GameSpinEntryData.showFreeSpinBook = value; }

    // ======== free-spin play ========

    FreeSpinKeepInfo& _FreeSpinKeepInfo() { return _freeSpinKeepInfo; }
    void _FreeSpinKeepInfo(FreeSpinKeepInfo value) { _freeSpinKeepInfo = std::move(value); }
    void SetPlayerFreeSpinData(const FreeSpinPlayInfo& info);
    bool CheckUseFreeSpinInPref() const { return _freeSpinKeepInfo.isFreeSpin; }

    // ======== topics and chat ========

    const std::string& ActionAll() const { return _RealtimeDbTopic.actionAll; }
    void ActionAll(const std::string& value);
    const std::string& ActionPlayer() const { return _RealtimeDbTopic.actionPlayer; }
    void ActionPlayer(const std::string& value);
    const std::string& ActionRoom() const { return _RealtimeDbTopic.actionRoom; }
    void ActionRoom(const std::string& value);
    const std::string& ChatLobby() const { return _RealtimeDbTopic.chatLobby; }
    void ChatLobby(const std::string& value);
    const std::string& CurrentChannels() const { return _RealtimeDbTopic.currentChannels; }
    void CurrentChannels(const std::string& value);
    const std::string& SlotMac() const { return _RealtimeDbTopic.slotMac; }
    void SlotMac(const std::string& value);
    const std::string& SlotMacGroupChat() const { return _RealtimeDbTopic.slotMacGroupChat; }
    void SlotMacGroupChat(const std::string& value);
    const std::string& FishTable() const { return _RealtimeDbTopic.fishTable; }
    void FishTable(const std::string& value);
    const std::string& FishTableChat() const { return _RealtimeDbTopic.fishTableChat; }
    void FishTableChat(const std::string& value);
    const std::vector<LobbyChatChannels>& LobbyAllChannels() const { return _RealtimeDbTopic.lobbyAllChannels; }
    void LobbyAllChannels(std::vector<LobbyChatChannels> value) {
        _RealtimeDbTopic.lobbyAllChannels = std::move(value);
    }

    const std::string& ChatRoomNickname() const { return _CahtRoom.nickname; }
    void ChatRoomNickname(const std::string& value);  // on change; the event only for a non-empty name
    int32_t ChatRoomStatus() const { return _CahtRoom.status; }
    void ChatRoomStatus(int32_t value);
    int64_t ChatRoomLastTimeStamp() const { return _CahtRoom.lastTimeStamp; }
    void ChatRoomLastTimeStamp(int64_t value);

    ChatPhrase& PlayerPhrase() { return _chatPhrase; }
    // Writes the message into the phrase at its index; an index outside the five phrases changes nothing.
    void PhraseInfo(const ::PhraseInfo& value);
    ChatEmoji& ChatOftenEmoji() { return _chatEmoji; }
    void SetOftenEmoji(ChatEmoji value) { _chatEmoji = std::move(value); }
    RedDotData& PlayerRedDotData() { return _redDotData; }
    void PlayerRedDotData(RedDotData value) { _redDotData = std::move(value); }

    // ======== other records ========

    CountDownActivity& Activity() { return _CountDownActivity; }
    void Activity(CountDownActivity value) { _CountDownActivity = std::move(value); }
    const std::string& RecommendLink() const { return _PlayerDynamicLink.recommendLink; }
    void RecommendLink(const std::string& value) { _PlayerDynamicLink.recommendLink = value; }
    void LoadLink();
    void SaveLink();

    NewbieInfo& GetNewbieInfo() { return _NewbieInfo; }
    int32_t RookieStep() const { return _NewbieInfo.rookieCurrentStep; }
    void RookieStep(int32_t value) { _NewbieInfo.rookieCurrentStep = value; }
    bool RookieJP() const { return _NewbieInfo.rookieTriggerJp; }
    void RookieJP(bool value) { _NewbieInfo.rookieTriggerJp = value; }
    bool RookiePoke() const { return _NewbieInfo.rookieTriggerPoke; }
    void RookiePoke(bool value) { _NewbieInfo.rookieTriggerPoke = value; }
    bool RookieHT() const { return _NewbieInfo.rookieTriggerHt; }
    void RookieHT(bool value) { _NewbieInfo.rookieTriggerHt = value; }

    // ======== storage, reset and re-announce ========

    // Fresh records, then every stored record over them, the password from the credential store and
    // the cool-down list.
    void _LoadData();
    // Every stored record, each with its own flush; the password to the credential store.
    void _SaveData();
    void SaveDataImmediate() { _SaveData(); }
    // Fresh records in memory; raises nothing, saves nothing.
    void ResetPlayerData();
    // Fresh records (sub-bets of every room 0), saved, and the stored password removed.
    void ClearCache();
    // Raises the state's events again, for the scene's listeners.
    void _UpdatePlayerData();
    // Bound in scene data: load, re-announce, apply the sound switches.
    void Initialize();

    void SetAccount() { _OnAccountName.Invoke(_Account.AccountName); }
    void TestAleadyLogin() { AlreadyLogin(true); }
    void ResetTmpLoginData() { _LoginTmpAccount = LoginTmpAccount{}; }
    void FBLogOut();
    void GoogleLogOut() {}

    // ======== profile answers (defined beside the profile request) ========

    void SetPlayerData(const platform::Json& data);
    void SetMedalInfo(const platform::Json& answer);
    void SetTitleInfo(const platform::Json& answer);
    void SetPresentInfo(const platform::Json& answer);
    void SetStampInfo(const platform::Json& answer);
    void SetBlindBox(const platform::Json& answer);
    void SetPlayerRookieData(const platform::Json& status);
    static std::string NewbieCurrentStep(int32_t stage);
    static int32_t NewbieCurrentStatus(const std::string& code);
    void UpdatePremiumData(const platform::Json& answer);
    void UpdatePlayerAsset();
    void UpdatePlayerPremiumStatus();
    void FBLoginAchi(const FacebookLoginInfo& info);
    void FBLoginInfo(const FacebookLoginInfo& info);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void SaveAccount();
    void LoadAccount();
    static std::map<std::string, double>& HeldBackGoldRecord();
};
