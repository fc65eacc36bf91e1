// NotificationCtrl: the component of a notice template. Initialize passes the notice's fields to the
// template's widgets through its events, then shows the template and plays its effect; for honours
// (SetHonorInfo, bound to _OnHonorEvent in the template) it sets the animation's "Honor" parameter and the
// notice type, and adds the honour's picture from WindowPool. The template calls Despawn when it ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/dialogs/NotificationInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AchievementSpriteParameter;
namespace platform {
class Transform;
}

class NotificationCtrl : public platform::Component {
  public:
    struct StateNotificationTypeEvent {
        eNotificationAchievementType State = eNotificationAchievementType::eNotificationAchievementTypeNone;
        SpriteEvent _OnSprite;  // template data
    };

    // ---- fields ----
    platform::Ref<platform::SceneObject> _ImageObj;  // the honour picture taken from the pool
    std::shared_ptr<StateNotificationTypeEvent> _CurrentNotificationType =
        std::make_shared<StateNotificationTypeEvent>();
    std::vector<std::shared_ptr<StateNotificationTypeEvent>> _StateNotificationTypeEvents;  // template data
    std::shared_ptr<const AchievementSpriteParameter> _Parameter;
    platform::Ref<platform::Transform> _Rect;  // where the honour picture goes; its own when unset
    SpriteEvent _OnSprite;
    StringEvent _OnMessageEvent;
    StringEvent _OnTicketEvent;
    StringEvent _OnChipEvent;
    StringEvent _OnPhotoEvent;
    StringEvent _OnUserNameEvent;
    StringEvent _OnGameIdEvent;
    IntEvent _OnLuckyTimeEvent;
    NotificationHonorInfoEvent _OnHonorEvent;
    StringEvent _OnWinTimes;
    StringEvent _OnWinType;
    StringEvent _OnJpType;

    // ---- the notice ----
    void Initialize(const NotificationInfo& Info);
    void SetHonorInfo(const NotificationHonorInfo& Info);
    // Hands the honour picture back to its pool at once, when there is one.
    void Despawn();

    // ---- the notice type ----
    eNotificationAchievementType NotificationType() const { return _CurrentNotificationType->State; }
    // None changes nothing; another value chooses the first entry of that type (none found: unchanged).
    void NotificationType(eNotificationAchievementType value);
};
