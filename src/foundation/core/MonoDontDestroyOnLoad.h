// MonoDontDestroyOnLoad<ChildType>: a singleton that survives scene loads without renaming or scene
// notifications. A later copy logs the singleton error and stays; destroying any copy clears Instance.
#pragma once

#include "content/MonoDontDestroyOnLoadBase.h"
#include "foundation/core/Debug.h"
#include "foundation/core/TypeName.h"
#include "platform/core/Object.h"

template <class ChildType>
class MonoDontDestroyOnLoad : public MonoDontDestroyOnLoadBase {
  public:
    static ChildType* Instance() { return _Instance.get(); }
    static bool IsExist() { return static_cast<bool>(_Instance); }

  protected:
    MonoDontDestroyOnLoad() = default;

    void Awake() override {
        if (IsExist()) {
            Debug::LogErrorFormat("{0} is a singleton! There is already an instance in the scene.",
                                  FullTypeName<ChildType>());
            return;
        }
        _Instance = static_cast<ChildType*>(this);
        platform::Object::DontDestroyOnLoad(sceneObject());
    }
    void OnDestroy() override { _Instance = nullptr; }

    inline static platform::Ref<ChildType> _Instance;
};
