// GameObjectSubPool: lends further templates to the scene's GameObjectPool: the pool components under each
// object of SubPools (the object and its active descendants) join it when the GameObjectPool starts.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObjectSubPool : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> _subPools;

    const std::vector<platform::Ref<platform::SceneObject>>& SubPools() const { return _subPools; }
    void setSubPools(std::vector<platform::Ref<platform::SceneObject>> pools) { _subPools = std::move(pools); }
};
