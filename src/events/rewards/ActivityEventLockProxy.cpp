/*
 * Keeps the locks in one static list that is filled whole from a Json array, changed one record at
 * a time and searched by name. The list belongs to no instance, so it can be set before the
 * scene's service exists and survives a scene change; only the refresh event needs the service.
 */
#include "events/rewards/ActivityEventLockProxy.h"

namespace {

std::vector<ActivityEventLockData>& ActivityLockList() {
    static std::vector<ActivityEventLockData> list;
    return list;
}

std::string ActivityLockText(const platform::Json& item, const char* key) {
    auto it = item.find(key);
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void ActivityEventLockProxy::SetActivityEventLockDatas(const platform::Json& objs) {
    auto& list = ActivityLockList();
    // Cleared before the shape is checked, so an answer that is not an array leaves no locks at
    // all.
    list.clear();
    if (!objs.is_array()) return;
    for (const auto& item : objs) {
        if (!item.is_object()) continue;
        ActivityEventLockData data;
        data.type = ActivityLockText(item, "type");
        data.name = ActivityLockText(item, "name");
        data.restrict = ActivityLockText(item, "restrict");
        data.redirect = ActivityLockText(item, "redirect");
        auto lock = item.find("islock");
        // Only a Json true locks; 1 or "true" reads as unlocked.
        data.islock = lock != item.end() && lock->is_boolean() && lock->get<bool>();
        list.push_back(std::move(data));
    }
}

const std::vector<ActivityEventLockData>& ActivityEventLockProxy::ActivityEventLockDatas() {
    return ActivityLockList();
}

std::optional<ActivityEventLockData> ActivityEventLockProxy::GetEventStatus(const std::string& name) {
    for (const auto& data : ActivityLockList()) {
        if (data.name == name) return data;
    }
    return std::nullopt;
}

bool ActivityEventLockProxy::GetEventIsLock(const std::string& name) {
    auto data = GetEventStatus(name);
    return data && data->islock;
}

void ActivityEventLockProxy::ChangeActivityEventStatus(const ActivityEventLockData& data) {
    auto& list = ActivityLockList();
    bool replaced = false;
    for (auto& d : list) {
        if (d.name == data.name) {
            d = data;
            replaced = true;
            break;
        }
    }
    if (!replaced) list.push_back(data);
    // Raised after the list is updated, so listeners read the new lock. Without an instance the
    // change is still stored.
    if (IsExist()) Instance()->_OnRefreshLocks.Invoke();
}
