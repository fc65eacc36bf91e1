// The phone's local-notification service: channels, notifications scheduled for a time (with an id of
// the caller's, which replaces what is scheduled under it, or one the service picks), cancelling one and
// cancelling all. The stand-in keeps what is scheduled and records every call; nothing is shown.
//
//   auto& n = LocalNotifications::Current();
//   n.Initialize();
//   n.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
//   LocalNotification note;
//   note.title = "TOLVARIA"; note.text = message; note.fireTimeMs = nowMs + 3600 * 1000;
//   n.ScheduleWithId(note, "default", 7);
//   n.Cancel(7);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 3;  // 0 none ... 4 high
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    int32_t lockScreenVisibility = 1;  // -1 secret, 0 private, 1 public
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    float color[4] = {0, 0, 0, 0};  // red, green, blue, alpha from 0 to 1
    int64_t fireTimeMs = 0;         // Unix time in milliseconds
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;

    virtual void Initialize() = 0;
    // Registers a channel (one with the same id is replaced).
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> GetChannels() = 0;
    // Schedules under an id the service picks and returns it.
    virtual int32_t Schedule(const LocalNotification& notification, const std::string& channel) = 0;
    // Schedules under `id`, replacing what is scheduled under it.
    virtual void ScheduleWithId(const LocalNotification& notification, const std::string& channel, int32_t id) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;

    static LocalNotifications& Current();
};

class LocalNotificationsStandIn : public LocalNotifications, public ServiceStandIn {
  public:
    struct Scheduled {
        int32_t id;
        std::string channel;
        LocalNotification notification;
    };

    LocalNotificationsStandIn() : ServiceStandIn("LocalNotifications") {}
    static LocalNotificationsStandIn& Current();

    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> GetChannels() override;
    int32_t Schedule(const LocalNotification& notification, const std::string& channel) override;
    void ScheduleWithId(const LocalNotification& notification, const std::string& channel, int32_t id) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;

    bool initialized() const { return initialized_; }
    // What is scheduled now, in the order it was scheduled.
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    // The notification scheduled under `id`; null when none.
    const Scheduled* Find(int32_t id) const;

  private:
    bool initialized_ = false;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int32_t nextId_ = 1;
};

}  // namespace platform::services
