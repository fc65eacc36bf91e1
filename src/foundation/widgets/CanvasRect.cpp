/*
 * Finds and measures rectangles for the ratio adapters by walking up the parent chain, and lets
 * their coroutines await the end of a screen turn. Nothing is kept here between calls; the state
 * of the turn is read from the detector.
 */
#include "foundation/widgets/CanvasRect.h"

#include "foundation/widgets/RectTransformDetector.h"
#include "platform/core/SceneObject.h"

namespace canvas_rect {

platform::RectTransform* OutermostRect(const platform::SceneObject* object) {
    if (!object) return nullptr;
    platform::RectTransform* found = nullptr;
    for (platform::Transform* t = object->transform(); t; t = t->parent()) {
        // The walk goes on to the root, so a later match replaces an earlier one; ancestors
        // without a UI rectangle are passed over.
        if (auto* rect = dynamic_cast<platform::RectTransform*>(t)) found = rect;
    }
    return found;
}

platform::RectTransform* NearestRect(const platform::SceneObject* object) {
    if (!object) return nullptr;
    for (platform::Transform* t = object->transform(); t; t = t->parent()) {
        if (auto* rect = dynamic_cast<platform::RectTransform*>(t)) return rect;
    }
    return nullptr;
}

float Aspect(const platform::RectTransform& rect) {
    platform::Rect r = rect.rect();
    return r.height != 0 ? r.width / r.height : 0.0f;
}

platform::Routine WaitForTurnedCanvas() {
    if (!RectTransformDetector::IsExist() || !RectTransformDetector::Instance()->IsRotation()) co_return;
    // A detector that goes away (its scene unloading) ends the wait too.
    co_await platform::WaitUntil{
        [] { return !RectTransformDetector::IsExist() || RectTransformDetector::Instance()->IsDimensionsChange(); }};
}

bool IsStretched(const platform::RectTransform& rect) {
    platform::Vector2 d = rect.anchorMax() - rect.anchorMin();
    // Compares the squared distance, so anchors less than about 0.00001 apart count as one point
    // and rounding does not make an element stretched.
    return d.x * d.x + d.y * d.y >= 1e-10f;
}

}  // namespace canvas_rect
