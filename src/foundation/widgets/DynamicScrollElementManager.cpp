/*
 * Measures one row by filling a pooled clone and reading the height its layout asks for. The order
 * matters: index and event fill the clone before its fitters are rebuilt, and the height is read
 * before the clone goes back to the pool.
 */
#include "foundation/widgets/DynamicScrollElementManager.h"

#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"

void DynamicScrollElementManager::Initialize(int32_t index) {
    Measure(&index);
}

void DynamicScrollElementManager::Initialize() {
    Measure(nullptr);
}

void DynamicScrollElementManager::Measure(const int32_t* index) {
    if (!_elementPrefab) return;
    const DynamicScrollElement* pattern = _elementPrefab->GetComponent<DynamicScrollElement>();
    if (!pattern) return;
    DynamicScrollElement* clone = PrefabPool::Spawn(pattern, platform::Vector3{}, platform::Quaternion{}, _root.get());
    if (!clone) return;
    if (index) clone->setIndex(*index);
    _OnDynamicScrollElementEvent.Invoke(clone);
    clone->UpdateContentFitter();
    float height = clone->GetObjectVec2().y;
    if (_scrollRectContentTool) {
        _scrollRectContentTool->UpdateElement(height);
        _scrollRectContentTool->AddContentRect(height);
    }
    PrefabPool::Despawn(clone->sceneObject());
}
