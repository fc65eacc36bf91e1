// socket_io::MonoSingleton<ChildType>: the singleton base of the socket layer, with its own common
// ancestor; it behaves as ::MonoSingleton<T> (a later copy logs the singleton error and stays,
// destroying any copy clears Instance).
#pragma once

#include "foundation/core/Debug.h"
#include "foundation/core/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace socket_io {

class MonoSingletonBase : public platform::Component {
  protected:
    MonoSingletonBase() = default;
};

template <class ChildType>
class MonoSingleton : public MonoSingletonBase {
  public:
    static ChildType* Instance() { return _Instance.get(); }
    static bool IsExist() { return static_cast<bool>(_Instance); }

  protected:
    MonoSingleton() = default;

    void Awake() override {
        if (IsExist()) {
            Debug::LogErrorFormat("{0} is a singleton! There is already an instance in the scene.",
                                  FullTypeName<ChildType>());
            return;
        }
        _Instance = static_cast<ChildType*>(this);
    }
    void OnDestroy() override { _Instance = nullptr; }

    inline static platform::Ref<ChildType> _Instance;
};

}  // namespace socket_io
