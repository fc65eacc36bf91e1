// MonoSingletonDontDestroy<ChildType>: a singleton that survives scene loads while the copies placed in
// later scenes carry that scene's listeners. The first copy becomes Instance, its scene object's name
// gets "DT" appended, it is kept across loads and hears every scene unload (SceneUnloaded). A later copy
// stays in its scene as the event host: on creation it calls UpdateEvent(), which makes each of the
// survivor's hand-over event fields drop its run-time listeners and forward to the copy's same-named
// field. Only destroying the Instance clears it.
//
// The fields are paired by name through the service's static EventFields() (EventFields.h); a service
// without it hands nothing over.
#pragma once

#include <vector>

#include "content/MonoSingletonBase.h"
#include "foundation/core/EventFields.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

template <class ChildType>
class MonoSingletonDontDestroy : public MonoSingletonBase {
  public:
    static ChildType* Instance() { return _Instance.get(); }
    static bool IsExist() { return static_cast<bool>(_Instance); }

    // ---- event hand-over ----
    // On a copy: each hand-over field of the survivor that the copy has set loses its run-time listeners
    // and gets one that raises the copy's field with the same payload.
    void UpdateEvent() {
        ChildType* survivor = Instance();
        ChildType* copy = static_cast<ChildType*>(this);
        if (!survivor || survivor == copy) return;
        platform::Ref<ChildType> copyRef(copy);
        for (const EventField<ChildType>& field : Fields()) {
            if (!field.handOver || !field.isSet(*copy)) continue;
            field.forward(*survivor, copyRef);
        }
    }
    // On the survivor: removes the run-time listeners of every hand-over field that is set, cutting it
    // loose from the scene copy.
    void RemoveAllInvoke() {
        ChildType* self = static_cast<ChildType*>(this);
        for (const EventField<ChildType>& field : Fields()) {
            if (field.handOver && field.isSet(*self)) field.clear(*self);
        }
    }

  protected:
    MonoSingletonDontDestroy() = default;

    // ---- scene notifications (empty here) ----
    virtual void SceneUnloaded(platform::Scene& scene) { (void)scene; }

    // ---- creation and destruction hooks ----
    void Awake() override {
        if (IsExist()) {
            UpdateEvent();
            return;
        }
        platform::Ref<MonoSingletonDontDestroy> self(this);
        unloadedId_ = platform::SceneManager::AddSceneUnloaded([self](platform::Scene& scene) {
            if (self) self->SceneUnloaded(scene);
        });
        _Instance = static_cast<ChildType*>(this);
        sceneObject()->setName(sceneObject()->name() + "DT");
        platform::Object::DontDestroyOnLoad(sceneObject());
    }
    void OnDestroy() override {
        if (_Instance.get() != static_cast<ChildType*>(this)) return;
        _Instance = nullptr;
        if (unloadedId_ >= 0) platform::SceneManager::RemoveSceneUnloaded(unloadedId_);
        unloadedId_ = -1;
    }

    inline static platform::Ref<ChildType> _Instance;

  private:
    static std::vector<EventField<ChildType>> Fields() {
        if constexpr (requires { ChildType::EventFields(); }) {
            return ChildType::EventFields();
        } else {
            return {};
        }
    }

    int unloadedId_ = -1;
};
