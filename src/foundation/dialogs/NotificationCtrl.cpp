/*
 * Fills one banner with a notice and, for an honour, adds an animation number, a type and a
 * picture. The notice's fields go out through events, and the honour event leads back into
 * SetHonorInfo, which uses the picture table that Initialize took from the proxy beforehand. The
 * picture object is on loan from a pool, so Despawn hands it back when the banner ends.
 */
#include "foundation/dialogs/NotificationCtrl.h"

#include "foundation/dialogs/NotificationProxy.h"
#include "foundation/dialogs/WindowPool.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/present/AchievementSpriteParameter.h"

namespace {
using NotificationAchievement = eNotificationAchievementType;
}  // namespace

void NotificationCtrl::Initialize(const NotificationInfo& Info) {
    NotificationProxy* proxy = NotificationProxy::Instance();
    // Taken before the events run, because SetHonorInfo reads it when _OnHonorEvent fires. Without
    // a proxy it is null, which costs only the honour picture.
    _Parameter = proxy ? proxy->_Parameter : nullptr;
    _OnTicketEvent.Invoke(Info.ticket);
    _OnChipEvent.Invoke(Info.chip);
    _OnSprite.Invoke(Info.sprite);
    _OnMessageEvent.Invoke(Info.content);
    _OnPhotoEvent.Invoke(Info.icon);
    _OnLuckyTimeEvent.Invoke(Info.luckTime);
    _OnUserNameEvent.Invoke(Info.title);
    _OnGameIdEvent.Invoke(Info.gameid);
    _OnWinTimes.Invoke(Info.wintimes);
    _OnWinType.Invoke(Info.wintype);
    _OnJpType.Invoke(Info.jpType);
    _OnHonorEvent.Invoke(NotificationHonorInfo{Info.gameid, Info.achiClass1, Info.refVal});
    // Activation follows the events, so a reused banner appears with this notice's values and not
    // with those of its last use.
    sceneObject()->SetActive(true);
    if (auto* effect = GetComponent<Effect>()) effect->Play();
}

void NotificationCtrl::SetHonorInfo(const NotificationHonorInfo& Info) {
    int32_t honor = 0;
    NotificationAchievement type = NotificationAchievement::eNotificationAchievementTypeNone;
    std::string prefab;
    switch (Info.class1) {
        case 2:
            honor = 2;
            type = NotificationAchievement::eNotificationAchievementType5Scatter;
            prefab = "scatter";
            break;
        case 1:
            honor = 3;
            type = NotificationAchievement::eNotificationAchievementTypeMultiple;
            prefab = std::to_string(Info.refAchi);
            break;
        case 0:
            honor = 1;
            type = NotificationAchievement::eNotificationAchievementTypeAllRoll;
            // The number falls into two runs: 1 to 3 give W1 to W3, and 4 to 13 give O1 to O10, so
            // 5 becomes O2. Any other number leaves the key empty, and the empty key is still
            // looked up.
            if (Info.refAchi >= 1 && Info.refAchi <= 3) {
                prefab = "W" + std::to_string(Info.refAchi);
            } else if (Info.refAchi >= 4 && Info.refAchi <= 13) {
                prefab = "O" + std::to_string(Info.refAchi - 3);
            }
            break;
        default:
            // Another class leaves the animator, the type and the picture untouched.
            return;
    }
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetInteger("Honor", honor);
    NotificationType(type);

    // The animation number and the type are already set, so a missing table, key or pool costs the
    // picture alone.
    if (!_Parameter) return;
    std::optional<std::string> picture = _Parameter->GetPrefabName(prefab, Info.gameid);
    WindowPool* pool = WindowPool::Instance();
    if (!picture || !pool) return;
    platform::Transform* where = _Rect ? _Rect.get() : transform();
    _ImageObj = pool->GetGameObject(*picture, where, where);
}

void NotificationCtrl::Despawn() {
    if (!_ImageObj) return;
    PrefabPool::Despawn(_ImageObj.get(), 0.0f);
    // With the reference cleared, a second Despawn returns early and does not hand the same object
    // back twice.
    _ImageObj = nullptr;
}

void NotificationCtrl::NotificationType(eNotificationAchievementType value) {
    if (value == NotificationAchievement::eNotificationAchievementTypeNone) return;
    for (const auto& entry : _StateNotificationTypeEvents) {
        if (entry && entry->State == value) {
            _CurrentNotificationType = entry;
            return;
        }
    }
}
