#include "scenes/PoolTemplates.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace scenes {

PrefabPool* AddPoolTemplate(platform::Transform* parent, const std::string& name, platform::Prefab::Builder build,
                            PoolNotification notification) {
    platform::SceneObject* holder = platform::SceneObject::Create(name + " Pool", parent);
    platform::SceneObject* made = platform::BuildTemplate(name, std::move(build), holder->transform());
    made->SetActive(false);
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

}  // namespace scenes
