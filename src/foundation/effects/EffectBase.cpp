/*
 * Returns keyed effects to their pool and finds their sub-effect entries by key.
 */
#include "foundation/effects/EffectBase.h"

#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

void EffectBase::Despawn() {
    if (_ReturnRect && isAwake) transform()->setLocalScale(initialScale);
    PrefabPool::Despawn(sceneObject(), DelaySecend());
}

EffectEventStatus* EffectBase::FindStatus(const std::string& key) {
    // Iterates by reference, since the returned pointer must address the stored entry; resizing
    // the vector invalidates it.
    for (EffectEventStatus& s : effectEventStatus) {
        if (s.key == key) return &s;
    }
    return nullptr;
}

void EffectBase::CaptureInitialScale() {
    initialScale = transform()->localScale();
    isAwake = true;
}
