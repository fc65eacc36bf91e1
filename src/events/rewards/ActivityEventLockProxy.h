// ActivityEventLockProxy: the lobby activities and games the server has locked for the player. The lock
// list is class-wide: the lobby log-in sets it in the boot scene and the lobby reads it after the scene
// change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

// One lock: `type` "event" (a lobby activity) or "game" (a slot game), `name` the activity or game id.
struct ActivityEventLockData {
    std::string type;
    std::string name;
    bool islock = false;
    std::string restrict;  // the restriction shown on the locked entrance
    std::string redirect;  // a path command for the entrance
};

class ActivityEventLockProxy : public MonoSingleton<ActivityEventLockProxy> {
  public:
    // Replaces the list with one record per element of the array, in order; missing texts are empty,
    // a missing "islock" is false, and an element that is not an object is skipped.
    static void SetActivityEventLockDatas(const platform::Json& objs);
    static const std::vector<ActivityEventLockData>& ActivityEventLockDatas();
    // The first record of that name, none when there is none.
    static std::optional<ActivityEventLockData> GetEventStatus(const std::string& name);
    // The lock of the first record of that name; false when none has it.
    static bool GetEventIsLock(const std::string& name);
    // Replaces the record of the same name (adds it when there is none); the entrances then read their
    // locks again (_OnRefreshLocks of the scene's service).
    static void ChangeActivityEventStatus(const ActivityEventLockData& data);

    Event<> _OnRefreshLocks;
};
