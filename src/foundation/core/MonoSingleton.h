// MonoSingleton<ChildType>: the base of the services that are created anew with every scene. The first
// copy created becomes the class-wide Instance; a later copy logs "{0} is a singleton! There is already
// an instance in the scene." and stays in the scene, unreachable through Instance (its own class's
// creation steps still run). Destroying any copy clears Instance.
//
//   class PlayerProxy : public MonoSingleton<PlayerProxy> {
//     protected:
//       void Awake() override { MonoSingleton::Awake(); Load(); }     // the base's first
//       void OnDestroy() override { Save(); MonoSingleton::OnDestroy(); }  // the base's last
//   };
//   if (PlayerProxy::IsExist()) PlayerProxy::Instance()->...;
#pragma once

#include "content/MonoSingletonBase.h"
#include "foundation/core/Debug.h"
#include "foundation/core/TypeName.h"
#include "platform/core/Object.h"

template <class ChildType>
class MonoSingleton : public MonoSingletonBase {
  public:
    // The current instance; null when none lives.
    static ChildType* Instance() { return _Instance.get(); }
    // True while an instance is held and has not been destroyed.
    static bool IsExist() { return static_cast<bool>(_Instance); }

  protected:
    MonoSingleton() = default;

    // ---- creation and destruction hooks ----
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
