/*
 * Measures the canvas once, after any turn under way has resized it, and applies the landscape or
 * portrait rule. The rule leaves its scale and stretch in shared fields, which the common resize
 * step reads, so they must be set before it runs. Scaling multiplies the current scale, so a
 * second run, or a layout in both lists, would be changed twice.
 */
#include "foundation/widgets/CanvasRatioResizeManager.h"

#include "foundation/widgets/CanvasRect.h"

using platform::Vector2;

void CanvasRatioResizeManager::Awake() {
    if (!canvasRect) canvasRect = canvas_rect::OutermostRect(sceneObject());
}

void CanvasRatioResizeManager::Start() {
    StartCoroutine(StartRoutine());
}

platform::Routine CanvasRatioResizeManager::StartRoutine() {
    if (!canvasRect) co_return;
    co_await canvas_rect::WaitForTurnedCanvas();
    if (!canvasRect) co_return;
    screenRatio = canvas_rect::Aspect(*canvasRect);
    // Computed from the sizes because the rounded field value would misjudge an exact fit: 1280 /
    // 720 is about 1.7778, which is below 1.78.
    _DefaultHorizontalRatio = _DefaultHorizontalSize.x / _DefaultHorizontalSize.y;
    _DefaultVerticalRatio = _DefaultVerticalSize.x / _DefaultVerticalSize.y;
    platform::Rect r = canvasRect->rect();
    _CurrentScreenSize = {r.width, r.height};
    _CurrentScreenRatio = screenRatio;
    if (_isVertical) {
        SetVerticalSize();
    } else {
        SetHorizontalSize();
    }
}

void CanvasRatioResizeManager::SetHorizontalSize() {
    if (_CurrentScreenRatio >= _DefaultHorizontalRatio) return;
    _DoOffsetScale = _CurrentScreenRatio / _DefaultHorizontalRatio;
    // At 960 by 720 the scale is 0.75 and the stretch (960 - 1280) / 2 = -160: a stretched layout
    // becomes 1280 wide, and 1280 * 0.75 is 960 again.
    _DoOffsetStretch =
        (_CurrentScreenSize.x * (_DefaultHorizontalSize.y / _CurrentScreenSize.y) - _DefaultHorizontalSize.x) * 0.5f;
    ResizeTargets(0);
}

void CanvasRatioResizeManager::SetVerticalSize() {
    if (_CurrentScreenRatio <= _DefaultVerticalRatio) return;
    _DoOffsetScale = _DefaultVerticalRatio / _CurrentScreenRatio;
    // At 720 by 1080 the stretch is (1080 - 1280) / 2 = -100, and the height of 1280 times 0.84375
    // is 1080.
    _DoOffsetStretch =
        (_CurrentScreenSize.y * (_DefaultVerticalSize.x / _CurrentScreenSize.x) - _DefaultVerticalSize.y) * 0.5f;
    ResizeTargets(1);
}

void CanvasRatioResizeManager::ResizeTargets(int axis) {
    auto resize = [this, axis](platform::RectTransform* rect) {
        if (!rect) return;
        rect->setLocalScale(rect->localScale() * _DoOffsetScale);
        if (!canvas_rect::IsStretched(*rect)) return;
        Vector2 min = rect->offsetMin(), max = rect->offsetMax();
        if (axis == 0) {
            min.x += _DoOffsetStretch;
            max.x -= _DoOffsetStretch;
        } else {
            min.y += _DoOffsetStretch;
            max.y -= _DoOffsetStretch;
        }
        rect->setOffsetMin(min);
        rect->setOffsetMax(max);
    };
    for (const auto& rect : _ResizeNestLayouts) resize(rect.get());
    for (const auto& rect : _ResizeSceneLayouts) resize(rect.get());
}
