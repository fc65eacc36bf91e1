/*
 * Keeps the client's picture of one fish table: seats, bullets, fish and path directors, each in
 * its own map. Received events run inside FishMachineGuard, turn server seat numbers into local
 * indexes, update _PlayersDic and then raise events for the scene. The send methods go the other
 * way and convert the seat back before FishMachineSend. Methods that change a seat's record ignore
 * a seat without one, so an entry event has to create it first. A coroutine started in Awake keeps
 * the directors in step with the socket clock.
 */
#include "fish/net/FishMachineProxy.h"

#include <exception>
#include <optional>

#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/PowerCannonManager.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Timeline.h"
#include "platform/core/Log.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"

namespace {

using J = JsonValueCheck;

constexpr double kFishMachineFirstRefreshSeconds = 5.0;
constexpr double kFishMachineRefreshSeconds = 1.0;
constexpr int32_t kFishMachineOtherEntryBetType = 3;
constexpr int32_t kFishMachineDirectSpeed = 5;
// The most fish coins a seat shows: beyond 2^53 a double no longer counts by ones.
constexpr double kFishMachineLargestCoins = 9007199254740992.0;

// A seat's fish coins from an answer: a number from 0 to 2^53; nothing for a missing, null, text,
// negative or larger one.
std::optional<double> FishCoinsOf(const platform::Json& dic, const char* key) {
    std::optional<double> coins = AnswerValue::Read<double>(dic, key);
    if (!coins || *coins < 0 || *coins > kFishMachineLargestCoins) return std::nullopt;
    return coins;
}

// A key that is present and not null.
const platform::Json* FishMachineField(const platform::Json& dic, const char* key) {
    if (!dic.is_object()) return nullptr;
    auto it = dic.find(key);
    if (it == dic.end() || it->is_null()) return nullptr;
    // The pointer refers into dic, so it holds only while dic lives and is not changed.
    return &*it;
}

// The static empty text lets a reference be returned when there is no player. Callers test an
// entry's uid for emptiness first, or an entry without one would match it.
const std::string& FishMachineOwnUid() {
    static const std::string none;
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : none;
}

// Without a socket manager the event is dropped here, not kept for later.
void FishMachineSend(const std::string& event, platform::Json body) {
    if (!SocketIOManager::IsExist()) return;
    SocketIOManager::Instance()->SendData(event, std::move(body));
}

std::string FishMachineBearer() {
    return "Bearer " + (SocketIOManager::IsExist() ? SocketIOManager::Instance()->GlixToken() : std::string());
}

// Runs a received event's handler; a value of the wrong kind drops the rest of the event, logged.
template <class F>
void FishMachineGuard(const char* handler, F&& body) {
    // Changes made and events raised before the throw stay as they are; only the remaining steps
    // are skipped.
    try {
        body();
    } catch (const std::exception& e) {
        Debug::LogError(platform::Format("[LOG_ERROR] {0}: unreadable event data: {1}", handler, e.what()));
    }
}

}  // namespace

// ---- life cycle ----

void FishMachineProxy::Awake() {
    MonoSingleton::Awake();
    // The list only grows, so entries already there are kept. The test for a positive count stops
    // a negative one from becoming a huge size in the cast.
    if (_OnPlayerBulletCount.size() < static_cast<size_t>(_playerMaxCount > 0 ? _playerMaxCount : 0))
        _OnPlayerBulletCount.resize(static_cast<size_t>(_playerMaxCount));
    StartCoroutine(RefreshDirectorLoop());
}

// The first refresh comes about 5 seconds after the start, then one follows about every second.
platform::Routine FishMachineProxy::RefreshDirectorLoop() {
    co_await platform::WaitForSeconds{static_cast<float>(kFishMachineFirstRefreshSeconds)};
    while (true) {
        RefreshDirector();
        co_await platform::WaitForSeconds{static_cast<float>(kFishMachineRefreshSeconds)};
    }
}

// ---- seat queries ----

int32_t FishMachineProxy::SeatFromServer(const platform::Json& dic, const char* where) const {
    const int32_t server = AnswerValue::Read<int32_t>(dic, "seatNumber").value_or(0);  // 0: no seat
    int32_t seat = FishMachineSeatNumberConvert::GetFishMachineSeatNumberFromServer(server);
    // The range is tested on the local index, after the conversion. With _playerMaxCount at 4,
    // indexes 0 to 3 pass. Callers take -1 as a sign to skip the entry or event.
    if (seat < 0 || seat >= _playerMaxCount) {
        // The log shows the field as the server sent it, so a missing or odd value can be told
        // from one out of range.
        Debug::LogError(platform::Format("[LOG_ERROR] {0}: seat number {1} is not a seat of the table", where,
                                         J::GetString(dic, "seatNumber")));
        return -1;
    }
    return seat;
}

FishMachinePlayerInfo* FishMachineProxy::OwnerPlayInfo() {
    return GetPlayInfoByIndex(_OwnerFortIndex);
}

const FishMachinePlayerInfo* FishMachineProxy::GetPlayInfoByIndex(int32_t index) const {
    auto it = _PlayersDic.find(index);
    return it == _PlayersDic.end() ? nullptr : &it->second;
}

// The pointer refers into the map. It outlives the adding of other seats but not a clear, so it
// must not be kept across ReceivePlayersDataEntryInit or ClearAllData.
FishMachinePlayerInfo* FishMachineProxy::GetPlayInfoByIndex(int32_t index) {
    auto it = _PlayersDic.find(index);
    return it == _PlayersDic.end() ? nullptr : &it->second;
}

// -1 stands for a seat without a record, which keeps it apart from a seat that has 0 coins.
double FishMachineProxy::PlayerCurrentScore(int32_t index) const {
    const auto* seat = GetPlayInfoByIndex(index);
    return seat ? seat->currentScore : -1;
}

// The coins free to play: the seat's coins less those held back. 500 with 120 held back gives 380,
// and 100 with 120 held back gives 0, never a negative amount.
double FishMachineProxy::CurrentScore(int32_t index) const {
    const auto* seat = GetPlayInfoByIndex(index);
    if (!seat) return 0;
    std::optional<double> playable = AnswerValue::Difference(seat->currentScore, seat->keepScore);
    return playable && *playable > 0 ? *playable : 0;
}

bool FishMachineProxy::IsKeepingScore(int32_t index) const {
    const auto* seat = GetPlayInfoByIndex(index);
    return seat && seat->keepScore > 0;
}

double FishMachineProxy::GetPlayerKeepScore(int32_t seat) const {
    const auto* info = GetPlayInfoByIndex(seat);
    return info ? info->keepScore : -1;
}

bool FishMachineProxy::IsPlayerHaveBulletInScene(int32_t seat) const {
    const auto* info = GetPlayInfoByIndex(seat);
    return info && info->bulletCount > 0;
}

bool FishMachineProxy::IsPlayerHaveSpecIcon(int32_t seat) const {
    return _groupControl && _groupControl->GetWaitSpecIconCount(seat) > 0;
}

bool FishMachineProxy::CheckBulletIsFull(int32_t playerIndex) const {
    // -1 means no seat and is never full; a seat without a record gives the same answer below.
    if (playerIndex == -1) return false;
    const auto* info = GetPlayInfoByIndex(playerIndex);
    return info && info->bulletCount >= _playerMaxBulletCount;
}

int32_t FishMachineProxy::CurrentBetLevel(int32_t playerIndex) const {
    const auto* info = GetPlayInfoByIndex(playerIndex);
    if (!info) {
        Debug::LogErrorFormat("[LOG_ERROR] player bet level error, playerIndex:{0}", playerIndex);
        // 0 is also the level of a fresh record, so only the log line tells a missing seat apart.
        return 0;
    }
    return info->betData.betLevel;
}

// Only two known ids that differ count as a mismatch. The room id is filled from "me" in
// ReceivePlayersDataEntryInit, so until then every table id passes.
bool FishMachineProxy::CheckTableId(const std::string& tableId) const {
    const std::string& room = _fishMachineInfo.FishRoomId;
    if (tableId.empty() || room.empty() || tableId == room) return true;
    if (WindowManager::IsExist())
        WindowManager::Instance()->Alert(platform::Format("GameID is error !!! {0},{1}", room, tableId), "OK");
    return false;
}

// ---- seat updates ----

void FishMachineProxy::ScoreUpdate(int32_t index) {
    if (const auto* seat = GetPlayInfoByIndex(index)) _OnScoreUpdateDouble.Invoke(index, seat->currentScore);
}

void FishMachineProxy::ScoreUpdate(int32_t index, int64_t newScore) {
    ScoreUpdate2(index, static_cast<double>(newScore));
}

void FishMachineProxy::ScoreUpdate2(int32_t index, double newScore) {
    auto* seat = GetPlayInfoByIndex(index);
    if (!seat) return;
    // Stored before the event, so a listener that asks for the seat's score gets the new one.
    seat->currentScore = newScore;
    _OnScoreUpdateDouble.Invoke(index, newScore);
}

// Shows the response's fishCoins without touching the record. SetScoreByShotResultResponse is the
// other half: it stores remainFishCoins and raises nothing.
void FishMachineProxy::ScoreUpdate(const ShotResultResponse& response) {
    _OnScoreUpdateDouble.Invoke(response.clientSeatNumber, static_cast<double>(response.fishCoins));
}

void FishMachineProxy::SetScoreByShotResultResponse(const ShotResultResponse& response) {
    if (auto* seat = GetPlayInfoByIndex(response.clientSeatNumber))
        seat->currentScore = static_cast<double>(response.remainFishCoins);
}

void FishMachineProxy::UpdateKeepScore(int32_t index, double keepScore) {
    if (auto* seat = GetPlayInfoByIndex(index)) seat->keepScore = keepScore;
}

void FishMachineProxy::UpdateBetData(int32_t index, const UseBetData& data) {
    auto* seat = GetPlayInfoByIndex(index);
    if (!seat) return;
    // Three fields are taken over; betType and betIndex of the seat stay as they were.
    seat->betData.betLevel = data.betLevel;
    seat->betData.betValue = data.betValue;
    seat->betData.powerCannonBet = data.powerCannonBet;
}

// Passes on the wish to change the bet, for the own seat only. The record does not change here;
// that is the work of UpdateBetData.
void FishMachineProxy::ClickAddBetValue(int32_t index, int32_t isAdd) {
    if (index != _OwnerFortIndex) return;
    auto* seat = GetPlayInfoByIndex(index);
    if (!seat) return;
    _OnBetClick.Invoke(index, seat->betData, isAdd);
}

void FishMachineProxy::GetPowerBetValueEvent() {
    const auto* seat = OwnerPlayInfo();
    if (!seat) return;
    // the bet and its weight come from the table's answer: only positive ones preview, and only a product
    // that fits
    const UseBetData& bet = seat->betData;
    // A bet of 0 is normal before the table has sent one, so it ends quietly, while a negative
    // factor or an overflow is logged below.
    if (bet.betValue == 0) return;  // no bet yet
    std::optional<int64_t> preview;
    // A bet of 200 at weight 5 previews 1000. If either factor is not positive, preview stays
    // empty and the error branch is taken.
    if (bet.betValue > 0 && bet.powerCannonBet > 0)
        preview = AnswerValue::Product<int64_t>(bet.betValue, bet.powerCannonBet);
    if (!preview) {
        Debug::LogError(platform::Format("[LOG_ERROR] power cannon: no preview for bet {0} at weight {1}", bet.betValue,
                                         bet.powerCannonBet));
        return;
    }
    _OnPreviewPowerCannonBet.Invoke(*preview);
}

void FishMachineProxy::BulletCountFromAnswer(int32_t seat, const platform::Json& answer, const char* where) {
    std::optional<int32_t> count = AnswerValue::Read<int32_t>(answer, "playerBulletCount");
    // 0 is a real count and is stored. A missing or negative one leaves the old count, so a bad
    // answer does not empty or fill the seat's bullet limit.
    if (count && *count >= 0) {
        BulletCountUpdate(seat, *count);
        return;
    }
    Debug::LogError(platform::Format("[LOG_ERROR] {0}: no bullet count; seat {1} keeps its bullets", where, seat));
}

void FishMachineProxy::ScoreFromAnswer(int32_t seat, const platform::Json& answer, const char* where) {
    // FishCoinsOf lets 0 through, so a seat can be set to no coins, while an unreadable amount
    // changes nothing and raises no score event.
    if (std::optional<double> coins = FishCoinsOf(answer, "remainFishCoins")) {
        ScoreUpdate2(seat, *coins);
        return;
    }
    Debug::LogError(platform::Format("[LOG_ERROR] {0}: no fish coins; seat {1} keeps its coins", where, seat));
}

void FishMachineProxy::BulletCountUpdate(int32_t playerIndex, int32_t count) {
    auto* seat = GetPlayInfoByIndex(playerIndex);
    if (!seat) return;
    // The record is updated even if the seat has no event of its own, because CheckBulletIsFull
    // reads it from there.
    seat->bulletCount = count;
    if (playerIndex >= 0 && static_cast<size_t>(playerIndex) < _OnPlayerBulletCount.size())
        _OnPlayerBulletCount[static_cast<size_t>(playerIndex)].Invoke(count);
}

// ---- events sent ----

bool FishMachineProxy::OwnSeatSendable() const {
    return GetPlayInfoByIndex(_OwnerFortIndex) != nullptr;
}

// Sends the locked fish in the order they were selected. The nickname comes from the own seat, so
// nothing is sent until that seat has a record.
void FishMachineProxy::SyncLockTargetToServer(int32_t seatNumber, bool isLockTarget) {
    const auto* own = GetPlayInfoByIndex(_OwnerFortIndex);
    if (!own) return;
    platform::Json lockFish = platform::Json::array();
    // Without the manager the list goes out as an empty array, not as a missing key.
    if (LockTargetManager::IsExist())
        for (int32_t id : LockTargetManager::Instance()->GetSelectOrderList(seatNumber)) lockFish.push_back(id);
    FishMachineSend(
        "switch_mode",
        platform::Json{{"tableId", _fishMachineInfo.FishRoomId},
                       {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(seatNumber)},
                       {"nickname", own->nickName},
                       {"lockStatus", isLockTarget ? "1" : "0"},
                       {"lockFish", lockFish}});
}

void FishMachineProxy::SyncPowerCannonToServer(int32_t seatNumber, bool usingPowerCannon) {
    // Weight 1 is sent when the power cannon is switched off, and also when there is no manager to
    // ask.
    int32_t weight = 1;
    if (usingPowerCannon && PowerCannonManager::IsExist()) weight = PowerCannonManager::Instance()->powerBetValue;
    FishMachineSend(
        "set_weights",
        platform::Json{{"tableId", _fishMachineInfo.FishRoomId},
                       {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(seatNumber)},
                       {"betWeights", weight}});
}

// The amount goes out as decimal text in the invariant culture, so the device's number format
// cannot change what the server reads.
void FishMachineProxy::ExchangeFishCoin(const std::string& type, int64_t fishCoin) {
    const auto* own = GetPlayInfoByIndex(_OwnerFortIndex);
    if (!own) return;
    FishMachineSend(
        "exc_fishCoins",
        platform::Json{{"tableId", _fishMachineInfo.FishRoomId},
                       {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(_OwnerFortIndex)},
                       {"nickname", own->nickName},
                       {"type", type},
                       {"fishCoins", platform::FormatInt64(fishCoin, "", platform::CultureInfo::InvariantCulture())},
                       {"glixToken", FishMachineBearer()}});
}

void FishMachineProxy::UnLockFort() {
    // Without an own record _OwnerFortIndex may not name a seat the player holds, so nothing is
    // sent.
    if (!OwnSeatSendable()) return;
    FishMachineSend(
        "unlock", platform::Json{
                      {"tableId", _fishMachineInfo.FishRoomId},
                      {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(_OwnerFortIndex)}});
}

#ifdef GLIX_TESTER_TOOLS
void FishMachineProxy::ActivityTurnOnDefault() {
    FishMachineSend("start_activity", platform::Json::object());
}

void FishMachineProxy::ActivityTurnOnSpecified() {
    FishMachineSend("start_activity", platform::Json{{"activityId", testActivityname}});
}
#endif

// ---- events received ----

bool FishMachineProxy::ReadPlayerEntry(const platform::Json& entry, FishMachinePlayerInfo& info,
                                       const std::map<int32_t, FishMachinePlayerInfo>& held) const {
    int32_t seat = SeatFromServer(entry, "player entry");
    // Nothing has been written to info yet, so on false the caller's record is untouched.
    if (seat < 0) return false;
    info.FortOwnerId = seat;
    info.nickName = J::GetString(entry, "nickname");
    info.uid = J::GetString(entry, "uid");
    if (std::optional<double> coins = FishCoinsOf(entry, "fishCoins")) {
        info.currentScore = *coins;
    } else {
        info.currentScore = 0;
        // Looked up by uid and not by seat, as the player may have moved. Someone held at seat 1
        // with 800 coins and now listed at seat 3 shows 800; a player not held shows 0.
        for (const auto& [index, other] : held)
            if (!info.uid.empty() && other.uid == info.uid) info.currentScore = other.currentScore;
        Debug::LogError(platform::Format(
            "[LOG_ERROR] player entry: no fish coins; seat {0} shows the coins held for its player", seat));
    }
    info.avatarUrl = J::GetString(entry, "avatar");
    AnswerValue::Keep(entry, "betLevel", info.betData.betLevel);
    AnswerValue::Keep(entry, "bet", info.betData.betValue);
    AnswerValue::Keep(entry, "betWeights", info.betData.powerCannonBet);
    info.IsLockTarget = J::GetString(entry, "lockStatus") == "1";
    info.role = std::to_string(seat);
    return true;
}

// Turns each listed weapon into a ready ShotResultResponse and raises it twice, first as a weapon
// entry and then as a score feature. Items that are not objects are passed over.
void FishMachineProxy::RaiseWeapons(const platform::Json& entry, int32_t seat, bool fromEntryData) {
    const platform::Json* list = FishMachineField(entry, "weaponList");
    if (!list || !list->is_array()) return;
    bool first = true;
    for (const platform::Json& weapon : *list) {
        if (!weapon.is_object()) continue;
        ShotResultResponse r;
        r.clientSeatNumber = seat;
        // The remaining amount is worked out from the weapon's amount and the part already fired.
        r.getWPAmount = ShotResultResponse::Remaining(weapon, "amount", "amtOfFired");
        r.SpecType = r.actType = J::GetString(weapon, "weaponType");
        r.SpecIndex = r.actSpecId = J::GetString(weapon, "specId");
        const int64_t defaultWin = AnswerValue::Read<int64_t>(weapon, "weaponDefaultWinFishCoins").value_or(0);
        // A missing, unreadable or negative win becomes 0, here and for the total below.
        r.weaponDefaultWinFishCoins = defaultWin > 0 ? defaultWin : 0;
        const int64_t totalWin = AnswerValue::Read<int64_t>(weapon, "totalWinFishCoins").value_or(0);
        r.totalWinFishCoins = r.fishCoins = totalWin > 0 ? totalWin : 0;
        r.getWPuk = r.checkUk = J::GetString(weapon, "uk");
        AnswerValue::Keep(weapon, "betFishCoins", r.betFishCoins);
        r.isSpecialWeaponReady = true;
        // Only the full table entry passes true. For a single player's entry or a seat change,
        // extra and weaponFireRemainingAmount keep their defaults and no draw game is raised.
        if (fromEntryData) {
            r.weaponFireRemainingAmount = r.getWPAmount;
            if (const platform::Json* extra = FishMachineField(weapon, "extra")) r.extra = *extra;
            // Another player in a draw game: its game shows before its weapon.
            if (first && seat != _OwnerFortIndex && r.extra.is_object() && J::GetString(r.extra, "type") == "paipai")
                _OnDrawGameDataEvent.Invoke(entry);
        }
        // Cleared after the first weapon object, so the draw game is raised at most once per call,
        // however many weapons follow.
        first = false;
        _OnSpecialWeaponResponseEntry.Invoke(r);
        _OnShootingScoreFeatureResponse.Invoke(r);
    }
}

// Rebuilds the seats from the full table answer. The order matters: table settings and the own
// seat first, then the players one by one, then the events that need all seats in place.
void FishMachineProxy::ReceivePlayersDataEntryInit(const platform::Json& resultDic) {
    FishMachineGuard("ReceivePlayersDataEntryInit", [&] {
        // The old records move aside instead of being dropped, so ReadPlayerEntry can still find a
        // player's coins by uid when the new entry has none.
        const std::map<int32_t, FishMachinePlayerInfo> held = std::move(_PlayersDic);
        // A moved-from map is valid but its contents are unspecified, so it is cleared before it
        // is filled.
        _PlayersDic.clear();
        _ownerFortList.clear();
        // Reset first, so an answer without "extra" does not keep the limit of an earlier table.
        _fishMachineInfo.isGoldLimitedRoom = false;
        if (const platform::Json* extra = FishMachineField(resultDic, "extra")) {
            _OnBetListInit.Invoke(*extra);
            _fishMachineInfo.isGoldLimitedRoom = J::GetBool(*extra, "isGoldLimited");
        }
        bool exchange = false;
        // Read before the player list, because every seat event below carries _OwnerFortIndex and
        // RaiseWeapons compares against it.
        if (const platform::Json* me = FishMachineField(resultDic, "me")) {
            int32_t seat = SeatFromServer(*me, "ReceivePlayersDataEntryInit");
            // A seat number that cannot be used leaves the earlier own index in place.
            if (seat >= 0) _OwnerFortIndex = seat;
            _fishMachineInfo.FishRoomId = J::GetString(*me, "tableId");
            exchange = J::GetBool(*me, "exchangeCoins");
            if (std::optional<int32_t> weight = AnswerValue::Read<int32_t>(*me, "betWeights"); weight && *weight > 0)
                _OnPowerCannonInit.Invoke(*weight);
        }
        _OnSeatHoldInit.Invoke(resultDic);
        _OnSeatGroupInit.Invoke();
        // Makes the lock manager's Init run at most once per answer, at the first readable player
        // and after that player's record is stored.
        bool lockInit = false;
        if (const platform::Json* list = FishMachineField(resultDic, "playerList"); list && list->is_array()) {
            for (const platform::Json& entry : *list) {
                if (!entry.is_object()) continue;
                FishMachinePlayerInfo info;
                // A bad seat number drops this player alone; the rest of the list is still read.
                if (!ReadPlayerEntry(entry, info, held)) continue;
                int32_t seat = info.FortOwnerId;
                // Each listed seat with the player's uid is kept, so the list can hold more than
                // one.
                if (!info.uid.empty() && info.uid == FishMachineOwnUid()) _ownerFortList.push_back(seat);
                _PlayersDic[seat] = info;
                if (!lockInit && LockTargetManager::IsExist()) LockTargetManager::Instance()->Init();
                lockInit = true;
                _OnBetInit.Invoke(seat, info.betData);
                _OnPlayerSingleSeatInit.Invoke(_OwnerFortIndex, seat, info);
                if (info.IsLockTarget) _OnLockTargetCannonSet.Invoke(seat);
                // Raised before RaiseWeapons, so a listener that empties the seat's weapons does
                // not lose those about to be announced.
                _OnSpecialWeaponEntryReset.Invoke(seat);
                RaiseWeapons(entry, seat, true);
                _OnScoreUpdateDouble.Invoke(seat, info.currentScore);
            }
        }
        // Held back until the list is done, so listeners find the seats filled.
        if (exchange) _OnExchangerCoins.Invoke();
        _FishMachineInfoEvent.Invoke(_fishMachineInfo);
        // Needs the own seat's bet, which exists only once the player list has been read.
        GetPowerBetValueEvent();
    });
}

// Fills one seat for another player who joins. The seat hold event goes out first, whatever the
// rest of the answer holds.
void FishMachineProxy::ReceiveOtherPlayersEntry(const platform::Json& resultDic) {
    FishMachineGuard("ReceiveOtherPlayersEntry", [&] {
        _OnSeatHoldInit.Invoke(resultDic);
        const platform::Json* player = FishMachineField(resultDic, "playerInfo");
        if (!player || !player->is_object()) return;
        int32_t seat = SeatFromServer(*player, "ReceiveOtherPlayersEntry");
        // The own seat is never overwritten from this event.
        if (seat < 0 || seat == _OwnerFortIndex) return;
        ResetKeepScore(seat);
        _OnLockTargetSync.Invoke(_OwnerFortIndex);
        FishMachinePlayerInfo read;
        // The result needs no test: the same seat number has just passed SeatFromServer above.
        ReadPlayerEntry(*player, read, _PlayersDic);
        // Creates the record or reuses the one there. Fields are copied singly, so those not
        // listed, such as bulletCount and FortStatus, keep their values in a reused record.
        FishMachinePlayerInfo& info = _PlayersDic[seat];
        info.FortOwnerId = seat;
        info.nickName = read.nickName;
        info.uid = read.uid;
        info.avatarUrl = read.avatarUrl;
        info.currentScore = read.currentScore;
        info.IsLockTarget = read.IsLockTarget;
        info.betData.powerCannonBet = read.betData.powerCannonBet;
        info.betData.betLevel = read.betData.betLevel;
        info.betData.betValue = read.betData.betValue;
        info.betData.betType = kFishMachineOtherEntryBetType;
        info.role = read.role;
        // The events get a copy, so a listener that changes or clears the seats does not alter
        // what the later events carry.
        FishMachinePlayerInfo copy = info;
        _OnBetInit.Invoke(seat, copy.betData);
        _OnPlayerSingleSeatInit.Invoke(_OwnerFortIndex, seat, copy);
        _OnScoreUpdateDouble.Invoke(seat, copy.currentScore);
        if (copy.IsLockTarget) _OnLockTargetCannonSet.Invoke(seat);
        _OnSpecialWeaponEntryReset.Invoke(seat);
        RaiseWeapons(*player, seat, false);
        // Raised a second time, so the last score a listener hears is the entry's and not an
        // amount from a weapon event.
        _OnScoreUpdateDouble.Invoke(seat, copy.currentScore);
    });
}

void FishMachineProxy::ReceiveChangeSeat(const platform::Json& resultDic) {
    FishMachineGuard("ReceiveChangeSeat", [&] {
        const platform::Json* list = FishMachineField(resultDic, "playerList");
        if (!list || !list->is_array()) return;
        // A copy and not a move, since seats missing from the list stay as they are. It also keeps
        // coins from before the loop: if players at seats 0 and 1 swap, writing the first entry
        // replaces the other's record, yet that player's coins are still found here.
        const std::map<int32_t, FishMachinePlayerInfo> held = _PlayersDic;
        for (const platform::Json& entry : *list) {
            if (!entry.is_object()) continue;
            FishMachinePlayerInfo info;
            if (!ReadPlayerEntry(entry, info, held)) continue;
            int32_t seat = info.FortOwnerId;
            if (!info.uid.empty() && info.uid == FishMachineOwnUid()) _ownerFortList.push_back(seat);
            _PlayersDic[seat] = info;
            _OnBetInit.Invoke(seat, info.betData);
            _OnPlayerSingleSeatInit.Invoke(_OwnerFortIndex, seat, info);
            if (info.IsLockTarget) _OnLockTargetCannonSet.Invoke(seat);
            _OnSpecialWeaponEntryReset.Invoke(seat);
            RaiseWeapons(entry, seat, false);
            _OnScoreUpdateDouble.Invoke(seat, info.currentScore);
        }
    });
}

// Returns the listed bullets to their pool. Ids without a registered bullet are skipped, so a
// repeated id does no harm.
void FishMachineProxy::DestroyBullets(const platform::Json& dic) {
    const platform::Json* list = FishMachineField(dic, "bulletList");
    if (!list || !list->is_array()) return;
    for (const platform::Json& id : *list) {
        // An id may come as text or as a number; dump turns the number 42 into the key "42".
        std::string bulletId = id.is_string() ? id.get<std::string>() : id.dump();
        auto it = _BulletDic.find(bulletId);
        if (it == _BulletDic.end()) continue;
        // The reference is copied and the entry erased before the bullet goes back, because a
        // bullet may remove itself from the registry as it returns, which would leave the iterator
        // invalid.
        platform::Ref<BulletCollider> bullet = it->second;
        _BulletDic.erase(it);
        if (bullet) bullet->ReturnToPool();
    }
}

// Empties the seat of another player who leaves. The record stays in the map without name, avatar
// and coins, so the seat can still be looked up.
void FishMachineProxy::ReceiveOtherPlayersInterrupt(const platform::Json& resultDic) {
    FishMachineGuard("ReceiveOtherPlayersInterrupt", [&] {
        _OnSeatHoldInit.Invoke(resultDic);
        int32_t seat = SeatFromServer(resultDic, "ReceiveOtherPlayersInterrupt");
        // The own seat is left alone; an event that names it only raises the seat hold event.
        if (seat < 0 || seat == _OwnerFortIndex) return;
        auto* info = GetPlayInfoByIndex(seat);
        if (!info) {
            Debug::LogErrorFormat(
                "[ERROR] ReceiveOtherPlayersExit _PlayersDic has no such seat?? check reason. playerEntryIndex:{0}",
                seat);
            return;
        }
        DestroyBullets(resultDic);
        info->nickName.clear();
        info->avatarUrl.clear();
        info->currentScore = 0;
        FishMachinePlayerInfo copy = *info;
        ResetKeepScore(seat);
        _OnPlayerSingleSeatInit.Invoke(_OwnerFortIndex, seat, copy);
        _OnOtherPlayerLeave.Invoke(seat);
    });
}

void FishMachineProxy::ReceiveBulletRefund(const platform::Json& resultDic) {
    FishMachineGuard("ReceiveBulletRefund", [&] {
        int32_t seat = SeatFromServer(resultDic, "ReceiveBulletRefund");
        if (seat < 0) return;
        // Count and coins need a record to go to, but the bullets below are destroyed with or
        // without one.
        if (GetPlayInfoByIndex(seat)) {
            BulletCountFromAnswer(seat, resultDic, "ReceiveBulletRefund");
            ScoreFromAnswer(seat, resultDic, "ReceiveBulletRefund");
        }
        DestroyBullets(resultDic);
        auto list = J::GetArray<JsonMap>(resultDic, "weaponList");
        // Only the first weapon of the list is refunded; without one, the event ends after the
        // coins and bullets.
        if (!list || list->empty() || !(*list)[0].is_object()) return;
        const platform::Json& weapon = (*list)[0];
        ShotResultResponse r;
        r.clientSeatNumber = seat;
        AnswerValue::Keep(weapon, "amount", r.weaponAmount);
        AnswerValue::Keep(weapon, "amtOfShooting", r.weaponAmountShotting);
        r.getWPAmount = ShotResultResponse::Remaining(weapon, "amount", "amtOfFired");
        r.uk = J::GetString(weapon, "uk");
        r.SpecIndex = J::GetString(weapon, "specId");
        _OnRefundSpecialWeaponCount.Invoke(r);
    });
}

void FishMachineProxy::ExchangeFishCoinResult(const platform::Json& resultDic) {
    FishMachineGuard("ExchangeFishCoinResult", [&] {
        int32_t seat = SeatFromServer(resultDic, "ExchangeFishCoinResult");
        if (seat < 0) return;
        // The coins are stored before _OnExchangeFinish, so its listeners see the new amount. The
        // finish is raised even if the coins could not be read, as that is only logged.
        ScoreFromAnswer(seat, resultDic, "ExchangeFishCoinResult");
        if (seat == _OwnerFortIndex) _OnExchangeFinish.Invoke();
    });
}

// ---- registries ----

std::shared_ptr<platform::TimelineAsset> FishMachineProxy::GetPathTimeline(const std::string& key) {
    if (!_directorParameter) return nullptr;
    std::string asset = _directorParameter->GetPlayableControl(key);
    if (asset.empty()) return nullptr;
    // Cached by asset and not by key, so keys that share an asset share one timeline.
    auto cached = _timelineCache.find(asset);
    if (cached != _timelineCache.end()) return cached->second;
    std::shared_ptr<platform::TimelineAsset> timeline = _timelineLoader ? _timelineLoader(asset) : nullptr;
    // A failed load is not remembered, so the next call for the asset tries again.
    if (timeline) _timelineCache.emplace(asset, timeline);
    return timeline;
}

void FishMachineProxy::AddFishData(const FishData& fishdata) {
    // emplace keeps an existing record: adding the same fish id twice leaves the first one
    // unchanged.
    _fishDic.emplace(fishdata.id, fishdata);
}

FishData* FishMachineProxy::GetFishDataByFishID(const std::string& fishId) {
    auto it = _fishDic.find(fishId);
    return it == _fishDic.end() ? nullptr : &it->second;
}

// Searches by type, not by id, and returns the first match whatever its state. GetVisibleFishData
// asks for one that is visible and not dead.
FishData* FishMachineProxy::GetFishData(const std::string& key) {
    for (auto& [id, fish] : _fishDic)
        if (fish.type == key) return &fish;
    return nullptr;
}

FishData* FishMachineProxy::GetVisibleFishData(const std::string& key) {
    for (auto& [id, fish] : _fishDic) {
        if (fish.type != key || !fish._fishControl) continue;
        if (fish._fishControl->IsVisible() && !FishControl::IsStatusDead(fish.status)) return &fish;
    }
    return nullptr;
}

void FishMachineProxy::AddDirectorData(const DirectorInfo& data) {
    // As with fish, the first record of an id stays.
    _DirectorDic.emplace(data.id, data);
}

// Goes from the fish to its group's director and undoes both bindings, the place in the group and
// the fish id. The fish must still be registered, as its record supplies the group and the place.
void FishMachineProxy::RemoveBindData(const std::string& fishId) {
    FishData* fish = GetFishDataByFishID(fishId);
    if (!fish) return;
    auto it = _DirectorDic.find(fish->groupId);
    if (it == _DirectorDic.end() || !it->second._directorControl) return;
    it->second._directorControl->RemoveBindData(fish->orderInGroup);
    it->second._directorControl->RemoveBindFishData(fishId);
}

void FishMachineProxy::BulletDataAdd(const std::string& bulletId, BulletCollider* collider, int32_t ownerId) {
    (void)ownerId;
    // Unlike fish and directors, a repeated bullet id is overwritten and then points to the newer
    // bullet.
    _BulletDic[bulletId] = platform::Ref<BulletCollider>(collider);
}

void FishMachineProxy::RemoveBulletData(const std::string& bulletId, int32_t ownerId) {
    (void)ownerId;
    _BulletDic.erase(bulletId);
}

void FishMachineProxy::BulletStatusChange(const std::string& bulletId, int32_t isNetOpen) {
    auto it = _BulletDic.find(bulletId);
    if (it == _BulletDic.end() || !it->second) return;
    // A reference of its own, so the calls below do not depend on the map entry staying in place.
    platform::Ref<BulletCollider> bullet = it->second;
    if (isNetOpen == 1) {
        bullet->NormalNetPlay();
    } else {
        bullet->ContinueMove();
    }
}

void FishMachineProxy::ClearAllData() {
    // Directors and bullets leave their registries as they go: walk copies.
    auto directors = std::move(_DirectorDic);
    auto bullets = std::move(_BulletDic);
    _DirectorDic.clear();
    _BulletDic.clear();
    for (auto& [id, director] : directors)
        if (director._directorControl) director._directorControl->ReturnToPool();
    for (auto& [id, bullet] : bullets)
        if (bullet) bullet->ReturnToPool();
    // Cleared once more to drop whatever was registered while the directors and bullets went back
    // to their pools.
    _DirectorDic.clear();
    _fishDic.clear();
    _BulletDic.clear();
    // From here on seat lookups return null and seat updates do nothing until the next entry
    // event.
    _PlayersDic.clear();
}

// ---- path timing ----

void FishMachineProxy::RefreshDirector() {
    if (_DirectorDic.empty()) return;
    for (auto& [id, director] : _DirectorDic) {
        DirectorControl* control = director._directorControl.get();
        // Boss directors are not re-timed here, though RefreshFishTimeLine and DirectSpeedAdd do
        // reach them.
        if (!control || control->isBossDirector) continue;
        // The target time is the clock less the start: a path begun at 1000 stands at 12.5 when
        // the clock shows 1012.5.
        const std::optional<double> elapsed = ElapsedSince(director.StartTS);
        // The path is set to the new time only if its control's check agrees, so not every pass
        // moves it.
        if (elapsed && control->CheckDerectorTime(*elapsed)) control->InitSecSet(*elapsed);
    }
}

// The offset moves the start later: 1000 with offset 2, seen at 1012, gives 10. A start still
// ahead gives a negative time, and there is no result if either step yields none.
std::optional<double> FishMachineProxy::ElapsedSince(double ts, double offset) {
    const std::optional<double> local = AnswerValue::Sum(ts, offset);
    if (!local) return std::nullopt;
    return AnswerValue::Difference(SocketIOManager::NowUnixSeconds(), *local);
}

// Shifts every director by the same amount from where it stands, without looking at the clock; a
// negative difTime moves them back.
void FishMachineProxy::RefreshFishTimeLine(float difTime) {
    for (auto& [id, director] : _DirectorDic)
        if (DirectorControl* control = director._directorControl.get())
            control->InitSecSet(control->CurrentTime() + difTime);
}

void FishMachineProxy::DirectSpeedAdd() {
    for (auto& [id, director] : _DirectorDic) {
        DirectorControl* control = director._directorControl.get();
        if (!control) continue;
        // The sign is set to forward before the new speed is applied to each director.
        control->SetSpeedSign(1);
        control->DirectSpeedModify(kFishMachineDirectSpeed);
    }
}

// Sends off only the boss fish; others, and records whose control is gone, are left as they are.
void FishMachineProxy::DirectSpeedAddBossLeave() {
    for (auto& [id, fish] : _fishDic)
        if (fish._fishControl && fish._fishControl->Type() == FishControl::FishControlType::BossFish)
            fish._fishControl->FishLeaveShow();
}
