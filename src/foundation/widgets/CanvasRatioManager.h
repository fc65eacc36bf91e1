// CanvasRatioManager: adapts chosen UI elements of a screen authored for 1280 by 720 (or 720 by 1280)
// to canvases squarer than 3:2: it sets scales, widens rectangles and moves them, once when it starts
// (after a screen turn has resized the canvas), and again on SecondSetScreen after a later turn, then
// from the values SetInfoInit recorded.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

struct CanvasRatioScaleGroup {
    platform::Vector3 vectorScale{};
    std::vector<platform::Ref<platform::RectTransform>> childRect;
    std::vector<platform::Ref<platform::Transform>> childTrans;
};

struct CanvasRatioRectTransformGroup {
    float normalChange = 0;  // added to the lower-left offset x, taken from the upper-right one
    std::vector<platform::Ref<platform::RectTransform>> childRect;
};

struct CanvasRatioRectTransformVectorGroup {
    platform::Vector3 vectorTransform{};  // added to the anchored position
    std::vector<platform::Ref<platform::RectTransform>> childRect;
};

// The recorded pose of one rectangle.
struct OriginCanvasRatioGroup {
    platform::Vector3 scaleTransform{};   // local scale
    platform::Vector3 vectorTransform{};  // anchored position
    platform::Vector2 offsetMin{};
    platform::Vector2 offsetMax{};
    platform::Ref<platform::RectTransform> childRect;
};

class CanvasRatioManager : public platform::Component {
  public:
    CanvasRatioManager() = default;

    // ---- editor data ----
    platform::Ref<platform::RectTransform> canvasRect;  // the outermost rectangle above it when empty
    float verticalRatio = 0.668f;
    float normalRatio = 1.5f;
    std::vector<CanvasRatioScaleGroup> _CanvasRatioScaleGroup{{{0.8f, 0.8f, 0.8f}, {}, {}}};
    std::vector<CanvasRatioRectTransformGroup> _CanvasRatioRectTransformGroup{{-100.0f, {}}};
    std::vector<CanvasRatioRectTransformVectorGroup> _CanvasRatioRectTransformVectorGroup;
    std::vector<OriginCanvasRatioGroup> _verticalCanvasOrigins;
    float screenRatio = 0;  // the last aspect computed

    bool IsVertical() const { return _isVertical; }
    void setIsVertical(bool value) { _isVertical = value; }

    // ---- operations ----
    // Records the pose of every target rectangle (one record per rectangle).
    void SetInfoInit();
    // The second pass after a turn: adapts or restores from the records.
    void SecondSetScreen();
    static OriginCanvasRatioGroup SetRectTranform(platform::RectTransform* rect);

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine StartRoutine();
    void ApplyStartRule();
    const OriginCanvasRatioGroup* OriginOf(const platform::RectTransform* rect) const;
    void Record(platform::RectTransform* rect);

    bool _isVertical = false;
};
