/*
 * Puts the components of each pooled object onto an empty root and links them to one another. The
 * builders look nothing up in the scene: references point to parts added to the same root, so
 * every clone is complete by itself. The fish, the bullet's circle and its body are set up for
 * overlap checks, not for physical pushing, and the net ends its own life through its effect's
 * stop event.
 */
#include "fish/table/FishTableTemplates.h"

#include "fish/table/BulletCollider.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/FishControl.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/VisibilityNotifier2D.h"
#include "platform/ui/Sprite.h"

namespace fish_templates {

void BuildPathDirector(platform::SceneObject& root) {
    auto* player = root.AddComponent<platform::PlayableDirector>();
    player->setExtrapolationMode(platform::DirectorWrapMode::None);
    auto* control = root.AddComponent<DirectorControl>();
    control->_director = platform::Ref<platform::PlayableDirector>(player);
}

void BuildFish(platform::SceneObject& root, float length, float width) {
    root.setTag("Fish");
    auto* collider = root.AddComponent<platform::CapsuleCollider2D>();
    // The size is given as x and y, so length has to match the horizontal direction set next; a 4
    // by 2 fish lies along x.
    collider->setSize({length, width});
    collider->setDirection(platform::CapsuleDirection2D::Horizontal);
    collider->setIsTrigger(true);
    root.AddComponent<platform::VisibilityNotifier2D>();
    root.AddComponent<FishControl>();
}

}  // namespace fish_templates

namespace fish_templates {

void BuildNormalBullet(platform::SceneObject& root) {
    auto* body = root.AddComponent<platform::Rigidbody2D>();
    // A kinematic body ignores forces and is moved by code, yet still takes part in trigger
    // checks.
    body->setBodyType(platform::RigidbodyType2D::Kinematic);
    body->setGravityScale(0);
    auto* collider = root.AddComponent<platform::CircleCollider2D>();
    collider->setRadius(0.2f);
    collider->setIsTrigger(true);
    root.AddComponent<AreaCollisionCheck>();
    auto* picture = root.AddComponent<platform::SpriteRenderer>();
    auto* bullet = root.AddComponent<BulletCollider>();
    bullet->_bulletImage = platform::Ref<platform::SpriteRenderer>(picture);
    // Keys 0 to 5 map to 1.0 up to 3.5 in steps of 0.5, so key 3 gives 2.5.
    bullet->_NetColliderInfo = {{0, 1.0f}, {1, 1.5f}, {2, 2.0f}, {3, 2.5f}, {4, 3.0f}, {5, 3.5f}};
}

void BuildNet(platform::SceneObject& root) {
    // This must run before the controller below is parsed, because its text refers to the
    // behaviour "EffectState" by name.
    RegisterEffectStateBehaviours();
    // Parsed on the first call and then shared by all nets.
    static const std::shared_ptr<platform::AnimatorController> open = platform::AnimatorController::FromJsonText(R"({
        "name": "Net",
        "layers": [{"name": "Base Layer", "defaultState": "Open", "states": [
            {"name": "Open", "length": 0.4, "behaviours": [{"type": "EffectState"}],
             "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
            {"name": "Rest", "length": 1, "loop": true}]}]
    })");
    root.AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create(root.name(), 120, 120);
    root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(open);
    auto* effect = root.AddComponent<AnimationEffect>();
    effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
}

}  // namespace fish_templates
