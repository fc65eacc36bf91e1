// A per-path request proxy that is a scene singleton: the first copy created registers itself as the
// instance, a later copy logs the singleton error and stays inert, and destroying any copy clears the
// instance.
#pragma once

#include "foundation/core/Debug.h"
#include "foundation/core/TypeName.h"
#include "net/http/CallAPI.h"
#include "platform/core/Object.h"

template <class T>
class CallAPISingletion : public CallAPI {
  public:
    static T* Instance() { return _Instance.get(); }
    static bool IsExist() { return static_cast<bool>(_Instance); }

  protected:
    void Awake() override {
        if (_Instance) {
            Debug::LogErrorFormat("{0} is a singleton! There is already an instance in the scene.", FullTypeName<T>());
            return;
        }
        _Instance = static_cast<T*>(this);
    }
    void OnDestroy() override { _Instance = nullptr; }

  private:
    static inline platform::Ref<T> _Instance;
};
