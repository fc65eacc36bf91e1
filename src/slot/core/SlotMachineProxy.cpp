/*
 * Keeps the entered machine's record and its jackpot record in memory, loads both from the
 * player's preferences in Awake and writes them back on pause and destruction. Setters only change
 * memory; displays hear of a change when Initialize, InitGameTypeEvent or DiamondJackpotUpdate
 * raises its event.
 */
#include "slot/core/SlotMachineProxy.h"

#include <cstddef>

#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/text/Numbers.h"

// In "1001_2_12" the second separator is at 6, so the part starts at 7 and runs to the end; a
// fourth part, as in "1001_2_12_x", is cut off.
std::optional<int32_t> SlotMachineProxy::GroupNumberOf(const std::string& groupId) {
    size_t first = groupId.find('_');
    if (first == std::string::npos) return std::nullopt;
    size_t second = groupId.find('_', first + 1);
    if (second == std::string::npos) return std::nullopt;
    size_t end = groupId.find('_', second + 1);
    std::string_view third =
        std::string_view(groupId).substr(second + 1, end == std::string::npos ? end : end - second - 1);
    // Only digits pass, so a sign or a space is refused here; a number too large for 32 bits fails
    // in the parse below.
    if (third.empty() || third.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int32_t number = 0;
    if (!platform::TryParseInt32(third, number)) return std::nullopt;
    return number;
}

void SlotMachineProxy::Initialize() {
    _OnDiamondJackpotDataEvent.Invoke(_diamondJackpotData);
    _OnPlayerSlotMacNumber.Invoke(_slotMachineData.slotMacNumber);
    if (_slotMachineData.slotMacGroup.empty()) return;
    // A group id without a readable number announces no group rather than a group 0.
    if (std::optional<int32_t> number = GroupNumberOf(_slotMachineData.slotMacGroup))
        _OnPlayerSlotMacGroupNumber.Invoke(*number);
}

void SlotMachineProxy::InitGameTypeEvent(const std::string& gameType) {
    GameType(gameType);
    _OnGameRankEvent.Invoke(gameType == "normal");
}

void SlotMachineProxy::DiamondJackpotUpdate(int64_t jpDiamonds) {
    (void)jpDiamonds;  // the record's value was set beforehand through JpDiamonds
    _OnDiamondJackpotUpdateEvent.Invoke(_diamondJackpotData);
}

void SlotMachineProxy::ClearData() {
    // Only memory is emptied: the stored copies last until the next save, and _gameType is kept.
    _diamondJackpotData = {};
    _slotMachineData = {};
}

void SlotMachineProxy::_LoadData() {
    PlayerPrefsUtility::LoadDataOverwrite(_diamondJackpotData, kDiamondJackpotDataKey);
    PlayerPrefsUtility::LoadDataOverwrite(_slotMachineData, kSlotMachineDataKey);
}

void SlotMachineProxy::_SaveData() {
    PlayerPrefsUtility::SaveData(_diamondJackpotData, kDiamondJackpotDataKey);
    PlayerPrefsUtility::SaveData(_slotMachineData, kSlotMachineDataKey);
}

void SlotMachineProxy::Awake() {
    MonoSingleton::Awake();
    _LoadData();
}

void SlotMachineProxy::OnDestroy() {
    _SaveData();
    MonoSingleton::OnDestroy();
}

void SlotMachineProxy::OnApplicationPause(bool paused) {
    // Only the change into the pause saves; resuming writes nothing.
    if (paused) _SaveData();
}
