/*
 * Every notice name is built by the same function, which puts a controller, an animator and a
 * timed effect on one object and binds the controller's events to child texts and pictures. The
 * list of names drives both ways out: templates placed under a scene's window pool, and builders
 * registered by name. Once a banner is lent, data reaches it through the controller's events,
 * while the effect alone counts the time and gives the banner back. A new notice with this layout
 * therefore needs just a new name in the list.
 */
#include "scenes/NotificationTemplates.h"

#include "foundation/dialogs/NotificationCtrl.h"
#include "foundation/dialogs/NotificationProxy.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"

using platform::SceneObject;
using platform::Text;
using platform::Vector2;

namespace scenes {

namespace {

// The banner's life: it shows for kNotificationShowSeconds of game time, then ends, hands its honour
// picture back and returns to its pool, which deactivates it (the notice service waits for that).
class NotificationBannerEffect : public Effect {
  public:
    NotificationBannerEffect() {
        // A banner can go back to the pool before its time is up. The countdown has to die with
        // it, or the old wait would end the next notice shown on the same object.
        RegisterMessage("OnDespawn", [this] {
            StopAllCoroutines();
            ResetForPool();
        });
    }
    void Play() override {
        RaiseBegin();
        // A second Play restarts the full wait: played again after 2 s, the banner ends 5 s after
        // the first Play, not 3.
        StopAllCoroutines();
        StartCoroutine(Show());
    }
    void Stop() override {
        RaiseEnd();
        // The controller lets go first, while the banner is still lent, and the banner itself goes
        // back last.
        if (auto* ctrl = GetComponent<NotificationCtrl>()) ctrl->Despawn();
        Despawn();
    }

  private:
    platform::Routine Show() {
        co_await platform::WaitForSeconds{kNotificationShowSeconds};
        // Keep this the last step: the OnDespawn handler stops the object's coroutines, and this
        // routine is one of them.
        Stop();
    }
};

// The banner's animator: "Honor" picks the honour variant of the animation.
const std::shared_ptr<platform::AnimatorController>& NotificationAnimator() {
    // Built at the first call and shared by the banners. The state's length of 3 equals
    // kNotificationShowSeconds, but the two are separate values: the effect's wait ends the
    // banner, not the animation, so change them together.
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "Notification",
        "parameters": [{"name": "Honor", "type": "Int", "default": 0}],
        "layers": [{"name": "Base Layer", "defaultState": "Show",
                    "states": [{"name": "Show", "length": 3, "loop": false}]}]
    })");
    return controller;
}

Text* NotificationLabel(SceneObject& root, const std::string& name, Vector2 position) {
    SceneObject* o = SceneObject::Create(name, root.transform());
    platform::RectTransform* rt = platform::EnsureRectTransform(*o);
    rt->setSizeDelta({600, 40});
    rt->setAnchoredPosition(position);
    Text* text = o->AddComponent<Text>();
    text->setFontSize(24);
    return text;
}

void NotificationLabel(SceneObject& root, const std::string& name, Vector2 position, StringEvent& source) {
    source.AddPersistentListener(NotificationLabel(root, name, position), &Text::setText);
}

void BuildNotification(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({900, 160});
    root.AddComponent<platform::Image>();
    auto* ctrl = root.AddComponent<NotificationCtrl>();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(NotificationAnimator());
    root.AddComponent<NotificationBannerEffect>();

    for (auto state : {eNotificationAchievementType::eNotificationAchievementTypeAllRoll,
                       eNotificationAchievementType::eNotificationAchievementTypeMultiple,
                       eNotificationAchievementType::eNotificationAchievementType5Scatter}) {
        // A new entry for each pass: the list holds shared pointers, so one entry reused would
        // show the last state three times.
        auto entry = std::make_shared<NotificationCtrl::StateNotificationTypeEvent>();
        entry->State = state;
        ctrl->_StateNotificationTypeEvents.push_back(std::move(entry));
    }

    NotificationLabel(root, "UserName", {0, 50}, ctrl->_OnUserNameEvent);
    NotificationLabel(root, "Message", {0, 10}, ctrl->_OnMessageEvent);
    NotificationLabel(root, "Chip", {-200, -40}, ctrl->_OnChipEvent);
    NotificationLabel(root, "Ticket", {200, -40}, ctrl->_OnTicketEvent);
    NotificationLabel(root, "GameId", {-300, 50}, ctrl->_OnGameIdEvent);
    NotificationLabel(root, "WinTimes", {300, 10}, ctrl->_OnWinTimes);
    NotificationLabel(root, "WinType", {300, -10}, ctrl->_OnWinType);
    NotificationLabel(root, "JpType", {300, 50}, ctrl->_OnJpType);
    Text* luck = NotificationLabel(root, "LuckTime", {0, -70});
    // This event carries a number, so it needs a listener that turns it into text, where the
    // string events bind to setText directly.
    ctrl->_OnLuckyTimeEvent.AddPersistentListener(luck, [](Text& t, int32_t v) { t.setText(std::to_string(v)); });

    SceneObject* sprite = SceneObject::Create("Sprite", root.transform());
    platform::EnsureRectTransform(*sprite)->setSizeDelta({120, 120});
    auto* image = sprite->AddComponent<platform::Image>();
    ctrl->_OnSprite.AddPersistentListener(image, &platform::Image::setSprite);

    SceneObject* honor = SceneObject::Create("HonorRect", root.transform());
    platform::EnsureRectTransform(*honor)->setSizeDelta({160, 160});
    ctrl->_Rect = honor->transform();
    // The controller listens to its own event, so the honour picture is handled by the very banner
    // whose event was raised.
    ctrl->_OnHonorEvent.AddPersistentListener(ctrl, &NotificationCtrl::SetHonorInfo);
}

}  // namespace

const std::vector<std::string>& NotificationTemplateNames() {
    // These strings are keys, compared exactly, case included: "LevelUp" finds no builder where
    // "LevelUP" does. Changing one here renames both the pool template and the registered prefab.
    static const std::vector<std::string> names = {
        "Attemtion",
        "SpecialOffer",
        "HonorGet",
        "LevelUPChip",
        "LevelUP",
        "JackPotx4",
        "JackPotx5",
        "LuckTime",
        "Gifts",
        "GreatWinNotice",
        "Quest_Notice_Completed",
        "Quest_Notice_Unlock",
        "GameUnlock",
        "LuckyTimeUnlock",
    };
    return names;
}

platform::Prefab::Builder NotificationTemplateBuilder(const std::string& name) {
    for (const std::string& n : NotificationTemplateNames()) {
        if (n == name) return BuildNotification;
    }
    // Callers with a name from elsewhere must test the result before calling it; the two loops
    // below pass names from the list itself and so get a real builder.
    return {};
}

void AddNotificationTemplates(SceneObject& windowPoolRoot) {
    for (const std::string& name : NotificationTemplateNames()) {
        AddPoolTemplate(windowPoolRoot.transform(), name, NotificationTemplateBuilder(name));
    }
}

void BuildNotificationProxy(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({1280, 200});
    root.AddComponent<NotificationProxy>();
}

void RegisterNotificationTemplates() {
    for (const std::string& name : NotificationTemplateNames()) {
        platform::PrefabRegistry::Register(name, NotificationTemplateBuilder(name));
    }
    // The service is not in the list of names, so it is registered apart and no pool template is
    // made for it.
    platform::PrefabRegistry::Register(kNotificationProxy, BuildNotificationProxy);
}

}  // namespace scenes
