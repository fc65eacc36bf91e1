// SocketIOSingletionDontDestroy<ChildType>: the socket component as a singleton that survives scene loads,
// step for step as MonoSingletonDontDestroy<T>: the first copy becomes Instance,
// gets "DT" appended to its object's name, is kept across loads and hears every scene unload; a later copy
// stays in its scene as the event host and calls UpdateEvent(). Only destroying the Instance clears it.
//
// The hand-over pairs fields by name through ChildType::EventFields(), whose fields a socket service makes
// with MakeSocketEventField: six kinds only are handed over (the event without payload, IntEvent,
// FloatEvent, DoubleEvent, StringEvent and BoolEvent); the feature events that the foundation's form also
// hands over are left alone here.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include <vector>

#include "foundation/core/EventFields.h"
#include "net/socket/SocketIO.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

template <class E>
struct IsSocketHandOverEvent : std::false_type {};
template <>
struct IsSocketHandOverEvent<Event<>> : std::true_type {};
template <>
struct IsSocketHandOverEvent<IntEvent> : std::true_type {};
template <>
struct IsSocketHandOverEvent<FloatEvent> : std::true_type {};
template <>
struct IsSocketHandOverEvent<DoubleEvent> : std::true_type {};
template <>
struct IsSocketHandOverEvent<StringEvent> : std::true_type {};
template <>
struct IsSocketHandOverEvent<BoolEvent> : std::true_type {};

// The event field of a socket service, for its static EventFields(): as MakeEventField, with the socket
// base's six kinds deciding the hand-over.
template <class T, class B, class M>
requires std::is_base_of_v<B, T> EventField<T> MakeSocketEventField(std::string name, M B::*member) {
    EventField<T> field = MakeEventField<T>(std::move(name), static_cast<M T::*>(member));
    using E = typename event_fields_detail::EventOfField<M>::type;
    field.handOver = IsSocketHandOverEvent<E>::value;
    return field;
}

template <class ChildType>
class SocketIOSingletionDontDestroy : public SocketIO {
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
    // On the survivor: removes the run-time listeners of every hand-over field that is set.
    void RemoveAllInvoke() {
        ChildType* self = static_cast<ChildType*>(this);
        for (const EventField<ChildType>& field : Fields()) {
            if (field.handOver && field.isSet(*self)) field.clear(*self);
        }
    }

  protected:
    SocketIOSingletionDontDestroy() = default;

    // ---- scene notifications (empty here) ----
    virtual void SceneUnloaded(platform::Scene& scene) { (void)scene; }

    // ---- creation and destruction hooks ----
    void Awake() override {
        if (IsExist()) {
            UpdateEvent();
            return;
        }
        platform::Ref<SocketIOSingletionDontDestroy> self(this);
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
