/*
 * Keeps a queue of delayed notifications and schedules them with the platform under ids counted up
 * from 1. Sending by separate fields initialises the sender, queues the entry and schedules it at
 * once; ReSendNotification withdraws everything and schedules the whole queue afresh, with each
 * delay measured from that moment. NotificationSender ties this to focus: gaining it cancels what
 * is scheduled, losing it schedules the queue again. The queue survives both, so entries already
 * delivered are sent again too.
 */
#include "services/push/AndroidNotificationSender.h"

#include "foundation/core/UTC.h"
#include "platform/services/LocalNotifications.h"

void AndroidNotificationSender::Init() {
    if (_isInitialized) return;
    _notificationInfos.clear();
    ResetNotificationChannel();
    // These entries are only queued; they are first scheduled by ReSendNotification.
    for (int32_t delay : {10, 15, 20})
        AddNotification("kelvo test", "test message " + std::to_string(delay), 0, 0, 0, delay, "", "");
    _isInitialized = true;
}

void AndroidNotificationSender::ResetNotificationChannel() {
    // Restarting the ids goes together with CancelAll: the old notifications are withdrawn before
    // their numbers are used again.
    _notificationId = 1;
    auto& notifications = platform::services::LocalNotifications::Current();
    notifications.CancelAll();
    platform::services::NotificationChannel channel;
    channel.id = kChannel;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = 4;
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = false;
    channel.lockScreenVisibility = 1;
    notifications.RegisterChannel(channel);
}

NotificationInfoData AndroidNotificationSender::AddNotification(const std::string& title, const std::string& text,
                                                                int32_t day, int32_t hour, int32_t minute,
                                                                int32_t second, const std::string& smallIconId,
                                                                const std::string& largeIconId) {
    NotificationInfoData info{title, text, day, hour, minute, second, smallIconId, largeIconId};
    _notificationInfos.push_back(info);
    return info;
}

int64_t AndroidNotificationSender::GetNotificationTime(const NotificationInfoData& info) {
    // Widening to 64 bits comes before the multiplication, as 24856 days in seconds would already
    // overflow 32 bits. One day and two hours give 93600 seconds, added below as 93600000
    // milliseconds.
    const int64_t seconds =
        int64_t{info.day} * 86400 + int64_t{info.hour} * 3600 + int64_t{info.minute} * 60 + info.second;
    return UTC::GetUtcTimeStamp(1) + seconds * 1000;
}

void AndroidNotificationSender::SendNotification(const NotificationInfoData& notificationInfo) {
    const int64_t fireTime = GetNotificationTime(notificationInfo);
    _OnLogEvent.Invoke(std::to_string(fireTime));
    platform::services::LocalNotification note;
    note.title = notificationInfo.title;
    note.text = notificationInfo.text;
    note.smallIcon = notificationInfo.smallIcon;
    note.largeIcon = notificationInfo.largeIcon;
    note.fireTimeMs = fireTime;
    platform::services::LocalNotifications::Current().ScheduleWithId(note, kChannel, _notificationId);
    // Each notification needs its own id, so that scheduling the next does not reuse the number of
    // this one.
    ++_notificationId;
}

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text, int32_t day,
                                                 int32_t hour, int32_t minute, int32_t second,
                                                 const std::string& smallIconId, const std::string& largeIconId) {
    // Must run before the entry is queued, because the first Init empties the queue.
    Init();
    SendNotification(AddNotification(title, text, day, hour, minute, second, smallIconId, largeIconId));
}

void AndroidNotificationSender::ReSendNotification() {
    if (_isInitialized && !_notificationInfos.empty()) {
        ResetNotificationChannel();
        // SendNotification for a queued entry leaves the queue itself alone, so this loop stays
        // valid.
        for (const auto& info : _notificationInfos) SendNotification(info);
    }
    _OnLogEvent.Invoke("ReSendNotification success");
}

void NotificationSender::OnApplicationFocus(bool focused) {
    _OnLogEvent.Invoke(std::string("OnApplicationFocus ") + (focused ? "True" : "False"));
    if (focused) {
        ResetNotificationChannel();
    } else {
        ReSendNotification();
    }
}
