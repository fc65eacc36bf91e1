// The event fields of a service class, by name, for the hand-over of MonoSingletonDontDestroy<T>: a
// service lists its event fields (its own and the public and protected ones of its bases) in a static
// EventFields(), and the base pairs the survivor's fields with a scene copy's fields by name.
//
//   class FirebaseDatabaseProxy : public MonoSingletonDontDestroy<FirebaseDatabaseProxy> {
//     public:
//       StringEvent _OnValueChanged;
//       std::unique_ptr<BoolEvent> _OnConnected;  // may be empty: then it is not handed over
//       static std::vector<EventField<FirebaseDatabaseProxy>> EventFields() {
//           return {MakeEventField("_OnValueChanged", &FirebaseDatabaseProxy::_OnValueChanged),
//                   MakeEventField("_OnConnected", &FirebaseDatabaseProxy::_OnConnected)};
//       }
//   };
//
// Only fields whose value's class is exactly one of the hand-over kinds take part: the event without
// payload, IntEvent, FloatEvent, DoubleEvent, StringEvent, BoolEvent, and the feature events that
// declare themselves one with a line beside their class:
//   template <> struct IsHandOverEvent<ChatRoomDataEvent> : std::true_type {};
// A field of a class derived from one of these, or a pointer field that holds such a class, is listed
// but never handed over. A survivor with no event fields says so with an empty list: a survivor without
// EventFields() does not compile.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Object.h"

// The six kinds every survivor hands over.
template <class E>
struct IsCoreHandOverEvent : std::false_type {};
template <>
struct IsCoreHandOverEvent<Event<>> : std::true_type {};
template <>
struct IsCoreHandOverEvent<IntEvent> : std::true_type {};
template <>
struct IsCoreHandOverEvent<FloatEvent> : std::true_type {};
template <>
struct IsCoreHandOverEvent<DoubleEvent> : std::true_type {};
template <>
struct IsCoreHandOverEvent<StringEvent> : std::true_type {};
template <>
struct IsCoreHandOverEvent<BoolEvent> : std::true_type {};

// The six, and the feature events that declare themselves one.
template <class E>
struct IsHandOverEvent : IsCoreHandOverEvent<E> {};

namespace event_fields_detail {
template <class M>
struct EventOfField {
    using type = M;
    static M* Get(M& m) { return &m; }
};
template <class M>
struct EventOfField<std::unique_ptr<M>> {
    using type = M;
    static M* Get(std::unique_ptr<M>& m) { return m.get(); }
};
}  // namespace event_fields_detail

// One event field of class T: its name and what the hand-over does with it.
template <class T>
struct EventField {
    std::string name;
    bool handOver = false;  // the field's declared class is a hand-over kind
    // The survivor's field loses its run-time listeners and forwards to the copy's field of this name,
    // read again each time it fires. Nothing when either field is empty.
    std::function<void(T& survivor, platform::Ref<T> copy)> forward;
    // Removes the run-time listeners of this field (nothing when it is empty).
    std::function<void(T& owner)> clear;
    // Whether the field holds an event.
    std::function<bool(T& owner)> isSet;
    // Whether the field holds an event whose class is exactly a hand-over kind.
    std::function<bool(T& owner)> handsOver;
};

template <class T, class M>
EventField<T> MakeEventField(std::string name, M T::*member) {
    using Access = event_fields_detail::EventOfField<M>;
    using E = typename Access::type;
    EventField<T> field;
    field.name = std::move(name);
    field.handOver = IsHandOverEvent<E>::value;
    field.isSet = [member](T& owner) { return Access::Get(owner.*member) != nullptr; };
    field.handsOver = [member](T& owner) {
        const E* e = Access::Get(owner.*member);
        // The value's exact class: an event of a derived class behind the field is not handed over.
        return IsHandOverEvent<E>::value && e != nullptr && typeid(*e) == typeid(E);
    };
    field.clear = [member](T& owner) {
        if (E* e = Access::Get(owner.*member)) e->RemoveAllListeners();
    };
    field.forward = [member](T& survivor, platform::Ref<T> copy) {
        E* own = Access::Get(survivor.*member);
        if (!own || !copy || !Access::Get(copy.get()->*member)) return;
        own->RemoveAllListeners();
        own->AddListener([copy, member](const auto&... payload) {
            if (T* c = copy.get()) {
                if (E* target = Access::Get(c->*member)) target->Invoke(payload...);
            }
        });
    };
    return field;
}

// A field declared in a base class B of T (`&T::field` of an inherited field names the base's member, so
// such a field is listed as MakeEventField<T>("field", &B::field)).
template <class T, class B, class M>
requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) EventField<T> MakeEventField(std::string name,
                                                                                        M B::*member) {
    return MakeEventField<T>(std::move(name), static_cast<M T::*>(member));
}
