// The creation and destruction steps shared by MonoSingleton<T>, socket_io::MonoSingleton<T> and
// MonoDontDestroyOnLoad<T>: the first copy becomes the class-wide Instance, a later copy logs
// "{0} is a singleton! There is already an instance in the scene." and stays, and destroying any copy
// clears Instance. `Survives` also marks the instance's object to survive scene loads.
#pragma once

#include "foundation/core/Debug.h"
#include "foundation/core/TypeName.h"
#include "platform/core/Object.h"

namespace singleton_detail {

template <class ChildType, class Base, bool Survives>
class SceneSingleton : public Base {
  public:
    // The current instance; null when none lives.
    static ChildType* Instance() { return _Instance.get(); }
    // True while an instance is held and has not been destroyed.
    static bool IsExist() { return static_cast<bool>(_Instance); }

  protected:
    SceneSingleton() = default;

    // ---- creation and destruction hooks ----
    void Awake() override {
        if (IsExist()) {
            Debug::LogErrorFormat("{0} is a singleton! There is already an instance in the scene.",
                                  FullTypeName<ChildType>());
            return;
        }
        _Instance = static_cast<ChildType*>(this);
        if constexpr (Survives) platform::Object::DontDestroyOnLoad(this->sceneObject());
    }
    void OnDestroy() override { _Instance = nullptr; }

    inline static platform::Ref<ChildType> _Instance;
};

}  // namespace singleton_detail
