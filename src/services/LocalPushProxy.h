// LocalPushProxy: the local reminders the app schedules for itself while it is in the background. It keeps
// the ids of what it scheduled (`_IdList`, stored per player under "PushIDList") so that they can all be
// withdrawn; the device state loads that list into it and cancels the reminders at each scene start.
#pragma once

#include <cstdint>

#include "foundation/core/MonoSingleton.h"
#include "services/PushIDList.h"

class LocalPushProxy : public MonoSingleton<LocalPushProxy> {
  public:
    PushIDList _IdList;
    int32_t _NotificationId = 0;  // the id of the next reminder

    // Cancels every saved reminder, from the last id to the first, removing each id from the list.
    void CancelPush();
};
