// LeanPoolItemDespawn: lets a pooled object hand itself back from an event binding of the scene data.
#pragma once

#include "platform/core/Component.h"

class LeanPoolItemDespawn : public platform::Component {
  public:
    // Hands its own scene object back to its pool at once.
    void Despawn();
};
