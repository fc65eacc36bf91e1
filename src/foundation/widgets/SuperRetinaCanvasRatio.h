// SuperRetinaCanvasRatio: insets chosen rectangles on canvases longer than 2:1 (or, in portrait,
// thinner than 1:2), so that notches and rounded corners of tall phones do not cover them: 50 units,
// plus 10 for each 0.1 of aspect beyond the limit, from both ends of the long axis. It acts when it
// starts (after a screen turn has resized the canvas) and again on SecondSetScreen, then from the
// offsets it recorded when it was created.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

struct SuperRetinaManager {
    platform::Vector2 offsetMin{};
    platform::Vector2 offsetMax{};
    platform::Ref<platform::RectTransform> childRect;
};

struct SuperRetinaRectTransformGroup {
    platform::Vector3 vectorScale{};
    std::vector<platform::Ref<platform::RectTransform>> childRect;
};

class SuperRetinaCanvasRatio : public platform::Component {
  public:
    SuperRetinaCanvasRatio() = default;

    // ---- editor data ----
    platform::Ref<platform::RectTransform> canvasRect;  // the outermost rectangle above it when empty
    std::vector<platform::Ref<platform::RectTransform>> childRect;
    float _verticalRatio = 0.5f;
    float normalRatio = 2.0f;
    float normalChange = 50.0f;
    float perRatio = 0.1f;
    float perAddWidth = 10.0f;
    std::vector<SuperRetinaManager> _verticalOriginSuperRetina;
    std::vector<SuperRetinaRectTransformGroup> _SuperRetinaRectTransformGroup;
    float screenRatio = 0;

    bool IsVertical() const { return _isVertical; }
    void setIsVertical(bool value) { _isVertical = value; }

    // ---- operations ----
    // Records the offsets of every target rectangle (one record per rectangle).
    void SetInfoInit();
    // The second pass after a turn: the recorded offsets, inset by the new amount.
    void SecondSetScreen();
    // The inset for an aspect.
    float InsetFor(float aspect) const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine StartRoutine();
    const SuperRetinaManager* OriginOf(const platform::RectTransform* rect) const;
    // Offsets with `inset` taken from both ends of the long axis.
    void Inset(platform::RectTransform& rect, platform::Vector2 min, platform::Vector2 max, float inset) const;

    bool _isVertical = false;
};
