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
#include "foundation/core/SceneSingleton.h"

template <class ChildType>
class MonoSingleton : public singleton_detail::SceneSingleton<ChildType, MonoSingletonBase, false> {
  protected:
    MonoSingleton() = default;
};
