// Object: the base of everything that lives in a scene (scene objects, components, scenes) and of
// assets that can be destroyed. Ref<T>: the non-owning handle that turns false once its target is
// destroyed; code keeps other objects through it, never through raw pointers held across frames.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/ShownChanges.h"

namespace platform {

class Object;
class SceneObject;
class Component;
class Transform;
class Prefab;
struct Vector3;
struct Quaternion;

namespace detail {
class Lifecycle;

// Shared between an object and the handles to it; the object clears `target` when it is destroyed.
// Counted without atomics: objects and handles belong to the main thread (and so does the pool that
// holds anchors).
struct Anchor : PooledObject {
    Object* target = nullptr;
    uint32_t refs = 0;
};
}  // namespace detail

class Object {
  public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // ---- identity ----
    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string name) {
        name_ = std::move(name);
        detail::NoteShownChange();
    }
    int32_t GetInstanceID() const { return id_; }
    // True from the moment Destroy() is asked for until the object is gone.
    bool destroyRequested() const { return destroyRequested_; }

    // ---- destruction ----
    // Destroys a scene object (with its children and components), a component, or any other object,
    // at the end of the current frame, or `delaySeconds` of game time later. Null is ignored.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    // Destroys at once. For tools and tests; the system's code uses Destroy().
    static void DestroyImmediate(Object* obj);
    // Keeps a root scene object (or the object of a component) across scene loads, in the scene of the
    // survivors.
    static void DontDestroyOnLoad(Object* obj);

    // ---- finds across all loaded scenes, in scene and tree order ----
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // ---- clones ----
    // Builds an instance of a prefab under `parent` (a root of the active scene when null). The
    // instance's creation hooks have run when it returns.
    static SceneObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static SceneObject* Instantiate(const Prefab& prefab, Transform* parent, const Vector3& position,
                                    const Quaternion& rotation);
    // Clones an object that was built from a prefab by running that prefab's builder again; the clone
    // takes the original's name, active flag and local pose. Null (and an error in the log) for an object
    // that no prefab built.
    static SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
    // The same, placed at a world position and rotation before its creation hooks run.
    static SceneObject* Instantiate(const SceneObject* original, Transform* parent, const Vector3& position,
                                    const Quaternion& rotation);
    // Clones the object of a component and returns the matching component of the clone.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr) requires std::is_base_of_v<Component, T>;
    template <class T>
    static T* Instantiate(const T* original, Transform* parent, const Vector3& position,
                          const Quaternion& rotation) requires std::is_base_of_v<Component, T>;

  protected:
    // What destroying means for an object that is neither a scene object nor a component: by default
    // only its handles turn false (its owner frees it).
    virtual void DestroyObject();
    void ReleaseAnchor();

  private:
    template <class>
    friend class Ref;
    friend class SceneObject;
    friend class Component;
    friend class Engine;
    friend class detail::Lifecycle;

    detail::Anchor* anchor_;
    std::string name_;
    int32_t id_;
    bool destroyRequested_ = false;
};

// A handle to an object that turns false (and gives null) once the object is destroyed. Reading it needs
// no complete type, so a header may keep a Ref<T> of a class it only declares.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? static_cast<const Object*>(target)->anchor_ : nullptr), ptr_(target) { Retain(); }
    Ref(const Ref& o) : anchor_(o.anchor_), ptr_(o.ptr_) { Retain(); }
    Ref(Ref&& o) noexcept : anchor_(std::exchange(o.anchor_, nullptr)), ptr_(std::exchange(o.ptr_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    ~Ref() { Release(); }

    Ref& operator=(const Ref& o) {
        if (this != &o) {
            Ref copy(o);
            Swap(copy);
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            Release();
            anchor_ = std::exchange(o.anchor_, nullptr);
            ptr_ = std::exchange(o.ptr_, nullptr);
        }
        return *this;
    }
    Ref& operator=(T* target) { return *this = Ref(target); }
    Ref& operator=(std::nullptr_t) {
        Release();
        return *this;
    }

    T* get() const { return anchor_ && anchor_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { Release(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    void Swap(Ref& o) noexcept {
        std::swap(anchor_, o.anchor_);
        std::swap(ptr_, o.ptr_);
    }
    void Retain() {
        if (anchor_) ++anchor_->refs;
    }
    void Release() {
        if (anchor_ && --anchor_->refs == 0) delete anchor_;
        anchor_ = nullptr;
        ptr_ = nullptr;
    }

    detail::Anchor* anchor_ = nullptr;
    T* ptr_ = nullptr;
};

// A handle of another type to the same object, empty when the object is not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace platform
