/*
 * Passes its own scene object to PrefabPool with zero delay.
 */
#include "foundation/effects/LeanPoolItemDespawn.h"

#include "foundation/effects/PrefabPool.h"

void LeanPoolItemDespawn::Despawn() {
    PrefabPool::Despawn(sceneObject(), 0.0f);
}
