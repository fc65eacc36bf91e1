/*
 * Awake settles which rectangle to measure; Start then multiplies the scales the objects already
 * have, so authored proportions survive.
 */
#include "foundation/widgets/ResolutionCanvasRatio.h"

#include "foundation/widgets/CanvasRect.h"

void ResolutionCanvasRatio::Awake() {
    if (!canvasRect) canvasRect = canvas_rect::OutermostRect(sceneObject());
}

void ResolutionCanvasRatio::Start() {
    if (_objects.empty() || !canvasRect) return;
    platform::Rect r = canvasRect->rect();
    float reference = _isVertical ? r.height : r.width;
    // A landscape canvas 1080 wide with the default 720 gives 1.5.
    float factor = reference / static_cast<float>(_basicRatio);
    for (const auto& object : _objects) {
        if (!object) continue;
        platform::Vector3 s = object->localScale();
        object->setLocalScale({s.x * factor, s.y * factor, s.z});
    }
}
