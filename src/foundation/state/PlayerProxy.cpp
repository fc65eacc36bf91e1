/*
 * Keeps the player's records in memory and moves them between setters, server answers and the
 * preference store. Awake fills the records from the store without raising events; Initialize
 * loads them again and then announces them to the scene's listeners. Setters compare, store and
 * notify through two small helpers, and balances pass a range check first. Server answers for
 * balances go through those setters, while seat and hold answers write their records directly and
 * save them at once. Other changes wait in memory until _SaveData runs on pause, on destruction or
 * on request. The password takes its own route through the credential store, so account loading
 * and saving have separate methods.
 */
#include "foundation/state/PlayerProxy.h"

#include <cmath>
#include <exception>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/SharedInformationProxy.h"
#include "platform/store/Credentials.h"
#include "platform/text/Format.h"
#include "services/social_network/FacebookProxy.h"
#include "slot/core/PayTable.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "store/PremiumProxy.h"

namespace {

// The entry of the own-account password in the credential store, under the uid prefix.
constexpr const char* kPasswordEntry = "AccountPassWord";

// V is deduced from both the field and the value, so the two must have exactly the same type.
template <class V, class E>
void SetOnChange(V& field, const V& value, E& event) {
    if (field == value) return;
    // The field is written before the event is raised, so a listener that reads the property back
    // sees the new value.
    field = value;
    event.Invoke(value);
}

// The counterpart of SetOnChange for properties without an event: nobody is told, so a reader has
// to ask the getter again.
template <class V>
void SetQuiet(V& field, const V& value) {
    if (field != value) field = value;
}

// A balance the player can hold: finite, not negative, and within the whole units a double counts.
bool BalanceFits(double value, const char* name) {
    // Zero and kLargestWhole itself both pass. The finite test turns away NaN and the infinities,
    // so neither can reach a stored balance.
    if (std::isfinite(value) && value >= 0 && value <= AnswerValue::kLargestWhole) return true;
    Debug::LogError(platform::Format("PlayerProxy: the {0} balance cannot be {1}; it keeps what it held", name, value));
    return false;
}

// Checks only that the sum can be represented, not its sign. SubtractPlayerCredit relies on this:
// it needs the negative remainder to know how much gold has to cover. Callers that store the
// result directly leave the sign to the setter's BalanceFits.
std::optional<double> BalanceSum(double held, double delta, const char* name) {
    std::optional<double> next = AnswerValue::Sum(held, delta);
    if (!next) Debug::LogError(platform::Format("PlayerProxy: {0} + {1} does not fit the {2} balance; it keeps {0}",
                                                held, delta, name));
    return next;
}

// The 32-bit counterpart of BalanceSum. A held 2147483647 with a delta of 1 gives an empty result
// and a log line instead of wrapping round to a negative count.
std::optional<int32_t> CountSum(int32_t held, int32_t delta, const char* name) {
    std::optional<int32_t> next = AnswerValue::Sum(held, delta);
    if (!next) Debug::LogError(platform::Format("PlayerProxy: {0} + {1} does not fit the {2}; it keeps {0}", held,
                                                delta, name));
    return next;
}

// Guards the per-room arrays in Setting, which have RoomCount entries: 0 and 5 pass, -1 and 6 do
// not. The check is needed at each access because the room can come from a server answer or the
// stored record, and neither path limits it.
bool InRoomRange(int32_t room) {
    return room >= 0 && room < PlayerProxy::RoomCount;
}

}  // namespace

// ======== life cycle ========

void PlayerProxy::Awake() {
    // The base class sets up the singleton before the records are loaded. Loading raises no
    // property events; listeners hear the loaded values when Initialize or _UpdatePlayerData runs.
    MonoSingleton::Awake();
    _LoadData();
}

// Saves while the instance is still registered, then lets the base class finish. The next scene's
// instance starts from what is written here.
void PlayerProxy::OnDestroy() {
    _SaveData();
    MonoSingleton::OnDestroy();
}

void PlayerProxy::OnApplicationPause(bool paused) {
    // The system may end a paused app without destroying its objects, so this can be the last
    // chance to save. Resuming writes nothing.
    if (paused) _SaveData();
}

// ======== account properties ========

void PlayerProxy::Id(const std::string& value) {
    // An emptied uid is stored but not announced. Going from "A" to "" and back to "A" therefore
    // raises the event once, on the return.
    if (_Account.Id == value) return;
    _Account.Id = value;
    if (!value.empty()) _OnId.Invoke(value);
}

void PlayerProxy::class1(int32_t value) {
    SetOnChange(_Account.class1, value, _OnClass1);
}
void PlayerProxy::RegType(const std::string& value) {
    SetOnChange(_Account.regType, value, _OnRegType);
}
void PlayerProxy::Name(const std::string& value) {
    SetOnChange(_Account.Name, value, _OnName);
}
void PlayerProxy::AccountName(const std::string& value) {
    SetOnChange(_Account.AccountName, value, _OnAccountName);
}

// There is no comparison here: setting the same picture again raises the event again, so a
// listener can be made to refresh an unchanged value.
void PlayerProxy::Pic(const std::string& value) {
    _Account.Pic = value;
    _OnPlayerPicture.Invoke(value);
}

void PlayerProxy::Locate(const std::string& value) {
    _Account.Locate = value;
    _OnPlayerLocate.Invoke(value);
}

void PlayerProxy::Exp(int32_t value) {
    SetOnChange(_Account.Exp, value, _OnExp);
}
void PlayerProxy::maxExp(int32_t value) {
    SetOnChange(_Account.maxExp, value, _OnMaxExp);
}
void PlayerProxy::Level(int32_t value) {
    SetOnChange(_Account.Level, value, _OnLevel);
}
void PlayerProxy::nextLevel(int32_t value) {
    SetOnChange(_Account.nextLevel, value, _OnNextLevel);
}
void PlayerProxy::Vip(int32_t value) {
    SetOnChange(_Account.Vip, value, _OnVip);
}
void PlayerProxy::nextVipLevel(int32_t value) {
    SetOnChange(_Account.nextVipLevel, value, _OnNextVipLevel);
}
void PlayerProxy::VipExp(int32_t value) {
    SetOnChange(_Account.VipExp, value, _OnVipExp);
}
void PlayerProxy::maxVipExp(int32_t value) {
    SetOnChange(_Account.maxVipExp, value, _OnMaxVipExp);
}
void PlayerProxy::HiddenVIP6(bool value) {
    SetOnChange(_Account.HiddenVIP6, value, _OnHiddenVIP6);
}
void PlayerProxy::Credit(int32_t value) {
    SetOnChange(_Account.Credit, value, _OnCredit);
}
void PlayerProxy::GlobalRank(int32_t value) {
    SetOnChange(_Account.GlobalRank, value, _OnGlobalRank);
}
void PlayerProxy::LocalRank(int32_t value) {
    SetOnChange(_Account.LocalRank, value, _OnLocalRank);
}
void PlayerProxy::Follow(double value) {
    SetOnChange(_Account.follow, value, _OnFollowEvent);
}

// The second event carries the negated flag, so a listener that needs the opposite state can bind
// to it directly. Both follow the same comparison, so they are raised together or not at all.
void PlayerProxy::Premium(bool value) {
    if (_Account.isPremium == value) return;
    _Account.isPremium = value;
    _OnPremium.Invoke(value);
    _OnOppsitePremium.Invoke(!value);
}

void PlayerProxy::PremiumExpire(int64_t value) {
    // The expiry is stored and announced before the premium service is asked to check, so the
    // check runs with the new value in place. In a scene without that service only the record and
    // its listeners are updated.
    _Account.premiumEx = value;
    _OnPremiumExpire.Invoke(value);
    if (PremiumProxy::IsExist()) PremiumProxy::Instance()->CheckPremiumStatus();
}

void PlayerProxy::Intro(const std::string& value) {
    SetQuiet(_Account.Intro, value);
}
void PlayerProxy::SmallPic(bool value) {
    SetQuiet(_Account.smallPic, value);
}
void PlayerProxy::IsChat(bool value) {
    SetQuiet(_Account.isChat, value);
}
void PlayerProxy::IsTrx(bool value) {
    SetQuiet(_Account.isTrx, value);
}
void PlayerProxy::HoldNotice(bool value) {
    SetQuiet(_Account.holdNotice, value);
}
void PlayerProxy::passWord(const std::string& value) {
    SetQuiet(_Account.PassWord, value);
}
void PlayerProxy::cellPhone(const std::string& value) {
    SetQuiet(_Account.CellPhone, value);
}
void PlayerProxy::LastLogin(int64_t value) {
    SetQuiet(_Account.LastLogin, value);
}
void PlayerProxy::Code(const std::string& value) {
    SetQuiet(_Account.Code, value);
}
void PlayerProxy::IsTodayFirstLogin(bool value) {
    SetQuiet(_Account.isTodayFirstLogin, value);
}
void PlayerProxy::IsRegCreateBulletinPage(bool value) {
    SetQuiet(_Account.isRegCreateBulletinPage, value);
}
void PlayerProxy::IsRegCreateLobbyPage(bool value) {
    SetQuiet(_Account.isRegCreateLobbyPage, value);
}
void PlayerProxy::getIsFacebookConnected(bool value) {
    SetQuiet(_Account.FBConnected, value);
}
void PlayerProxy::GetIsLineConnected(bool value) {
    SetQuiet(_Account.LineConnected, value);
}
void PlayerProxy::GetTelStatus(const std::string& value) {
    SetQuiet(_Account.TelStatus, value);
}
void PlayerProxy::GetTel(const std::string& value) {
    SetQuiet(_Account.Tel, value);
}

// ======== balances ========

void PlayerProxy::Chip(double value) {
    // The range check comes before the comparison, so a refused value neither touches the record
    // nor raises the event. The other balance setters follow the same two steps.
    if (BalanceFits(value, "chip")) SetOnChange(_Property.Chip, value, _OnChip);
}
void PlayerProxy::Gold(double value) {
    if (BalanceFits(value, "gold")) SetOnChange(_Property.Gold, value, _OnGold);
}
void PlayerProxy::Mai(double value) {
    if (BalanceFits(value, "mai")) SetOnChange(_Property.Mai, value, _OnMai);
}
void PlayerProxy::EPoint(double value) {
    if (BalanceFits(value, "ePoint")) SetOnChange(_Property.EPoint, value, _OnEPoint);
}
void PlayerProxy::Gem(double value) {
    if (BalanceFits(value, "gem")) SetOnChange(_Property.Gem, value, _OnGemEvent);
}
void PlayerProxy::Ticket(double value) {
    // The log names this balance by its server key, "diamond", which is also the key that
    // SetPlayerAssets and MinusPlayerAssets use for it.
    if (BalanceFits(value, "diamond")) SetOnChange(_Property.Ticket, value, _OnTicket);
}

void PlayerProxy::AddChip(double delta) {
    // With 100 chips held, a delta of -30 stores 70 and raises the event. A delta of -130 gives
    // -30, which passes the sum but is refused by the setter, so 100 stays. A delta of 0 ends in
    // the setter's comparison and raises nothing.
    if (auto next = BalanceSum(Chip(), delta, "chip")) Chip(*next);
}
void PlayerProxy::AddGold(double delta) {
    if (auto next = BalanceSum(Gold(), delta, "gold")) Gold(*next);
}
void PlayerProxy::AddEPoint(double delta) {
    if (auto next = BalanceSum(EPoint(), delta, "ePoint")) EPoint(*next);
}
void PlayerProxy::AddGem(double delta) {
    if (auto next = BalanceSum(Gem(), delta, "gem")) Gem(*next);
}
void PlayerProxy::AddTicket(double delta) {
    if (auto next = BalanceSum(Ticket(), delta, "diamond")) Ticket(*next);
}
void PlayerProxy::AddLevel(int32_t delta) {
    if (auto next = CountSum(Level(), delta, "level")) Level(*next);
}
void PlayerProxy::AddExp(int32_t delta) {
    if (auto next = CountSum(Exp(), delta, "exp")) Exp(*next);
}
void PlayerProxy::AddVip(int32_t delta) {
    if (auto next = CountSum(Vip(), delta, "vip")) Vip(*next);
}
void PlayerProxy::AddVipStatus(int32_t delta) {
    if (auto next = CountSum(VipExp(), delta, "vipExp")) VipExp(*next);
}

// The VIP level is used directly as the index: with three fees, level 2 reads the last one and
// level 3 gives 0. An empty table gives 0 for any level.
int32_t PlayerProxy::CurGiftFee() const {
    const auto& fees = _vipGiftFee.giftFee;
    int32_t vip = _Account.Vip;
    if (vip < 0 || static_cast<size_t>(vip) >= fees.size()) return 0;
    return fees[static_cast<size_t>(vip)];
}

int32_t PlayerProxy::GetVipUpgradeRule(int32_t level) const {
    const auto& rule = _Account.vipUpgradRule;
    if (level < 0 || static_cast<size_t>(level) >= rule.size()) return 0;
    return rule[static_cast<size_t>(level)];
}

// Works out both new balances before writing either, so a refused debit leaves chip and gold
// untouched. With 30 chips, 100 gold and a delta of -50, chip falls short by 20, so chip becomes 0
// and gold 80.
void PlayerProxy::SubtractPlayerCredit(double delta) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is turned
    // away along with 0 and positive amounts.
    if (!(delta < 0)) return;
    std::optional<double> rest = BalanceSum(_Property.Chip, delta, "chip");
    if (!rest) return;
    if (*rest >= 0) {
        Chip(*rest);
        return;
    }
    // The remainder is negative here, so adding it takes the uncovered part of the bet off the
    // gold.
    std::optional<double> gold = BalanceSum(_Property.Gold, *rest, "gold");
    if (!gold || *gold < 0) {
        Debug::LogError(platform::Format("PlayerProxy: a debit of {0} is beyond chip and gold; both keep theirs", delta));
        return;
    }
    // Chip is announced first: a listener of the chip event that reads Gold at that moment still
    // sees the amount from before the debit.
    Chip(0);
    Gold(*gold);
}

// Separates reading an answer from applying it. Each field stays optional, so a key that yields no
// value can be told apart from one that holds 0 or false.
AnswerBalances AnswerBalances::Read(const platform::Json& object) {
    AnswerBalances b;
    b.gold = AnswerValue::Read<double>(object, "gold");
    b.chip = AnswerValue::Read<double>(object, "chip");
    b.diamond = AnswerValue::Read<double>(object, "diamond");
    b.ePoint = AnswerValue::Read<double>(object, "ePoint");
    b.gem = AnswerValue::Read<double>(object, "gem");
    b.isPremium = AnswerValue::Read<bool>(object, "isPremium");
    b.premiumEx = AnswerValue::Read<int64_t>(object, "premiumEx");
    return b;
}

void PlayerProxy::SetPlayerAssets(const platform::Json& answer) {
    SetPlayerAssets(AnswerBalances::Read(answer));
}

void PlayerProxy::SetPlayerAssets(const AnswerBalances& b) {
    // These conditions test whether a value is present, not what it is. A gold of 0 is written as
    // 0, and an isPremium of false switches premium off.
    if (b.gold) Gold(*b.gold);
    if (b.chip) Chip(*b.chip);
    if (b.diamond) Ticket(*b.diamond);
    if (b.ePoint) EPoint(*b.ePoint);
    if (b.gem) Gem(*b.gem);
    if (b.isPremium) Premium(*b.isPremium);
    // Comes last because its setter has the premium service check its state, and by then the
    // premium flag and the balances from the same answer are already in place.
    if (b.premiumEx) PremiumExpire(*b.premiumEx);
}

// Handles the five keys independently: a key that is refused or absent does not stop the others.
// An amount above its balance makes a negative sum, which the setter refuses, so that balance
// stays as it was.
void PlayerProxy::MinusPlayerAssets(const platform::Json& answer) {
    // a price spends: a negative one would pay the player, so it is refused
    auto spend = [&](const char* key, void (PlayerProxy::*add)(double)) {
        AnswerValue::Take<double>(answer, key, [&](double v) {
            if (v < 0) {
                Debug::LogError(std::string("PlayerProxy: the price's \"") + key + "\" is negative; nothing is spent of it");
                return;
            }
            (this->*add)(-v);
        });
    };
    spend("gold", &PlayerProxy::AddGold);
    spend("chip", &PlayerProxy::AddChip);
    spend("diamond", &PlayerProxy::AddTicket);
    spend("ePoint", &PlayerProxy::AddEPoint);
    spend("gem", &PlayerProxy::AddGem);
}

// ======== seat, room and sub-bet ========

void PlayerProxy::BetLevel(int32_t value) {
    SetOnChange(_PlayerMachineInfo.Room, value, _OnBetLevel);
}

int32_t PlayerProxy::ChildBetLevel() const {
    int32_t room = _PlayerMachineInfo.Room;
    return InRoomRange(room) ? _Setting.ChildBetLevel[static_cast<size_t>(room)] : 0;
}

void PlayerProxy::ChildBetLevel(int32_t value) {
    int32_t room = _PlayerMachineInfo.Room;
    if (!InRoomRange(room)) return;
    // Only the current room's entry changes; the other rooms keep their own sub-bets. The room
    // must therefore be set before the sub-bet that belongs to it.
    SetOnChange(_Setting.ChildBetLevel[static_cast<size_t>(room)], value, _OnChildBetLevel);
}

int32_t PlayerProxy::MemoryChildBetLevel() const {
    int32_t room = _PlayerMachineInfo.Room;
    return InRoomRange(room) ? _Setting.MemoryChildBetLevel[static_cast<size_t>(room)] : 0;
}

void PlayerProxy::MemoryChildBetLevel(int32_t value) {
    int32_t room = _PlayerMachineInfo.Room;
    if (!InRoomRange(room)) return;
    SetQuiet(_Setting.MemoryChildBetLevel[static_cast<size_t>(room)], value);
}

void PlayerProxy::isPush(int32_t value) {
    SetOnChange(_Setting.isPush, value, _OnIsPush);
}

// Looks up the bet in two steps, room first and then sub-bet, each checked against the table's
// real size. Room 2 with sub-bet 1 reads the second entry of the third row. If the table had a row
// for a room beyond 5, ChildBetLevel would give 0 and the first entry of that row would be used.
double PlayerProxy::CurrentBet() const {
    if (!PayTable::IsExist()) return 0;
    const std::vector<BetArray>& bets = PayTable::Instance()->SlotModule_Bets();
    int32_t room = _PlayerMachineInfo.Room;
    if (room < 0 || static_cast<size_t>(room) >= bets.size()) return 0;
    const std::vector<double>& subBets = bets[static_cast<size_t>(room)].SubBet;
    int32_t subBet = ChildBetLevel();
    if (subBet < 0 || static_cast<size_t>(subBet) >= subBets.size()) return 0;
    return subBets[static_cast<size_t>(subBet)];
}

// Writes the fields directly, so a new room raises no _OnBetLevel and is not range-checked here;
// the getters that index by room do that check. A key without a usable value leaves its field as
// it was. Both branches end in a save, so leaving a game is remembered too.
void PlayerProxy::SetPlayerSlotData(const platform::Json& data) {
    if (!data.is_object()) {
        // No object: the player is in no game; room, number and seat stay as they were.
        _PlayerMachineInfo.GameId = "";
    } else {
        auto& m = _PlayerMachineInfo;
        AnswerValue::Keep(data, "seatNumber", m.SeatNumber);
        // This and the table number share one target, so their order decides: with number 12 and
        // tableNumber 3 the record ends at 3.
        AnswerValue::Keep(data, "number", m.Number);
        // A table number wins over a machine number.
        AnswerValue::Keep(data, "tableNumber", m.Number);
        AnswerValue::Keep(data, "tableId", m.TableId);
        AnswerValue::Keep(data, "room", m.Room);
        AnswerValue::Keep(data, "groupId", m.GroupId);
        AnswerValue::Keep(data, "gameId", m.GameId);
    }
    PlayerPrefsUtility::SaveData(_PlayerMachineInfo, "PlayerMachineInfo");
}

void PlayerProxy::SetPlayerHoldData(const platform::Json& data) {
    if (!data.is_object()) return;
    // A member without a usable value keeps the held one, rather than the readers' -1 or "".
    AnswerValue::Keep(data, "gameId", _HoldMachineInfo.GameId);
    AnswerValue::Keep(data, "room", _HoldMachineInfo.Room);
    AnswerValue::Keep(data, "number", _HoldMachineInfo.Number);
    AnswerValue::Keep(data, "expire", _HoldMachineInfo.Expire);
    PlayerPrefsUtility::SaveData(_HoldMachineInfo, "HoldMachineInfo");
}

// Saves the emptied record at once; otherwise the next instance would load the old hold back from
// the store.
void PlayerProxy::ClearHoldMachine() {
    _HoldMachineInfo = HoldMachineInfo{};
    PlayerPrefsUtility::SaveData(_HoldMachineInfo, "HoldMachineInfo");
}

// ======== free-spin play ========

void PlayerProxy::SetPlayerFreeSpinData(const FreeSpinPlayInfo& info) {
    // The flag comes from the free-spin box, not from the argument. Without a box in the scene it
    // is false, even when the play data are filled in.
    _freeSpinKeepInfo.isFreeSpin = FreeSpinBoxProxy::IsExist() && FreeSpinBoxProxy::Instance()->IsUseFreeSpin();
    _freeSpinKeepInfo.gameId = info.gameType;
    _freeSpinKeepInfo.room = info.roomType;
    _freeSpinKeepInfo.bet = info.bet;
    _freeSpinKeepInfo.remain = info.remaining;
    _freeSpinKeepInfo.total = info.total;
}

// ======== topics and chat ========

void PlayerProxy::ActionAll(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.actionAll, value);
}
void PlayerProxy::ActionPlayer(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.actionPlayer, value);
}
void PlayerProxy::ActionRoom(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.actionRoom, value);
}
void PlayerProxy::ChatLobby(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.chatLobby, value);
}
void PlayerProxy::CurrentChannels(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.currentChannels, value);
}
void PlayerProxy::SlotMac(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.slotMac, value);
}
void PlayerProxy::SlotMacGroupChat(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.slotMacGroupChat, value);
}
void PlayerProxy::FishTable(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.fishTable, value);
}
void PlayerProxy::FishTableChat(const std::string& value) {
    SetQuiet(_RealtimeDbTopic.fishTableChat, value);
}

// An emptied nickname is stored silently, so listeners keep the last name they were given until a
// non-empty one arrives.
void PlayerProxy::ChatRoomNickname(const std::string& value) {
    if (_CahtRoom.nickname == value) return;
    _CahtRoom.nickname = value;
    if (!value.empty()) _OnChatRoomNickName.Invoke(value);
}

void PlayerProxy::ChatRoomStatus(int32_t value) {
    SetOnChange(_CahtRoom.status, value, _OnChatRoomStatus);
}
void PlayerProxy::ChatRoomLastTimeStamp(int64_t value) {
    SetOnChange(_CahtRoom.lastTimeStamp, value, _OnChatRoomTimeStamp);
}

// The leading colons in the parameter type are needed because inside the class the plain name
// PhraseInfo means this method. Index 4 is the last one accepted. The change stays in memory until
// the next _SaveData.
void PlayerProxy::PhraseInfo(const ::PhraseInfo& value) {
    if (value.Index < 0 || static_cast<size_t>(value.Index) >= _chatPhrase.phraseInfo.size()) return;
    _chatPhrase.phraseInfo[static_cast<size_t>(value.Index)] = value.message;
}

// ======== other records ========

void PlayerProxy::LoadLink() {
    PlayerPrefsUtility::LoadDataOverwrite(_PlayerDynamicLink, "PlayerDynamicLink");
}
// The only place here that writes the link: _SaveData leaves it out, although _LoadData reads it.
// A link set without this call is gone once the records are loaded again.
void PlayerProxy::SaveLink() {
    PlayerPrefsUtility::SaveData(_PlayerDynamicLink, "PlayerDynamicLink");
}

// ======== storage ========

void PlayerProxy::SaveAccount() {
    // The password goes to the credential store only; the stored JSON holds it empty.
    Account stored = _Account;
    // Clears the copy, not the live record, so the password stays usable in memory after a save.
    stored.PassWord.clear();
    PlayerPrefsUtility::SaveData(stored, "Account");
    // The entry name depends on the uid prefix at the moment of the call. LoadAccount builds it
    // the same way, so both must run under the same prefix to reach the same password.
    std::string entry = PlayerPrefsUtility::uid + kPasswordEntry;
    // An empty password removes the entry instead of storing an empty text, so a password cleared
    // in memory does not survive in the credential store.
    if (_Account.PassWord.empty()) {
        platform::Credentials::DeleteKey(entry);
    } else {
        platform::Credentials::SetString(entry, _Account.PassWord);
    }
    platform::Credentials::Save();
}

void PlayerProxy::LoadAccount() {
    // Must run before the password is read: the stored JSON carries an empty password and would
    // overwrite the real one.
    PlayerPrefsUtility::LoadDataOverwrite(_Account, "Account");
    // Whatever the stored JSON holds, the password is the credential store's.
    _Account.PassWord = platform::Credentials::GetString(PlayerPrefsUtility::uid + kPasswordEntry);
}

void PlayerProxy::_LoadData() {
    // The stored records are laid over the current ones, so fresh ones go in first; otherwise
    // values from an earlier load could show through where the store has nothing. Unsaved changes
    // to these records are lost.
    ResetPlayerData();
    LoadAccount();
    PlayerPrefsUtility::LoadDataOverwrite(_PlayerDynamicLink, "PlayerDynamicLink");
    PlayerPrefsUtility::LoadDataOverwrite(_CountDownActivity, "CountDownActivity");
    PlayerPrefsUtility::LoadDataOverwrite(_Property, "Property");
    PlayerPrefsUtility::LoadDataOverwrite(_RealtimeDbTopic, "RealtimeDbTopic");
    PlayerPrefsUtility::LoadDataOverwrite(_PlayerMachineInfo, "PlayerMachineInfo");
    PlayerPrefsUtility::LoadDataOverwrite(_HoldMachineInfo, "HoldMachineInfo");
    PlayerPrefsUtility::LoadDataOverwrite(_freeSpinKeepInfo, "FreeSpinKeepInfo");
    PlayerPrefsUtility::LoadDataOverwrite(_Setting, "Setting");
    PlayerPrefsUtility::LoadDataOverwrite(_CahtRoom, "CahtRoom");
    PlayerPrefsUtility::LoadDataOverwrite(_GamePlayInfo, "GamePlayInfo");
    PlayerPrefsUtility::LoadDataOverwrite(_chatPhrase, "ChatPhrase");
    PlayerPrefsUtility::LoadDataOverwrite(_chatEmoji, "ChatEmoji");
    PlayerPrefsUtility::LoadDataOverwrite(_RemindRedPoint, "RemindRedPoint");
    PlayerPrefsUtility::LoadDataOverwrite(_GameSpinEntryData, "GameSpinEntryData");
    PlayerPrefsUtility::LoadDataOverwrite(_redDotData, "RedDotData");

    // The cool-down list is stored as plain text rather than as a record, so it needs its own
    // parsing. Empty text means there is nothing to restore and skips the parser.
    std::string coolDowns = PlayerPrefsUtility::LoadDataString("CDTimeData");
    if (!coolDowns.empty()) {
        try {
            // The list is assigned only after the parser has returned, so an exception leaves the
            // list from the reset in place.
            _CDTimeData._CDTimeList = PlayerPrefsUtility::GetDicLong(coolDowns);
        } catch (const std::exception& e) {
            // A damaged list keeps the fresh one.
            Debug::LogError(std::string("[PlayerProxy] CDTimeData: ") + e.what());
        }
    }
}

// The key texts must match those in _LoadData exactly, including their spelling: a changed key no
// longer finds data already on the device. A new stored record needs a line in both methods.
void PlayerProxy::_SaveData() {
    SaveAccount();
    PlayerPrefsUtility::SaveData(_CountDownActivity, "CountDownActivity");
    PlayerPrefsUtility::SaveData(_Property, "Property");
    PlayerPrefsUtility::SaveData(_RealtimeDbTopic, "RealtimeDbTopic");
    PlayerPrefsUtility::SaveData(_PlayerMachineInfo, "PlayerMachineInfo");
    PlayerPrefsUtility::SaveData(_HoldMachineInfo, "HoldMachineInfo");
    PlayerPrefsUtility::SaveData(_freeSpinKeepInfo, "FreeSpinKeepInfo");
    PlayerPrefsUtility::SaveData(_Setting, "Setting");
    PlayerPrefsUtility::SaveData(_CahtRoom, "CahtRoom");
    PlayerPrefsUtility::SaveData(_GamePlayInfo, "GamePlayInfo");
    PlayerPrefsUtility::SaveData(_chatPhrase, "ChatPhrase");
    PlayerPrefsUtility::SaveData(_chatEmoji, "ChatEmoji");
    PlayerPrefsUtility::SaveData(_RemindRedPoint, "RemindRedPoint");
    PlayerPrefsUtility::SaveData(_GameSpinEntryData, "GameSpinEntryData");
    PlayerPrefsUtility::SaveData(_redDotData, "RedDotData");
    PlayerPrefsUtility::SaveData(PlayerPrefsUtility::GetLine(_CDTimeData._CDTimeList), "CDTimeData");
}

// The gift fee table is deliberately absent from this list's effect: it is scene data and is not
// stored, so no load could refill it and CurGiftFee would then give 0.
void PlayerProxy::ResetPlayerData() {
    _Account = Account{};
    _Property = Property{};
    _RealtimeDbTopic = RealtimeDbTopic{};
    _PlayerMachineInfo = PlayerMachineInfo{};
    _HoldMachineInfo = HoldMachineInfo{};
    _freeSpinKeepInfo = FreeSpinKeepInfo{};
    _Setting = Setting{};
    _CahtRoom = CahtRoom{};
    _GamePlayInfo = GamePlayInfo{};
    _chatPhrase = ChatPhrase{};
    _chatEmoji = ChatEmoji{};
    _RemindRedPoint = RemindRedPoint{};
    _GameSpinEntryData = GameSpinEntryData{};
    _CDTimeData = CDTimeData{};
}

// Wipes records in memory and in the store alike, so a later load cannot bring the old values
// back. Chat phrases, emojis, badges and cool-downs are left as they are. The password is removed
// under the current uid prefix, so this has to run before that prefix changes.
void PlayerProxy::ClearCache() {
    _Account = Account{};
    _Property = Property{};
    _RealtimeDbTopic = RealtimeDbTopic{};
    _PlayerMachineInfo = PlayerMachineInfo{};
    _HoldMachineInfo = HoldMachineInfo{};
    _GameSpinEntryData = GameSpinEntryData{};
    _CahtRoom = CahtRoom{};

    _Setting = Setting{};
    BetLevel(0);
    // A fresh Setting starts each room at sub-bet 1, so the zeros have to be written after it.
    // CurrentBet then reads the first entry of a room's row instead of the second.
    _Setting.ChildBetLevel.fill(0);
    _Setting.MemoryChildBetLevel.fill(0);

    _GamePlayInfo = GamePlayInfo{};

    SaveAccount();  // with the fresh account: the stored password goes too
    PlayerPrefsUtility::SaveData(_Property, "Property");
    PlayerPrefsUtility::SaveData(_RealtimeDbTopic, "RealtimeDbTopic");
    PlayerPrefsUtility::SaveData(_PlayerMachineInfo, "PlayerMachineInfo");
    PlayerPrefsUtility::SaveData(_HoldMachineInfo, "HoldMachineInfo");
    PlayerPrefsUtility::SaveData(_Setting, "Setting");
    PlayerPrefsUtility::SaveData(_CahtRoom, "CahtRoom");
    PlayerPrefsUtility::SaveData(_GamePlayInfo, "GamePlayInfo");
    PlayerPrefsUtility::SaveData(_GameSpinEntryData, "GameSpinEntryData");
}

// Invokes the events directly instead of using the setters, because those would compare each value
// with itself and stay silent. It changes no record, so it can be repeated, for example after new
// listeners have appeared.
void PlayerProxy::_UpdatePlayerData() {
    if (!_Account.Id.empty()) _OnId.Invoke(_Account.Id);
    _OnClass1.Invoke(_Account.class1);
    _OnRegType.Invoke(_Account.regType);
    _OnName.Invoke(_Account.Name);
    _OnChip.Invoke(_Property.Chip);
    _OnGold.Invoke(_Property.Gold);
    _OnTicket.Invoke(_Property.Ticket);
    _OnEPoint.Invoke(_Property.EPoint);
    _OnGemEvent.Invoke(_Property.Gem);
    _OnBetLevel.Invoke(_PlayerMachineInfo.Room);
    // Uses the getter because the value depends on the current room; with a room outside 0 to 5
    // listeners receive 0.
    _OnChildBetLevel.Invoke(ChildBetLevel());
    _OnLevel.Invoke(_Account.Level);
    _OnNextLevel.Invoke(_Account.nextLevel);
    _OnVip.Invoke(_Account.Vip);
    _OnNextVipLevel.Invoke(_Account.nextVipLevel);
    _OnHiddenVIP6.Invoke(_Account.HiddenVIP6);
    // The maximum is announced before the current value, here and for the VIP experience, so a
    // listener that relates the two already has the new limit when the value arrives.
    _OnMaxExp.Invoke(_Account.maxExp);
    _OnExp.Invoke(_Account.Exp);
    _OnMaxVipExp.Invoke(_Account.maxVipExp);
    _OnVipExp.Invoke(_Account.VipExp);
    _OnPlayerPicture.Invoke(_Account.Pic);
    _OnIsPush.Invoke(_Setting.isPush);
    _OnGlobalRank.Invoke(_Account.GlobalRank);
    _OnLocalRank.Invoke(_Account.LocalRank);
    _PlayerMachineNumber.Invoke(_PlayerMachineInfo.Number);
    _OnFollowEvent.Invoke(_Account.follow);
    _OnPremium.Invoke(_Account.isPremium);
    _OnOppsitePremium.Invoke(!_Account.isPremium);
}

// Loads before announcing, so listeners receive the stored values. Since loading starts from fresh
// records, changes made after Awake must be saved before this runs or they are lost.
void PlayerProxy::Initialize() {
    _LoadData();
    _UpdatePlayerData();
    if (SharedInformationProxy::IsExist()) SharedInformationProxy::Instance()->SetAudioMixer();
}

// Ends only the social-network session, and only where that service exists. The account record,
// including its link flags, is not changed here.
void PlayerProxy::FBLogOut() {
    if (FacebookProxy::IsExist()) FacebookProxy::Instance()->LogOut();
}
