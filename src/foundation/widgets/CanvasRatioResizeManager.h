// CanvasRatioResizeManager: fits whole layouts authored for 1280 by 720 (or 720 by 1280) to a canvas
// that is narrower (or, in portrait, shorter) than the reference: each layout is scaled down by the
// ratio of the aspects, and stretched layouts are widened so that, once scaled, they still span the
// canvas. It acts once, when it starts (after a screen turn has resized the canvas).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

class CanvasRatioResizeManager : public platform::Component {
  public:
    CanvasRatioResizeManager() = default;

    // ---- editor data ----
    platform::Ref<platform::RectTransform> canvasRect;  // the outermost rectangle above it when empty
    std::vector<platform::Ref<platform::RectTransform>> _ResizeNestLayouts;
    std::vector<platform::Ref<platform::RectTransform>> _ResizeSceneLayouts;
    platform::Vector2 _DefaultHorizontalSize{1280, 720};
    float _DefaultHorizontalRatio = 1.78f;
    platform::Vector2 _DefaultVerticalSize{720, 1280};
    float _DefaultVerticalRatio = 0.56f;
    platform::Vector2 _CurrentScreenSize{1280, 720};
    float _CurrentScreenRatio = 1.78f;
    float _DoOffsetScale = 1;
    float _DoOffsetStretch = 0;
    float screenRatio = 0;

    bool isVertical() const { return _isVertical; }
    void setIsVertical(bool value) { _isVertical = value; }

    // ---- operations ----
    void SetHorizontalSize();
    void SetVerticalSize();

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine StartRoutine();
    // Scales every target and, for stretched ones, widens them along one axis (0 x, 1 y).
    void ResizeTargets(int axis);

    bool _isVertical = false;
};
