#include "foundation/effects/PrefabObjectPool.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

// Puts a clone taken at the origin at the world pose of `anchor`.
void PlaceAtPoseOf(Transform* clone, const Transform* anchor) {
    if (!clone || !anchor) return;
    clone->setPosition(anchor->position());
    clone->setRotation(anchor->rotation());
}

}  // namespace

// ---- taking and handing back ----

SceneObject* PrefabObjectPool::GetGameObject(const std::string& name, const Vector3& position,
                                             const Quaternion& rotation, Transform* parent) {
    if (!_isInit) Initialize();
    for (const Ref<SceneObject>& entry : _SourceGameObject) {
        if (entry && entry->name() == name) return PrefabPool::Spawn(entry.get(), position, rotation, parent);
    }
    Debug::LogErrorFormat("PrefabObjectPool: no template {0} in {1}", name, this->name());
    return nullptr;
}

SceneObject* PrefabObjectPool::GetGameObject(const std::string& name, const Transform* transform, Transform* parent) {
    SceneObject* clone = GetGameObject(name, Vector3{}, Quaternion{}, parent);
    if (clone) PlaceAtPoseOf(clone->transform(), transform);
    return clone;
}

Effect* PrefabObjectPool::GetEffect(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent) {
    if (!_isInit) Initialize();
    for (const Ref<Effect>& entry : _SourceEffects) {
        if (entry && entry->sceneObject()->name() == name) {
            return PrefabPool::Spawn(entry.get(), position, rotation, parent);
        }
    }
    Debug::LogErrorFormat("PrefabObjectPool: no effect {0} in {1}", name, this->name());
    return nullptr;
}

Effect* PrefabObjectPool::GetEffect(const std::string& name, const Transform* transform, Transform* parent) {
    Effect* effect = GetEffect(name, Vector3{}, Quaternion{}, parent);
    if (effect) PlaceAtPoseOf(effect->transform(), transform);
    return effect;
}

void PrefabObjectPool::DesGameObject(SceneObject* obj, float delayTime) {
    PrefabPool::Despawn(obj, delayTime);
}

// ---- registration ----

void PrefabObjectPool::Start() {
    if (!_isInit) Initialize();
}

void PrefabObjectPool::Initialize() {
    if (_isInit) return;
    _isInit = true;
    std::vector<PrefabPool*> pools = GetComponentsInChildren<PrefabPool>();
    // Either array is replaced only when every pool component has its template; otherwise both stay as
    // they are and go on serving, without a retry.
    std::vector<Effect*> effects;
    if (!EffectPool::CollectEffects(pools, effects)) {
        Debug::LogError("GameObjectPool p.Prefab.gameObject : a pool component under " + name() + " has no template");
        return;
    }
    if (isEffect) {
        _SourceEffects.assign(effects.begin(), effects.end());
    } else {
        _SourceGameObject.clear();
        for (PrefabPool* p : pools) _SourceGameObject.emplace_back(p->Prefab);
    }
}
