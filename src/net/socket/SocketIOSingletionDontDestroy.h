// SocketIOSingletionDontDestroy<ChildType>: the socket component as a singleton that survives scene loads,
// on the steps it shares with MonoSingletonDontDestroy<T> (HandOverSingleton.h): the first copy becomes
// Instance, gets "DT" appended to its object's name, is kept across loads and hears every scene unload; a
// later copy stays in its scene as the event host and calls UpdateEvent(). Only destroying the Instance
// clears it.
//
// The hand-over pairs fields by name through ChildType::EventFields(), whose fields a socket service makes
// with MakeSocketEventField: six kinds only are handed over (the event without payload, IntEvent,
// FloatEvent, DoubleEvent, StringEvent and BoolEvent); the feature events that the foundation's form also
// hands over are left alone here.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "foundation/core/EventFields.h"
#include "foundation/core/HandOverSingleton.h"
#include "net/socket/SocketIO.h"

// The event field of a socket service, for its static EventFields(): as MakeEventField, with the socket
// base's six kinds deciding the hand-over.
template <class T, class B, class M>
requires std::is_base_of_v<B, T> EventField<T> MakeSocketEventField(std::string name, M B::*member) {
    EventField<T> field = MakeEventField<T>(std::move(name), static_cast<M T::*>(member));
    using E = typename event_fields_detail::EventOfField<M>::type;
    field.handOver = IsCoreHandOverEvent<E>::value;
    return field;
}

namespace socket_io_detail {
// A field takes part when its declared class is one of the six kinds and it holds an event; a service
// without EventFields() hands nothing over.
struct SocketHandOverRules {
    static constexpr bool kFieldsRequired = false;
    template <class T>
    static bool HandsOver(const EventField<T>& field, T& owner) {
        return field.handOver && field.isSet(owner);
    }
};
}  // namespace socket_io_detail

template <class ChildType>
class SocketIOSingletionDontDestroy
    : public singleton_detail::HandOverSingleton<ChildType, SocketIO, socket_io_detail::SocketHandOverRules> {
  protected:
    SocketIOSingletionDontDestroy() = default;
};
