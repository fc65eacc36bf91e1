// SlotMachineProxy: which machine the player has entered (room, game id, machine number, machine group)
// and that machine's diamond jackpot. Both records are stored per player, loaded at creation and saved
// on pause and destruction, so that they survive scene loads and restarts; Initialize announces them to
// the scene's displays at the machine scene's start.
//
//   SlotMachineProxy::Instance()->SlotMachineData({2, "1001", 7, "1001_2_12"});   // machine entry
//   SlotMachineProxy::Instance()->PlayerSlotMacGroupNumber();                    // 12
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "slot/core/SlotMachineData.h"

class SlotMachineProxy : public MonoSingleton<SlotMachineProxy> {
  public:
    // ---- records ----
    ::DiamondJackpotData _diamondJackpotData;
    ::SlotMachineData _slotMachineData;
    std::string _gameType;  // the machine's game setting type
    // ---- events ----
    DiamondJackpotDataEvent _OnDiamondJackpotDataEvent;
    DiamondJackpotDataEvent _OnDiamondJackpotUpdateEvent;
    IntEvent _OnPlayerSlotMacNumber;
    IntEvent _OnPlayerSlotMacGroupNumber;
    BoolEvent _OnGameRankEvent;

    static constexpr const char* kDiamondJackpotDataKey = "DiamondJackpotData";
    static constexpr const char* kSlotMachineDataKey = "SlotMachineData";

    // ---- properties ----
    const ::DiamondJackpotData& DiamondJackpotData() const { return _diamondJackpotData; }
    void DiamondJackpotData(const ::DiamondJackpotData& value) { _diamondJackpotData = value; }
    const ::SlotMachineData& SlotMachineData() const { return _slotMachineData; }
    void SlotMachineData(const ::SlotMachineData& value) { _slotMachineData = value; }
    const std::string& GameType() const { return _gameType; }
    void GameType(const std::string& value) { _gameType = value; }
    int64_t JpDiamonds() const { return _diamondJackpotData.jpDiamonds; }
    void JpDiamonds(int64_t value) { _diamondJackpotData.jpDiamonds = value; }
    int32_t PlayerRoom() const { return _slotMachineData.room; }
    void PlayerRoom(int32_t value) { _slotMachineData.room = value; }
    int32_t PlayerSlotMacNumber() const { return _slotMachineData.slotMacNumber; }
    void PlayerSlotMacNumber(int32_t value) { _slotMachineData.slotMacNumber = value; }
    const std::string& PlayerGameId() const { return _slotMachineData.gameId; }
    void PlayerGameId(const std::string& value) { _slotMachineData.gameId = value; }
    const std::string& PlayerSlotMacGroup() const { return _slotMachineData.slotMacGroup; }
    void PlayerSlotMacGroup(const std::string& value) { _slotMachineData.slotMacGroup = value; }
    // The group id's third "_"-separated part as a whole number; 0 when the id has no such part.
    int32_t PlayerSlotMacGroupNumber() const { return GroupNumberOf(_slotMachineData.slotMacGroup).value_or(0); }
    // The group number of a group id; none without a third part that is a whole number.
    static std::optional<int32_t> GroupNumberOf(const std::string& groupId);

    // ---- operations ----
    // Raises the jackpot record and the machine number, and the group number when the machine is in a
    // group whose id carries one.
    void Initialize();
    void InitGameTypeEvent(const std::string& gameType);
    void DiamondJackpotUpdate(int64_t jpDiamonds);
    void ClearData();
    void _LoadData();
    void _SaveData();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
};
