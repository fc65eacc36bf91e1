/*
 * Keeps the list of bets a table offers and passes bet changes both ways: a click becomes a
 * request for the neighbouring bet, and an update from the server becomes an event that carries
 * the seat's bet record. BetListSet must have filled the list before a click can send anything. No
 * seat's stored bet is written here; listeners get the new record.
 */
#include "fish/seat/BetManager.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"

void BetManager::BetListSet(const platform::Json& result) {
    if (!result.is_object()) return;
    auto it = result.find("betList");
    if (it == result.end() || !it->is_array()) return;
    // An empty array passes the checks above and leaves the list empty, which stops BetValueChange
    // from sending.
    _betList.clear();
    for (const platform::Json& bet : *it) {
        if (!bet.is_number()) continue;
        // a bet no 64-bit amount holds is no bet: skipped (logged)
        if (const std::optional<int64_t> amount = AnswerValue::Of<int64_t>(bet))
            _betList.push_back(*amount);
        else
            Debug::LogError("BetManager: a \"betList\" entry beyond 64 bits is skipped");
    }
}

int32_t BetManager::IndexOf(int64_t bet) const {
    for (size_t i = 0; i < _betList.size(); ++i)
        if (_betList[i] == bet) return static_cast<int32_t>(i);
    return -1;
}

UseBetData BetManager::BetIncrease(const UseBetData& data) const {
    UseBetData next;
    if (_betList.empty()) return next;  // no list, no bet: the click sends nothing
    int32_t i = IndexOf(data.betValue);
    // In a list of 10, 20 and 50, a bet of 20 becomes 50, while 50 (no entry after it) and 35
    // (index -1) become 10.
    next.betValue = i >= 0 && static_cast<size_t>(i) + 1 < _betList.size() ? _betList[static_cast<size_t>(i) + 1]
                                                                           : _betList.front();
    return next;
}

UseBetData BetManager::BetDecrease(const UseBetData& data) const {
    UseBetData next;
    if (_betList.empty()) return next;
    int32_t i = IndexOf(data.betValue);
    // With the same list, 50 becomes 20, while 10 (index 0) and 35 (index -1) become 50.
    next.betValue = i >= 1 ? _betList[static_cast<size_t>(i) - 1] : _betList.back();
    return next;
}

void BetManager::BetValueChange(int32_t seat, const UseBetData& data, bool isAdd) {
    // The empty-list check keeps the default value of an unfilled record from being sent as a bet.
    if (_betList.empty() || !FishMachineProxy::IsExist() || !SocketIOManager::IsExist()) return;
    UseBetData next = isAdd ? BetIncrease(data) : BetDecrease(data);
    SocketIOManager::Instance()->SendData(
        "change_bet",
        platform::Json{{"tableId", FishMachineProxy::Instance()->_FishMachineInfo().FishRoomId},
                       {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(seat)},
                       {"bet", next.betValue}});
}

void BetManager::ReceiveBetUpdate(const platform::Json& result) {
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    int32_t seat = proxy->SeatFromServer(result, "ReceiveBetUpdate");
    const FishMachinePlayerInfo* info = seat >= 0 ? proxy->GetPlayInfoByIndex(seat) : nullptr;
    if (!info) return;  // an empty seat has no bet to change
    // Starts from the seat's current values because an update may be partial: level 2 and bet 20
    // with an update of just "bet" 50 give level 2 and bet 50.
    UseBetData record;
    record.betLevel = info->betData.betLevel;
    record.betValue = info->betData.betValue;
    record.powerCannonBet = info->betData.powerCannonBet;
    // each value the update leaves out, or that does not read, keeps the seat's own
    AnswerValue::Keep(result, "betLevel", record.betLevel);
    AnswerValue::Keep(result, "bet", record.betValue);
    AnswerValue::Keep(result, "betWeights", record.powerCannonBet);
    _OnBetUpdate.Invoke(seat, record);
    _OnPowerBetUpdate.Invoke();
}

void BetManager::UpdateBetView() {
    if (!FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* own = proxy->OwnerPlayInfo();
    if (!own) return;
    UseBetData record;
    record.betLevel = own->betData.betLevel;
    record.betValue = own->betData.betValue;
    // The own seat's power bet is announced as 1 here, whatever its record holds.
    record.powerCannonBet = 1;
    _OnBetUpdate.Invoke(proxy->OwnerFortIndex(), record);
    _OnPowerBetUpdate.Invoke();
}
