/*
 * Builds the inactive templates that the effect pools lend from, and plays the announcement one.
 * The two effect builders both end in the first AddPoolTemplate, which puts the built object and
 * its pool component under a holder. PlayAnnouncement asks the effect pool by name, so the
 * announcement's template has to be in that pool beforehand. It finds the text by the child name
 * "Caption", which the builder and the player must keep alike.
 */
#include "scenes/PoolTemplates.h"

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/data/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PooledAnimationEffect.h"

namespace scenes {

PrefabPool* AddPoolTemplate(platform::Transform* parent, const std::string& name, platform::Prefab::Builder build,
                            PoolNotification notification) {
    platform::SceneObject* holder = platform::SceneObject::Create(name + " Pool", parent);
    platform::SceneObject* made = platform::BuildTemplate(name, std::move(build), holder->transform());
    made->SetActive(false);
    // The component is added before its fields are filled, so whatever it does while being added
    // sees neither the template nor the notification kind.
    auto* pool = holder->AddComponent<PrefabPool>();
    pool->Prefab = made;
    pool->Notification = notification;
    return pool;
}

PrefabPool* AddPoolTemplate(platform::Transform* parent, const std::string& prefabName, PoolNotification notification) {
    std::shared_ptr<const platform::Prefab> prefab = platform::PrefabRegistry::Find(prefabName);
    if (!prefab) {
        platform::Log::Error("no prefab " + prefabName + " to place as a pool template");
        return nullptr;
    }
    return AddPoolTemplate(parent, prefabName, prefab->builder(), notification);
}

PrefabPool* AddPassingEffectTemplate(platform::Transform* parent, const std::string& name,
                                     std::shared_ptr<platform::AnimatorController> controller, platform::Vector2 size) {
    // The captures are copies, so the builder needs nothing of this call if it runs again later.
    // The objects it builds share the one controller.
    return AddPoolTemplate(parent, name, [controller, name, size](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        // a passing effect is a picture over the scene: it catches no taps
        auto* picture = root.AddComponent<platform::Image>();
        picture->setSprite(platform::Sprite::Create(name, size.x, size.y));
        picture->setRaycastTarget(false);
        AddPooledAnimationEffect<AnimationEffect>(root, controller);
    });
}

PrefabPool* AddAnnouncementTemplate(platform::Transform* parent, const std::string& name, float seconds,
                                    platform::Vector2 size) {
    // Made once outside the builder. When it comes back null, the template is still built, but its
    // animator gets no state machine.
    auto controller = PassingEffectController(name, seconds);
    return AddPoolTemplate(parent, name, [controller, size](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        auto* plate = root.AddComponent<platform::Image>();
        plate->setColor(platform::Color::FromBytes(20, 20, 30, 230));
        plate->setRaycastTarget(false);
        platform::SceneObject* captionObject = root.CreateChild("Caption");
        platform::EnsureRectTransform(*captionObject)->setSizeDelta(size);
        auto* caption = captionObject->AddComponent<platform::Text>();
        caption->setFontSize(26);
        caption->setAlignment(platform::TextAnchor::MiddleCenter);
        caption->setColor(platform::Color::FromBytes(250, 220, 90));
        caption->setRaycastTarget(false);
        AddPooledAnimationEffect<AnimationEffect>(root, controller);
    });
}

bool PlayAnnouncement(const std::string& name, platform::Transform* at, const std::string& caption) {
    // `at` is tested before at->root() is evaluated. A missing pool, a null place and an unknown
    // name all end in the same error below.
    Effect* effect = EffectPool::IsExist() && at ? EffectPool::Instance()->GetEffect(name, at, at->root()) : nullptr;
    if (!effect) {
        platform::Log::Error("no announcement " + name + " in the scene's effect pool");
        return false;
    }
    // The caption is written before Play, so no earlier text shows as it starts. A template
    // without the child or its text still plays and still counts as a success.
    if (platform::Transform* found = effect->transform()->Find("Caption"))
        if (auto* text = found->sceneObject()->GetComponent<platform::Text>()) text->setText(caption);
    effect->Play();
    return true;
}

std::shared_ptr<platform::AnimatorController> PassingEffectController(const std::string& name, float seconds) {
    // The JSON names the behaviour "EffectState" by its type alone, so the registration comes
    // before the text is read.
    RegisterEffectStateBehaviours();
    platform::Json states = platform::Json::array();
    states.push_back(
        {{"name", "Play"},
         {"length", seconds},
         {"behaviours", platform::Json::array({{{"type", "EffectState"}}})},
         {"transitions", platform::Json::array({{{"to", "Done"}, {"hasExitTime", true}, {"exitTime", 1}}})}});
    // The AnimationEnd event sits in this state and not in "Play", so it comes after "Play" has
    // been left.
    states.push_back(
        {{"name", "Done"},
         {"length", 0.1},
         {"events", platform::Json::array({{{"time", 0.05}, {"function", "AnimationEnd"}}})},
         {"transitions", platform::Json::array({{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}})}});
    // It loops and has no transition, so the machine rests here and does not start "Play" again.
    states.push_back({{"name", "Idle"}, {"length", 1}, {"loop", true}});
    const platform::Json controller = {
        {"name", name}, {"layers", platform::Json::array({{{"defaultState", "Play"}, {"states", states}}})}};
    std::string error;
    auto made = platform::AnimatorController::FromJsonText(controller.dump(), &error);
    if (!made) platform::Log::Error("the passing effect " + name + ": " + error);
    return made;
}

}  // namespace scenes
