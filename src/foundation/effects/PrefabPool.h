// PrefabPool: the keeping of clones of one template. Scene data places one pool component per template
// (on the object that lends the template to a scene pool, or on one of its descendants); the scene pools
// (GameObjectPool, EffectPool, WindowPool) register the templates by name, and every take and hand-back
// goes through the static Spawn and Despawn below, which find the pool component of the template or of
// the clone.
//
// A clone is taken active under the caller's parent at a world pose, reusing a clone that was handed back
// earlier or building a new one from the template; a clone that is handed back is deactivated and kept
// under its pool component's object for the next taker, after a delay in game seconds when one is given.
// Pooled objects are never destroyed by their takers. With notification on, the components of a clone
// receive the message "OnSpawn" when it is taken and "OnDespawn" when it is handed back.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

enum class PoolNotification {
    None = 0,              // no messages
    SendMessage = 1,       // to the components of the clone's root
    BroadcastMessage = 2,  // to the components of the clone's root and of its active descendants
};

class PrefabPool : public platform::Component {
  public:
    PrefabPool();
    ~PrefabPool() override;

    // ---- editor data ----
    platform::Ref<platform::SceneObject> Prefab;  // the template; its name is the template's name
    int32_t Preload = 0;                          // clones built, inactive, when the pool wakes
    int32_t Capacity = 0;                         // most clones alive at once; 0 for no limit
    PoolNotification Notification = PoolNotification::SendMessage;

    // ---- taking and handing back ----
    // A clone of `templateObject` from its pool component, active under `parent` at the world pose; a
    // template that no pool component keeps gets a pool of its own first. Null (and an error in the log)
    // without a template or when its pool's capacity is used up.
    static platform::SceneObject* Spawn(const platform::SceneObject* templateObject, const platform::Vector3& position,
                                        const platform::Quaternion& rotation, platform::Transform* parent);
    // The component of a clone that stands where `templateComponent` stands on its template.
    template <class T>
    static T* Spawn(const T* templateComponent, const platform::Vector3& position, const platform::Quaternion& rotation,
                    platform::Transform* parent) {
        if (!templateComponent) return nullptr;
        const platform::SceneObject* templateObject = templateComponent->sceneObject();
        platform::SceneObject* clone = Spawn(templateObject, position, rotation, parent);
        if (!clone) return nullptr;
        return dynamic_cast<T*>(platform::detail::MatchingComponent(*templateObject, *templateComponent, *clone));
    }
    // Hands a clone back to its pool after `delaySeconds` of game time (at once for 0 or less). A clone
    // already handed back is left alone; an object that no pool gave out is logged and deactivated.
    static void Despawn(platform::SceneObject* clone, float delaySeconds = 0.0f);
    // Hands every active child of `parent` back to its pool at once (nothing for no parent).
    static void DespawnChildren(platform::SceneObject* parent);
    // The pool component that gave out `clone`, or null.
    static PrefabPool* PoolOf(const platform::SceneObject* clone);
    // The pool component that keeps `templateObject`, or null.
    static PrefabPool* PoolFor(const platform::SceneObject* templateObject);

    // ---- reading ----
    int spawnedCount() const;
    int despawnedCount() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    static PrefabPool* PoolOfItsOwn(const platform::SceneObject* templateObject);

    struct Pending {
        platform::Ref<platform::SceneObject> clone;
        double at;  // game time of the hand-back
    };

    platform::SceneObject* Take(const platform::Vector3& position, const platform::Quaternion& rotation,
                                platform::Transform* parent);
    platform::SceneObject* Build(platform::Transform* parent, const platform::Vector3& position,
                                 const platform::Quaternion& rotation);
    void HandBack(platform::SceneObject* clone);
    void Later(platform::SceneObject* clone, double at);
    void Notify(platform::SceneObject* clone, const char* message) const;
    void Prune();

    std::vector<platform::Ref<platform::SceneObject>> spawned_;
    std::vector<platform::Ref<platform::SceneObject>> despawned_;
    std::vector<Pending> pending_;
};
