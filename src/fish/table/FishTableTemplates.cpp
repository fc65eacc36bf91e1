#include "fish/table/FishTableTemplates.h"

#include "fish/table/BulletCollider.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/FishControl.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/VisibilityNotifier2D.h"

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
    body->setBodyType(platform::RigidbodyType2D::Kinematic);
    body->setGravityScale(0);
    auto* collider = root.AddComponent<platform::CircleCollider2D>();
    collider->setRadius(0.2f);
    collider->setIsTrigger(true);
    root.AddComponent<AreaCollisionCheck>();
    auto* bullet = root.AddComponent<BulletCollider>();
    bullet->_NetColliderInfo = {{0, 1.0f}, {1, 1.5f}, {2, 2.0f}, {3, 2.5f}, {4, 3.0f}, {5, 3.5f}};
}

void BuildNet(platform::SceneObject& root) {
    (void)root;  // the net's look; it goes back to the pool after its show
}

}  // namespace fish_templates
