// The steps shared by the singletons that survive scene loads while the copies placed in later scenes
// carry that scene's listeners (MonoSingletonDontDestroy<T>, SocketIOSingletionDontDestroy<T>). The first
// copy becomes Instance, its scene object's name gets "DT" appended, it is kept across loads and hears
// every scene unload (SceneUnloaded). A later copy stays in its scene as the event host: on creation it
// calls UpdateEvent(), which makes each of the survivor's hand-over event fields drop its run-time
// listeners and forward to the copy's same-named field. Only destroying the Instance clears it.
//
// `Rules` says which fields take part and whether the service must list its fields:
//   static constexpr bool kFieldsRequired;  // a service without a static EventFields() does not compile
//   static bool HandsOver(const EventField<ChildType>& field, ChildType& owner);
#pragma once

#include <concepts>
#include <vector>

#include "foundation/core/EventFields.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace singleton_detail {

template <class ChildType, class Base, class Rules>
class HandOverSingleton : public Base {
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
            if (!Rules::HandsOver(field, *copy)) continue;
            field.forward(*survivor, copyRef);
        }
    }
    // On the survivor: removes the run-time listeners of every hand-over field that is set, cutting it
    // loose from the scene copy.
    void RemoveAllInvoke() {
        ChildType* self = static_cast<ChildType*>(this);
        for (const EventField<ChildType>& field : Fields()) {
            if (Rules::HandsOver(field, *self)) field.clear(*self);
        }
    }

  protected:
    // Checked here, where the service's class is complete.
    HandOverSingleton() {
        static_assert(!Rules::kFieldsRequired || ListsEventFields(), "a survivor service declares EventFields()");
    }

    // ---- scene notifications (empty here) ----
    virtual void SceneUnloaded(platform::Scene& scene) { (void)scene; }

    // ---- creation and destruction hooks ----
    void Awake() override {
        if (IsExist()) {
            UpdateEvent();
            return;
        }
        platform::Ref<HandOverSingleton> self(this);
        unloadedId_ = platform::SceneManager::AddSceneUnloaded([self](platform::Scene& scene) {
            if (self) self->SceneUnloaded(scene);
        });
        _Instance = static_cast<ChildType*>(this);
        this->sceneObject()->setName(this->sceneObject()->name() + "DT");
        platform::Object::DontDestroyOnLoad(this->sceneObject());
    }
    void OnDestroy() override {
        if (_Instance.get() != static_cast<ChildType*>(this)) return;
        _Instance = nullptr;
        if (unloadedId_ >= 0) platform::SceneManager::RemoveSceneUnloaded(unloadedId_);
        unloadedId_ = -1;
    }

    inline static platform::Ref<ChildType> _Instance;

  private:
    // Whether the service declares its event fields (an empty list when it has none).
    static constexpr bool ListsEventFields() {
        return requires {
            { ChildType::EventFields() } -> std::convertible_to<std::vector<EventField<ChildType>>>;
        };
    }

    static std::vector<EventField<ChildType>> Fields() {
        if constexpr (Rules::kFieldsRequired) {
            static_assert(ListsEventFields(), "a survivor service declares EventFields()");
            return ChildType::EventFields();
        } else if constexpr (requires { ChildType::EventFields(); }) {
            return ChildType::EventFields();
        } else {
            return {};
        }
    }

    int unloadedId_ = -1;
};

}  // namespace singleton_detail
