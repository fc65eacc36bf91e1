/*
 * Builds a map from template name to template at start and serves clones from it. The pool's own
 * templates are registered first, then the lent ones, and the init flag is set only when both
 * steps succeed. Taking looks the name up and leaves the cloning to PrefabPool; handing back goes
 * straight to PrefabPool without the map.
 */
#include "foundation/effects/GameObjectPool.h"

#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/effects/PrefabPool.h"
#include "lobby/CallerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

// Adds the templates of `pools` to `map`; the description of the first failure, or "" when all fit.
std::string AddTemplates(const std::vector<PrefabPool*>& pools,
                         std::map<std::string, platform::Ref<SceneObject>>& map) {
    // Stops at the first pool without a template or with a taken name. Entries added before that
    // stay in the map, so the caller's choice of map decides whether they count.
    for (PrefabPool* p : pools) {
        if (!p->Prefab) return "the pool component on " + p->name() + " has no template";
        const std::string& name = p->Prefab->name();
        if (map.count(name)) return "the template name " + name + " is registered twice";
        map[name] = p->Prefab;
    }
    return {};
}

}  // namespace

// ---- taking and handing back ----

SceneObject* GameObjectPool::GetGameObject(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                           Transform* parent) {
    auto it = _dicSourceGameObject.find(name);
    // A registered name whose template no longer exists is treated like an unknown one.
    if (it == _dicSourceGameObject.end() || !it->second) {
        Debug::LogErrorFormat("GameObject {0} not found", name);
        return nullptr;
    }
    return PrefabPool::Spawn(it->second.get(), position, rotation, parent);
}

SceneObject* GameObjectPool::GetGameObject(const std::string& name, const Transform* transform, Transform* parent) {
    SceneObject* clone = GetGameObject(name, Vector3{}, Quaternion{}, parent);
    if (clone && transform) {
        // The pose is set after parenting, in world space. With a null transform the clone keeps
        // the default pose it was spawned with.
        clone->transform()->setPosition(transform->position());
        clone->transform()->setRotation(transform->rotation());
    }
    return clone;
}

void GameObjectPool::DesGameObject(SceneObject* obj, float delayTime) {
    PrefabPool::Despawn(obj, delayTime);
}

// ---- registration ----

void GameObjectPool::Start() {
    // RegisterOwn replaces the whole map, so running it second would drop the lent templates.
    // After a failure _isInit stays false, yet names already in the map can still be taken.
    if (!RegisterOwn()) return;
    if (!RegisterSubPools()) return;
    _isInit = true;
}

bool GameObjectPool::RegisterOwn() {
    std::map<std::string, platform::Ref<SceneObject>> map;
    // Collected in a local map, so one duplicate among the own templates leaves
    // _dicSourceGameObject as it was.
    std::string failure = AddTemplates(GetComponentsInChildren<PrefabPool>(), map);
    if (!failure.empty()) {
        Debug::LogError("GameObjectPool p.Prefab.gameObject : " + failure);
        if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
        return false;
    }
    _dicSourceGameObject = std::move(map);
    return true;
}

bool GameObjectPool::RegisterSubPools() {
    for (GameObjectSubPool* sub : platform::Object::FindObjectsOfType<GameObjectSubPool>(true)) {
        for (const platform::Ref<SceneObject>& obj : sub->SubPools()) {
            if (!obj) continue;
            // Adds to the live map, so a lent name equal to an own one is a duplicate too, and the
            // own template stays.
            std::string failure = AddTemplates(obj->GetComponentsInChildren<PrefabPool>(), _dicSourceGameObject);
            if (!failure.empty()) {
                // The templates registered so far stay usable; only the sub pools' registration stops.
                Debug::LogError("GameObjectPool p.Prefab.gameObject : " + failure);
                return false;
            }
        }
    }
    return true;
}
