// AndroidNotificationSender: a second sender of local notifications with a queue of its own (delays in days,
// hours, minutes and seconds) on its own registered channel "channel_id". NotificationSender re-sends the
// queue whenever the app loses focus and withdraws everything when it regains it. Only a test component
// starts it; it survives scene loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingletonDontDestroyOnLoad.h"

struct NotificationInfoData {
    std::string title;
    std::string text;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    std::string smallIcon;
    std::string largeIcon;
};

class AndroidNotificationSender : public MonoSingletonDontDestroyOnLoad<AndroidNotificationSender> {
  public:
    static constexpr const char* kChannel = "channel_id";

    StringEvent _OnLogEvent;
    bool _isInitialized = false;
    std::vector<NotificationInfoData> _notificationInfos;
    int32_t _notificationId = 1;

    void Init();
    void ResetNotificationChannel();
    NotificationInfoData AddNotification(const std::string& title, const std::string& text, int32_t day, int32_t hour,
                                         int32_t minute, int32_t second, const std::string& smallIconId,
                                         const std::string& largeIconId);
    void SendNotification(const NotificationInfoData& notificationInfo);
    void SendNotification(const std::string& title, const std::string& text, int32_t day, int32_t hour, int32_t minute,
                          int32_t second, const std::string& smallIconId, const std::string& largeIconId);
    void ReSendNotification();

    // The fire time in Unix milliseconds: now plus the offsets.
    static int64_t GetNotificationTime(const NotificationInfoData& info);
};

class NotificationSender : public AndroidNotificationSender {
  protected:
    void OnApplicationFocus(bool focused) override;
};
