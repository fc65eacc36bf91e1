/*
 * Keeps channels and scheduled notifications in vectors and records each interface call with its
 * arguments. Ids are unique in both lists: RegisterChannel overwrites a match, Schedule skips ids
 * in use, and ScheduleWithId removes the old entry before it adds the new one. No clock is watched
 * here, so an entry stays after its fireTimeMs until it is cancelled or replaced. Initialize sets
 * a flag that the other methods do not check.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>

#include "platform/services/Services.h"

namespace platform::services {

namespace {
Json LocalNotificationToJson(const LocalNotification& n) {
    return {{"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"color", {n.color[0], n.color[1], n.color[2], n.color[3]}},
            {"fireTimeMs", n.fireTimeMs}};
}
}  // namespace

LocalNotifications& LocalNotifications::Current() {
    return Services::Get<LocalNotifications>([] { return std::make_unique<LocalNotificationsStandIn>(); });
}

LocalNotificationsStandIn& LocalNotificationsStandIn::Current() {
    return Services::StandIn<LocalNotificationsStandIn, LocalNotifications>();
}

void LocalNotificationsStandIn::Initialize() {
    Record("Initialize");
    initialized_ = true;
}

void LocalNotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    Record("RegisterChannel", {{"id", channel.id},
                               {"name", channel.name},
                               {"description", channel.description},
                               {"importance", channel.importance},
                               {"canBypassDnd", channel.canBypassDnd},
                               {"canShowBadge", channel.canShowBadge},
                               {"enableLights", channel.enableLights},
                               {"enableVibration", channel.enableVibration},
                               {"vibrationPattern", channel.vibrationPattern},
                               {"lockScreenVisibility", channel.lockScreenVisibility}});
    // A channel with a known id is overwritten in place, so it keeps its position in GetChannels.
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != channels_.end()) {
        *it = channel;
    } else {
        channels_.push_back(channel);
    }
}

std::vector<NotificationChannel> LocalNotificationsStandIn::GetChannels() {
    Record("GetChannels");
    return channels_;
}

int32_t LocalNotificationsStandIn::Schedule(const LocalNotification& notification, const std::string& channel) {
    // Ids the service picks never repeat one that is scheduled.
    while (Find(nextId_)) ++nextId_;
    // Moves past the id just handed out, so cancelling it does not make the next pick return it
    // again. With id 1 taken by a caller and nextId_ at 1, the loop stops at 2, 2 is returned and
    // 3 is kept.
    int32_t id = nextId_++;
    Record("Schedule", {{"id", id}, {"channel", channel}, {"notification", LocalNotificationToJson(notification)}});
    scheduled_.push_back({id, channel, notification});
    return id;
}

void LocalNotificationsStandIn::ScheduleWithId(const LocalNotification& notification, const std::string& channel,
                                               int32_t id) {
    Record("ScheduleWithId",
           {{"id", id}, {"channel", channel}, {"notification", LocalNotificationToJson(notification)}});
    // Erasing and appending moves a replaced notification to the end of the scheduling order.
    // nextId_ is left alone, because Schedule looks for taken ids itself.
    std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; });
    scheduled_.push_back({id, channel, notification});
}

void LocalNotificationsStandIn::Cancel(int32_t id) {
    Record("Cancel", {{"id", id}});
    // An id with nothing under it erases nothing, yet the call has been recorded.
    std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; });
}

void LocalNotificationsStandIn::CancelAll() {
    Record("CancelAll");
    // nextId_ is not reset, so picked ids go on counting after this.
    scheduled_.clear();
}

const LocalNotificationsStandIn::Scheduled* LocalNotificationsStandIn::Find(int32_t id) const {
    // The result points into scheduled_, so a later schedule or cancel can invalidate it; use it
    // at once or copy the entry.
    for (const auto& s : scheduled_)
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace platform::services
