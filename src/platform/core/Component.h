// Component: a piece of behaviour or state attached to a scene object.
//
// How to use the core
// -------------------
//   class Lamp : public platform::Component {
//   public:
//       explicit Lamp(float period) : period_(period) {          // constructor arguments come from
//           RegisterMessage("AnimationEnd", [this] { ... });     // AddComponent<Lamp>(0.5f)
//       }
//   protected:
//       void Awake() override { ... }         // when added (or when its object first becomes active)
//       void OnEnable() override { ... }      // right after Awake, and each time it is enabled again
//       void Start() override { ... }         // once, before its first Update
//       void Update() override { ... }        // every frame while active and enabled
//       void OnDisable() override { ... }
//       void OnDestroy() override { ... }     // on the way out (its routines are already stopped)
//   private:
//       float period_;
//   };
//
//   SceneObject* go = SceneObject::Create("Lamp", parent);   // parent: a Transform*, or null for a root
//   Lamp* lamp = go->AddComponent<Lamp>(0.5f);               // returns a plain pointer, owned by `go`
//   Ref<Lamp> keep = lamp;                                   // keep it across frames through a Ref
//   Object::Destroy(go);                                     // at the end of the frame; `keep` turns false
//
// Ownership: a scene object owns its components and children; everything else refers through Ref<T>.
// Creation hooks of components added by a scene or prefab builder run after the builder returns, in the
// order the components were added, so the builder can set their fields first. Outside builders, Awake
// and OnEnable run inside AddComponent. A component's constructor may use sceneObject() and
// RegisterMessage(); the rest of the scene belongs in Awake or later.
//
// Update, LateUpdate and FixedUpdate cost nothing for a component that does not override them (the
// frame loop stops calling the base versions after their first call; an override must not call them).
//
// Application life cycle: OnApplicationPause, OnApplicationFocus, OnApplicationQuit and OnLowMemory reach
// every awake component of an active scene object, enabled or not.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Message.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Engine;
namespace detail {
class Scheduler;
class Lifecycle;
}  // namespace detail

class Component : public Object, public detail::PooledObject {
  public:
    ~Component() override;

    // ---- where it sits ----
    SceneObject* sceneObject() const { return sceneObject_; }
    Transform* transform() const;
    // A component's name is its scene object's name.
    const std::string& name() const override;
    void setName(std::string name) override;

    // ---- enabled ----
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled, and its scene object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // ---- components of the same object and its hierarchy (see SceneObject) ----
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // ---- routines ----
    // Runs the routine at once up to its first wait. Refused (an error in the log, an empty handle) when
    // the scene object is not active in the hierarchy.
    Coroutine StartCoroutine(Routine routine);
    // Stops a routine this component started; nothing for one that ended or belongs to another.
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // ---- messages by name ----
    void RegisterMessage(std::string name, std::function<void()> handler);
    void RegisterMessage(std::string name, MessageHandler handler);
    void UnregisterMessage(std::string_view name);
    // Destroyed and waiting to be removed at the end of the frame: lookups of components skip it.
    bool isBeingDestroyed() const { return destroyed_; }
    bool HandlesMessage(std::string_view name) const;
    // Calls this component's handler of `name`; false when it has none.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg = {});
    // To every component of this component's scene object (see SceneObject::SendMessage).
    void SendMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true) const;
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true) const;
    void SendMessageUpwards(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true) const;

    // ---- delayed calls of this component's own messages (game time) ----
    // They run whether or not the component is enabled or its object active, until cancelled or the
    // component is destroyed; StopAllCoroutines leaves them alone.
    void Invoke(std::string name, float delaySeconds);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatRateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // ---- description, for scene tree dumps ----
    // The class name without namespaces.
    virtual std::string TypeName() const;
    // A short text of the state that a screen would show (a label's text, an image's sprite); "" for none.
    virtual std::string DebugState() const { return {}; }

  protected:
    Component();

    // ---- life cycle ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // ---- application life cycle ----
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}

    // ---- hierarchy notifications ----
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

  private:
    friend class SceneObject;
    friend class Transform;
    friend class Engine;
    friend class detail::Scheduler;
    friend class detail::Lifecycle;

    void DestroyObject() override;

    struct NamedHandler {
        std::string name;
        MessageHandler handler;
    };

    SceneObject* sceneObject_ = nullptr;
    std::vector<NamedHandler> messages_;
    std::vector<uint32_t> routineSlots_;  // scheduler slots of the routines it started
    int32_t updateSlot_ = -1;             // positions in the frame loop's call lists, -1 when absent
    int32_t lateUpdateSlot_ = -1;
    int32_t fixedUpdateSlot_ = -1;
    int32_t startSlot_ = -1;  // position in the queue of components waiting for Start, -1 when absent
    bool enabled_ = true;
    bool awake_ = false;      // Awake has run
    bool live_ = false;       // OnEnable has run and OnDisable not since
    bool started_ = false;    // Start has run
    bool destroyed_ = false;  // on its way out: no more hooks
    bool noUpdate_ = false;   // the class does not override Update (found out at the first call)
    bool noLateUpdate_ = false;
    bool noFixedUpdate_ = false;
};

}  // namespace platform

#include "platform/core/SceneObject.h"
