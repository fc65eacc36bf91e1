// The records of the top notices: a notice as the features describe it, and the honour a notice of
// honours carries to its picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"

namespace platform {
class Sprite;
}

struct NotificationInfo {
    int32_t class1 = 0;   // kind of notice: picks the template
    std::string title;    // a user name or title
    std::string content;  // message text
    std::string icon;     // picture (photo) reference
    std::string chip;     // chip amount text
    std::string ticket;   // ticket amount text; "0" picks the chip variant of the level-up notice
    int32_t luckTime = 0;
    int32_t achiClass1 = 0;  // honour class: 0 all-roll, 1 multiple, 2 scatter
    int32_t refVal = 0;      // honour reference number
    std::string gameid;
    std::string wintimes;                      // win multiple text
    std::shared_ptr<platform::Sprite> sprite;  // a picture passed as is
    std::string uid;                           // the player the notice is about; "" for general notices
    std::string wintype;
    std::string jpType;  // "JP4" picks the four-jackpot template
};

struct NotificationHonorInfo {
    std::string gameid;
    int32_t class1 = 0;
    int32_t refAchi = 0;
};

class NotificationHonorInfoEvent : public Event<NotificationHonorInfo> {};

enum class eNotificationAchievementType : int32_t {
    eNotificationAchievementTypeAllRoll = 0,
    eNotificationAchievementTypeMultiple = 1,
    eNotificationAchievementType5Scatter = 2,
    eNotificationAchievementTypeNone = 3,
};
