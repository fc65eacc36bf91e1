// SlotMachineDataBaseProxy: the room's machine topic while the machine hall shows a game's machines. Each
// changed child is a JSON text with "action" and "slotMac" ("number", "status", "playerInfo" with "uid"
// and "avatar"), raised as a SlotMachines record; a child that is no such text, or whose machine has no
// whole number, is dropped.
//
//   proxy->Initialize(database.DatabaseReference());
//   proxy->InitSlotMachineTopic("9001", "0");   // PlayerProxy::SlotMac() with ":gameId", ":roomId" filled
#pragma once

#include <optional>
#include <string>

#include "foundation/core/MonoSingleton.h"
#include "hall/SlotMachines.h"
#include "platform/data/Json.h"
#include "platform/services/RealtimeDatabase.h"
#include "services/realtime/RealtimeTopic.h"

class SlotMachineDataBaseProxy : public MonoSingleton<SlotMachineDataBaseProxy> {
  public:
    static constexpr const char* kCrashKey = "SlotMachineDataBaseProxy";

    SlotMachineDataEvent _OnSlotMachineDataEvent;

    void Initialize(const platform::services::DatabaseReference& reference);
    void InitSlotMachineTopic(const std::string& gameId, const std::string& roomId);
    void DestroySlotMachineTopic() { _macDB.Unsubscribe(); }
    bool subscribed() const { return _macDB.subscribed(); }
    // The record of one child; nothing for a child that does not describe a machine.
    static std::optional<SlotMachines> ReadChild(const platform::Json& child);

  protected:
    void OnDestroy() override;

  private:
    platform::services::DatabaseReference _database;
    RealtimeTopic::Subscription _macDB;
    std::string _pendingPath;  // asked for before the root arrived
    void Subscribe(const std::string& path);
};
