// LocalPushProxy: the local reminders the app schedules for itself while it is in the background. It picks
// a random message of the requested kind, schedules it on the channel "default" and keeps the ids of what
// it scheduled (`_IdList`, stored per player under "PushIDList") so that they can all be withdrawn. The
// device state loads that list into it and withdraws the reminders at each scene start; the proxy also
// withdraws them when the app comes back from a pause, so that pauses never stack the same reminder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/MonoSingleton.h"
#include "services/push/PushIDList.h"
#include "services/push/PushMessageParameter.h"

class LocalPushProxy : public MonoSingleton<LocalPushProxy> {
  public:
    static constexpr const char* kChannel = "default";
    static constexpr const char* kTitle = "TOLVARIA";
    static constexpr const char* kLargeIcon = "notify_icon_big";

    PushIDList _IdList;
    std::shared_ptr<const PushMessageParameter> _parameter;  // editor data
    int32_t _NotificationId = 0;                             // the id of the next reminder

    // Schedules one reminder of `kind` due in `time` seconds; nothing for a time of 0 or less, with the
    // player's push setting off, or for a kind without messages.
    void Push(const std::string& kind, int32_t time);
    // Schedules a notification under `id` on `channel`, due `delayMs` seconds from now (the value counts
    // seconds), and returns the id. The sound, vibration, lights and action arguments have no effect.
    int32_t AndroidSendNotification(int32_t id, int64_t delayMs, const std::string& title, const std::string& message,
                                    uint32_t bgColor, bool sound, bool vibrate, bool lights, const std::string& bigIcon,
                                    const std::string& soundName, const std::string& channel);
    // Cancels every saved reminder, from the last id to the first, removing each id from the list.
    void CancelPush();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
};
