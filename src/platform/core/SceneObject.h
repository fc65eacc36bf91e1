// SceneObject: a named node of a scene. It owns its Transform (always its first component), its other
// components and its children, and has an active flag of its own; it is active in the hierarchy when it
// and all its ancestors are active.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class Scene;
class Prefab;

class SceneObject : public Object, public detail::PooledObject {
  public:
    ~SceneObject() override;

    // ---- creation ----
    // A new active object under `parent`, or a root of the scene being built (while a scene builder
    // runs) or of the active scene.
    static SceneObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    SceneObject* CreateChild(std::string name);

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // ---- tag ----
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // ---- layer (0 to 31; 0 is the default layer) ----
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // ---- place ----
    Transform* transform() const { return transform_; }
    // The scene of its root.
    Scene* scene() const;
    SceneObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;
    // The path of names from its root, "Root/Panel/Button".
    std::string path() const;

    // ---- components ----
    // Adds a component built from `args`; returns it (owned by this object). Adding a Transform subclass
    // replaces the transform and keeps its place and pose.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // On itself, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On itself, then its ancestors; inactive objects only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* componentAt(int index) const { return components_[static_cast<size_t>(index)].get(); }

    // ---- finds ----
    // An active object of the loaded scenes by name, or by path ("Canvas/Panel"; a leading '/' asks for
    // a root); null when there is none.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);

    // ---- messages ----
    // Delivers to every component of this object that handles `name` (disabled ones included); nothing on
    // an inactive object. With `requireReceiver`, a message that no component handles is logged.
    void SendMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true);
    // The same to this object and every active descendant.
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true);
    // The same to this object and each ancestor.
    void SendMessageUpwards(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true);

    // ---- origin ----
    // The prefab that built this object (clones run it again); null for objects built otherwise.
    const std::shared_ptr<const Prefab>& prefab() const { return prefab_; }
    void setPrefab(std::shared_ptr<const Prefab> prefab) { prefab_ = std::move(prefab); }

  private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class detail::Lifecycle;

    explicit SceneObject(std::string name);
    void DestroyObject() override;
    Component* Attach(std::unique_ptr<Component> component);
    void RecomputeActivity();
    void CollectActivityChanges(bool parentActive, std::vector<SceneObject*>& changed);
    bool Deliver(std::string_view name, const MessageArg& arg);
    Component* ReplaceTransform(std::unique_ptr<Component> transform);
    void CollectInChildren(std::vector<Component*>& out, bool includeInactive, bool firstOnly,
                           bool (*match)(Component*)) const;

    Scene* scene_ = nullptr;  // set on roots only
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::shared_ptr<const Prefab> prefab_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;  // being destroyed: nothing in it wakes up any more
};

// ---- templates ----

namespace detail {
// The object that the component being constructed will belong to (read by Component's constructor).
SceneObject*& ConstructingOwner();
}  // namespace detail

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    SceneObject*& owner = detail::ConstructingOwner();
    SceneObject* previous = owner;
    owner = this;
    std::unique_ptr<T> made;
    try {
        made = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        owner = previous;
        throw;
    }
    owner = previous;
    T* raw = made.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(made));
    } else {
        Attach(std::move(made));
    }
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren(found, includeInactive, true, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren(found, includeInactive, false, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (auto* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        for (auto* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return sceneObject_ ? sceneObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return sceneObject_ ? sceneObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_ ? sceneObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return sceneObject_ ? sceneObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return sceneObject_ ? sceneObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return sceneObject_ ? sceneObject_->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

namespace detail {
// All scene objects of the loaded scenes in scene and tree order (the finds walk this).
void ForEachLoadedObject(bool includeInactive, const std::function<bool(SceneObject&)>& visit);
// The component at the same place in `clone` as `original` has in `originalRoot`.
Component* MatchingComponent(const SceneObject& originalRoot, const Component& original, SceneObject& clone);
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::ForEachLoadedObject(includeInactive, [&](SceneObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::ForEachLoadedObject(includeInactive, [&](SceneObject& o) {
        for (auto* t : o.GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent) requires std::is_base_of_v<Component, T> {
    if (!original || !original->sceneObject()) return nullptr;
    SceneObject* clone = Instantiate(original->sceneObject(), parent);
    if (!clone) return nullptr;
    return dynamic_cast<T*>(detail::MatchingComponent(*original->sceneObject(), *original, *clone));
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, const Vector3& position,
                       const Quaternion& rotation) requires std::is_base_of_v<Component, T> {
    if (!original || !original->sceneObject()) return nullptr;
    SceneObject* clone = Instantiate(original->sceneObject(), parent, position, rotation);
    if (!clone) return nullptr;
    return dynamic_cast<T*>(detail::MatchingComponent(*original->sceneObject(), *original, *clone));
}

}  // namespace platform

#include "platform/core/Transform.h"
