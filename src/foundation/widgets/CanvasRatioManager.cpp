/*
 * Adapts the targets of three groups (scales, offsets, anchored positions) to the aspect of the
 * canvas, in two separate passes. The start pass runs in a coroutine, after a possible screen turn
 * has settled, and changes offsets and positions relative to what they are at that moment. The
 * second pass computes each pose from the records instead, so it can be repeated without drifting.
 * Those records hold original poses only if SetInfoInit ran before the start pass changed the
 * targets; a rectangle without a record is left alone by the second pass.
 */
#include "foundation/widgets/CanvasRatioManager.h"

#include "foundation/widgets/CanvasRect.h"

using platform::RectTransform;
using platform::Vector2;

void CanvasRatioManager::Awake() {
    if (!canvasRect) canvasRect = canvas_rect::OutermostRect(sceneObject());
}

void CanvasRatioManager::Start() {
    StartCoroutine(StartRoutine());
}

platform::Routine CanvasRatioManager::StartRoutine() {
    if (!canvasRect) co_return;
    co_await canvas_rect::WaitForTurnedCanvas();
    // The wait can span many frames, so the canvas reference is tested again before it is
    // measured.
    if (!canvasRect) co_return;
    screenRatio = canvas_rect::Aspect(*canvasRect);
    ApplyStartRule();
}

void CanvasRatioManager::ApplyStartRule() {
    // Portrait adapts strictly between the two ratios: with 0.668 and 1.5, a 720 by 960 canvas
    // (0.75) does, while 668 by 1000 and 1600 by 1000 do not. Landscape has only the upper bound.
    if (screenRatio >= normalRatio) return;
    if (_isVertical && screenRatio <= verticalRatio) return;
    for (const auto& group : _CanvasRatioScaleGroup) {
        for (const auto& rect : group.childRect) {
            if (rect) rect->setLocalScale(group.vectorScale);
        }
        for (const auto& trans : group.childTrans) {
            if (trans) trans->setLocalScale(group.vectorScale);
        }
    }
    for (const auto& group : _CanvasRatioRectTransformGroup) {
        for (const auto& rect : group.childRect) {
            if (!rect) continue;
            Vector2 min = rect->offsetMin(), max = rect->offsetMax();
            // With a normalChange of -100, offsets 0 and 0 become -100 and 100: the rectangle
            // grows by 200, evenly on both sides.
            rect->setOffsetMin({min.x + group.normalChange, min.y});
            rect->setOffsetMax({max.x - group.normalChange, max.y});
        }
    }
    for (const auto& group : _CanvasRatioRectTransformVectorGroup) {
        for (const auto& rect : group.childRect) {
            if (rect) rect->setAnchoredPosition3D(rect->anchoredPosition3D() + group.vectorTransform);
        }
    }
}

OriginCanvasRatioGroup CanvasRatioManager::SetRectTranform(RectTransform* rect) {
    OriginCanvasRatioGroup origin;
    if (!rect) return origin;
    origin.scaleTransform = rect->localScale();
    origin.vectorTransform = rect->anchoredPosition3D();
    origin.offsetMin = rect->offsetMin();
    origin.offsetMax = rect->offsetMax();
    origin.childRect = rect;
    return origin;
}

const OriginCanvasRatioGroup* CanvasRatioManager::OriginOf(const RectTransform* rect) const {
    // The result points into the vector, so it holds only until the records are cleared or added
    // to.
    for (const auto& origin : _verticalCanvasOrigins) {
        if (origin.childRect.get() == rect) return &origin;
    }
    return nullptr;
}

void CanvasRatioManager::Record(RectTransform* rect) {
    // A rectangle listed in several groups gets one record that serves them all.
    if (rect && !OriginOf(rect)) _verticalCanvasOrigins.push_back(SetRectTranform(rect));
}

void CanvasRatioManager::SetInfoInit() {
    _verticalCanvasOrigins.clear();
    for (const auto& group : _CanvasRatioScaleGroup) {
        for (const auto& rect : group.childRect) Record(rect.get());
    }
    for (const auto& group : _CanvasRatioRectTransformGroup) {
        for (const auto& rect : group.childRect) Record(rect.get());
    }
    for (const auto& group : _CanvasRatioRectTransformVectorGroup) {
        for (const auto& rect : group.childRect) Record(rect.get());
    }
}

void CanvasRatioManager::SecondSetScreen() {
    if (!canvasRect) return;
    screenRatio = canvas_rect::Aspect(*canvasRect);
    float threshold = _isVertical ? verticalRatio : normalRatio;
    if (!_isVertical && screenRatio >= normalRatio) return;
    // In portrait, 0.75 is above 0.668 and takes the group's values; 0.6 is not and goes back to
    // the recorded pose.
    bool adapted = screenRatio > threshold;
    for (const auto& group : _CanvasRatioScaleGroup) {
        for (const auto& rect : group.childRect) {
            const OriginCanvasRatioGroup* origin = rect ? OriginOf(rect.get()) : nullptr;
            if (origin) rect->setLocalScale(adapted ? group.vectorScale : origin->scaleTransform);
        }
    }
    for (const auto& group : _CanvasRatioRectTransformGroup) {
        for (const auto& rect : group.childRect) {
            const OriginCanvasRatioGroup* origin = rect ? OriginOf(rect.get()) : nullptr;
            if (!origin) continue;
            float change = adapted ? group.normalChange : 0.0f;
            rect->setOffsetMin({origin->offsetMin.x + change, origin->offsetMin.y});
            rect->setOffsetMax({origin->offsetMax.x - change, origin->offsetMax.y});
        }
    }
    for (const auto& group : _CanvasRatioRectTransformVectorGroup) {
        for (const auto& rect : group.childRect) {
            const OriginCanvasRatioGroup* origin = rect ? OriginOf(rect.get()) : nullptr;
            if (!origin) continue;
            rect->setAnchoredPosition3D(adapted ? origin->vectorTransform + group.vectorTransform
                                                : origin->vectorTransform);
        }
    }
}
