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

#include "content/MonoSingletonBase.h"
#include "foundation/core/SurvivingSingleton.h"

template <class ChildType>
class MonoSingletonDontDestroy : public singleton_detail::SurvivingSingleton<ChildType, MonoSingletonBase> {
  protected:
    MonoSingletonDontDestroy() = default;
};
