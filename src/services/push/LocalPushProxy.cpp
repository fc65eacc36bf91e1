/*
 * Schedules the app's own reminders and withdraws them again. Push checks the time, the player's
 * setting and the message table, then hands the text to AndroidSendNotification and records the id
 * it used. CancelPush empties that record when the app resumes. The list is loaded in Awake and
 * saved in OnDestroy, so ids outlive the instance.
 */
#include "services/push/LocalPushProxy.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/services/LocalNotifications.h"

void LocalPushProxy::Awake() {
    MonoSingleton<LocalPushProxy>::Awake();
    platform::services::LocalNotifications::Current().Initialize();
    PlayerPrefsUtility::LoadDataOverwrite(_IdList, "PushIDList");
}

void LocalPushProxy::OnDestroy() {
    // Only the registered instance saves, so a second copy being destroyed cannot overwrite the
    // stored list.
    if (Instance() == this) PlayerPrefsUtility::SaveData(_IdList, "PushIDList");
    MonoSingleton<LocalPushProxy>::OnDestroy();
}

void LocalPushProxy::OnApplicationPause(bool paused) {
    if (!paused) CancelPush();
}

void LocalPushProxy::Push(const std::string& kind, int32_t time) {
    if (time <= 0) return;
    // The setting blocks reminders only when a PlayerProxy exists; without one the call goes on.
    if (PlayerProxy::IsExist() && PlayerProxy::Instance()->isPush() == 0) return;
    if (!_parameter) return;
    std::string key = _parameter->GetRandomKey(kind);
    if (key.empty()) return;
    std::string message = MultilanguageManager::GetMultiLanguageData(key);
    // red 255, green 68, blue 68, alpha 255
    const uint32_t color = (255u << 24) | (68u << 16) | (68u << 8) | 255u;
    _NotificationId = AndroidSendNotification(_NotificationId, time, kTitle, message, color, false, false, false,
                                              kLargeIcon, "", kChannel);
    _IdList.IDList.push_back(_NotificationId);
    ++_NotificationId;
}

int32_t LocalPushProxy::AndroidSendNotification(int32_t id, int64_t delayMs, const std::string& title,
                                                const std::string& message, uint32_t bgColor, bool, bool, bool,
                                                const std::string& bigIcon, const std::string&,
                                                const std::string& channel) {
    auto& notifications = platform::services::LocalNotifications::Current();
    platform::services::LocalNotification note;
    note.title = title;
    note.text = message;
    // Red sits in the top byte and alpha in the lowest. Push's colour 0xFF4444FF becomes 1.0,
    // 0.267, 0.267, 1.0.
    note.color[0] = static_cast<float>((bgColor >> 24) & 0xFF) / 255.0f;
    note.color[1] = static_cast<float>((bgColor >> 16) & 0xFF) / 255.0f;
    note.color[2] = static_cast<float>((bgColor >> 8) & 0xFF) / 255.0f;
    note.color[3] = static_cast<float>(bgColor & 0xFF) / 255.0f;
    // The clock is read in milliseconds and the delay counts seconds, so a delay of 3600 adds
    // 3,600,000.
    note.fireTimeMs = UTC::GetUtcTimeStamp(1) + delayMs * 1000;
    note.largeIcon = bigIcon;
    notifications.ScheduleWithId(note, channel, id);
    return id;
}

void LocalPushProxy::CancelPush() {
    auto& ids = _IdList.IDList;
    auto& notifications = platform::services::LocalNotifications::Current();
    while (!ids.empty()) {
        notifications.Cancel(ids.back());
        ids.pop_back();
    }
}
