/*
 * Hands out copies of row templates by name and takes them back. Collect gathers the templates
 * from the PrefabPool components below this object, and has to run before GetGameObject can find
 * any; Start does so. Spawning and despawning are left to PrefabPool.
 */
#include "events/boards/activities/GameActivityObjectPool.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "lobby/CallerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::SceneObject;

void GameActivityObjectPool::Start() {
    Collect();
}

void GameActivityObjectPool::Collect() {
    // Filled aside and moved in at the end: one pool without a template stops the collecting and
    // leaves the earlier list and _isInit as they were.
    std::vector<platform::Ref<SceneObject>> templates;
    for (PrefabPool* pool : GetComponentsInChildren<PrefabPool>(true)) {
        if (!pool->Prefab) {
            Debug::LogError(std::string("GameActivityObjectPool p.Prefab.gameObject : ") + "the pool component of " +
                            pool->name() + " has no template");
            if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
            return;
        }
        templates.push_back(pool->Prefab);
    }
    _SourceGameObject = std::move(templates);
    _isInit = true;
}

SceneObject* GameActivityObjectPool::GetGameObject(const std::string& name, const platform::Vector3& position,
                                                   const platform::Quaternion& rotation, platform::Transform* parent) {
    for (const auto& source : _SourceGameObject) {
        // The first template of that name wins; emptied references are skipped.
        if (source && source->name() == name) return PrefabPool::Spawn(source.get(), position, rotation, parent);
    }
    Debug::LogError("GameActivityObjectPool: no template " + name);
    return nullptr;
}

SceneObject* GameActivityObjectPool::GetGameObject(const std::string& name, const platform::Transform* transform,
                                                   platform::Transform* parent) {
    // Spawned at the default place, then moved to the given transform's position and rotation; a
    // null transform leaves it there.
    SceneObject* copy = GetGameObject(name, platform::Vector3{}, platform::Quaternion{}, parent);
    if (copy && transform) {
        copy->transform()->setPosition(transform->position());
        copy->transform()->setRotation(transform->rotation());
    }
    return copy;
}

void GameActivityObjectPool::DesGameObject(SceneObject* object, float delay) {
    PrefabPool::Despawn(object, delay);
}
