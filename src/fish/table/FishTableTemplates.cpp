#include "fish/table/FishTableTemplates.h"

#include "fish/table/DirectorControl.h"
#include "fish/table/FishControl.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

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
    root.AddComponent<FishControl>();
}

}  // namespace fish_templates
