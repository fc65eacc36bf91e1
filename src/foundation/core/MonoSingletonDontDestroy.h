// MonoSingletonDontDestroy<ChildType>: a singleton that survives scene loads while the copies placed in
// later scenes carry that scene's listeners. The first copy becomes Instance, its scene object's name
// gets "DT" appended, it is kept across loads and hears every scene unload (SceneUnloaded). A later copy
// stays in its scene as the event host: on creation it calls UpdateEvent(), which makes each of the
// survivor's hand-over event fields drop its run-time listeners and forward to the copy's same-named
// field. Only destroying the Instance clears it.
//
// The fields are paired by name through the service's static EventFields() (EventFields.h), which every
// such service must declare (an empty list when it has no events): a service without it does not compile.
#pragma once

#include "content/MonoSingletonBase.h"
#include "foundation/core/EventFields.h"
#include "foundation/core/HandOverSingleton.h"

namespace singleton_detail {
// Every field whose value is exactly of a hand-over kind (IsHandOverEvent) takes part.
struct ExactHandOverRules {
    static constexpr bool kFieldsRequired = true;
    template <class T>
    static bool HandsOver(const EventField<T>& field, T& owner) {
        return field.handsOver(owner);
    }
};
}  // namespace singleton_detail

template <class ChildType>
class MonoSingletonDontDestroy
    : public singleton_detail::HandOverSingleton<ChildType, MonoSingletonBase, singleton_detail::ExactHandOverRules> {
  protected:
    MonoSingletonDontDestroy() = default;
};
