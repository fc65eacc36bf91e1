#include "events/rewards/ActivityEventLockProxy.h"

#include <algorithm>

void ActivityEventLockProxy::ChangeActivityEventStatus(const ActivityEventLockData& data) {
    auto it = std::find_if(_lockList.begin(), _lockList.end(),
                           [&](const ActivityEventLockData& d) { return d.name == data.name; });
    if (it == _lockList.end()) {
        _lockList.push_back(data);
    } else {
        *it = data;
    }
    _OnRefreshLocks.Invoke();
}

bool ActivityEventLockProxy::GetEventIsLock(const std::string& name) const {
    for (const auto& d : _lockList)
        if (d.name == name) return d.islock;
    return false;
}
