/*
 * Drains the saved id list from its back; an empty list cancels nothing.
 */
#include "services/LocalPushProxy.h"

#include "platform/services/LocalNotifications.h"

void LocalPushProxy::CancelPush() {
    auto& ids = _IdList.IDList;
    auto& notifications = platform::services::LocalNotifications::Current();
    while (!ids.empty()) {
        notifications.Cancel(ids.back());
        ids.pop_back();
    }
}
