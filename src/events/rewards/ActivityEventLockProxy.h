// ActivityEventLockProxy: the lock states of the lobby's activity entrances, by name.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

struct ActivityEventLockData {
    std::string type;
    std::string name;
    bool islock = false;
    std::string restrict;
    std::string redirect;
};

class ActivityEventLockProxy : public MonoSingleton<ActivityEventLockProxy> {
  public:
    std::vector<ActivityEventLockData> _lockList;
    Event<> _OnRefreshLocks;  // the entrances read their locks again

    // Replaces the record of the same name (adds it when there is none) and refreshes the entrances.
    void ChangeActivityEventStatus(const ActivityEventLockData& data);
    // True when the list holds a record of that name that is locked.
    bool GetEventIsLock(const std::string& name) const;
};
