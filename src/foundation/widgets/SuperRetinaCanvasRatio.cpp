/*
 * Moves both ends of chosen rectangles inward by an amount worked out from the canvas aspect.
 * Awake finds the canvas and records the offsets, which must happen before Start's routine changes
 * them; that routine insets from the offsets it finds, while SecondSetScreen begins from the
 * records. Both passes share InsetFor and Inset, and do nothing without a canvas.
 */
#include "foundation/widgets/SuperRetinaCanvasRatio.h"

#include "foundation/widgets/CanvasRect.h"

using platform::RectTransform;
using platform::Vector2;

void SuperRetinaCanvasRatio::Awake() {
    if (!canvasRect) canvasRect = canvas_rect::OutermostRect(sceneObject());
    if (!canvasRect) return;
    SetInfoInit();
}

void SuperRetinaCanvasRatio::Start() {
    StartCoroutine(StartRoutine());
}

// A later call starts the records anew from the present offsets, so calling it after an inset
// would make the inset offsets the origin.
void SuperRetinaCanvasRatio::SetInfoInit() {
    _verticalOriginSuperRetina.clear();
    for (const auto& rect : childRect) {
        if (!rect || OriginOf(rect.get())) continue;
        _verticalOriginSuperRetina.push_back({rect->offsetMin(), rect->offsetMax(), rect});
    }
}

const SuperRetinaManager* SuperRetinaCanvasRatio::OriginOf(const RectTransform* rect) const {
    for (const auto& origin : _verticalOriginSuperRetina) {
        if (origin.childRect.get() == rect) return &origin;
    }
    return nullptr;
}

float SuperRetinaCanvasRatio::InsetFor(float aspect) const {
    if (_isVertical) {
        return aspect <= _verticalRatio ? (_verticalRatio - aspect) / perRatio * perAddWidth + normalChange : 0.0f;
    }
    // With the default values an aspect of 2.2 gives 0.2 / 0.1 * 10 + 50 = 70, 2.0 gives 50 and
    // 1.9 gives 0.
    return aspect >= normalRatio ? (aspect - normalRatio) / perRatio * perAddWidth + normalChange : 0.0f;
}

void SuperRetinaCanvasRatio::Inset(RectTransform& rect, Vector2 min, Vector2 max, float inset) const {
    if (_isVertical) {
        min.y += inset;
        max.y -= inset;
    } else {
        min.x += inset;
        max.x -= inset;
    }
    rect.setOffsetMin(min);
    rect.setOffsetMax(max);
}

platform::Routine SuperRetinaCanvasRatio::StartRoutine() {
    if (!canvasRect) co_return;
    co_await canvas_rect::WaitForTurnedCanvas();
    if (!canvasRect) co_return;
    screenRatio = canvas_rect::Aspect(*canvasRect);
    float inset = InsetFor(screenRatio);
    for (const auto& rect : childRect) {
        if (rect) Inset(*rect, rect->offsetMin(), rect->offsetMax(), inset);
    }
    // The limit itself does not count here, unlike in InsetFor: at exactly 2.0 the rectangles are
    // inset by 50 but the groups keep their scale.
    bool beyond = _isVertical ? screenRatio < _verticalRatio : screenRatio > normalRatio;
    if (!beyond) co_return;
    for (const auto& group : _SuperRetinaRectTransformGroup) {
        for (const auto& rect : group.childRect) {
            if (rect) rect->setLocalScale(group.vectorScale);
        }
    }
}

void SuperRetinaCanvasRatio::SecondSetScreen() {
    if (!canvasRect) return;
    screenRatio = canvas_rect::Aspect(*canvasRect);
    float inset = InsetFor(screenRatio);
    // Both orientations start from the recorded offsets, so that a further call does not inset again.
    for (const auto& rect : childRect) {
        const SuperRetinaManager* origin = rect ? OriginOf(rect.get()) : nullptr;
        // Rectangles without a record stay as they are; an inset of 0 puts the recorded ones back
        // at their origin.
        if (origin) Inset(*rect, origin->offsetMin, origin->offsetMax, inset);
    }
}
