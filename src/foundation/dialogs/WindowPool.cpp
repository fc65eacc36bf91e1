/*
 * Hands out clones of dialog templates by name and passes returned ones to PrefabPool, which does
 * the spawning and despawning. Both ways of taking a clone end in the overload with a position,
 * which first makes sure the templates have been collected and then looks one up. Its own state is
 * the template list and the flag that keeps the list from being gathered twice.
 */
#include "foundation/dialogs/WindowPool.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

SceneObject* WindowPool::GetGameObject(const std::string& name, const Transform* transform, Transform* parent) {
    SceneObject* clone = GetGameObject(name, Vector3{}, Quaternion{}, parent);
    // Without a `transform` the clone keeps the default pose it was spawned with.
    if (clone && transform) {
        clone->transform()->setPosition(transform->position());
        clone->transform()->setRotation(transform->rotation());
    }
    return clone;
}

SceneObject* WindowPool::GetGameObject(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                       Transform* parent) {
    Collect();
    const SceneObject* source = Find(name);
    if (!source) {
        Debug::LogErrorFormat("WindowPool: no template {0}", name);
        return nullptr;
    }
    return PrefabPool::Spawn(source, position, rotation, parent);
}

void WindowPool::DesGameObject(SceneObject* obj, float delayTime) {
    PrefabPool::Despawn(obj, delayTime);
}

void WindowPool::Start() {
    Collect();
}

void WindowPool::Collect() {
    if (collected_) return;
    collected_ = true;
    // Gathered in a local list first, so that one pool component without a template leaves
    // _SourceGameObject unchanged rather than half filled.
    std::vector<platform::Ref<SceneObject>> found;
    for (PrefabPool* p : GetComponentsInChildren<PrefabPool>()) {
        if (!p->Prefab) {
            Debug::LogError("WindowPool p.Prefab.gameObject: the pool component on " + p->name() + " has no template");
            return;  // the array stays as it was
        }
        found.push_back(p->Prefab);
    }
    // Appended behind entries already present; Find returns the first match, so those win over a
    // collected template of the same name.
    _SourceGameObject.insert(_SourceGameObject.end(), found.begin(), found.end());
}

const SceneObject* WindowPool::Find(const std::string& name) const {
    for (const platform::Ref<SceneObject>& t : _SourceGameObject) {
        if (t && t->name() == name) return t.get();
    }
    return nullptr;
}
