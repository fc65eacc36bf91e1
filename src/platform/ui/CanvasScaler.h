// CanvasScaler: sets the scale factor of the root canvas on its object from the screen size, so that a
// UI authored for a reference resolution fills phones of other sizes.
//   ConstantPixelSize: the scale factor set here.
//   ScaleWithScreenSize: the screen's size against the reference resolution, by width, by height or a
//     blend of both (matchWidthOrHeight 0 = width, 1 = height, blended on a log scale), or the smaller
//     (Expand) or larger (Shrink) of the two ratios.
//   ConstantPhysicalSize: the screen's dots per inch against the size unit's.
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace platform {

class CanvasScaler : public UIBehaviour {
  public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    CanvasScaler() = default;

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void setUiScaleMode(ScaleMode mode);
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float value);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 value);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void setScreenMatchMode(ScreenMatchMode mode);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void setReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    Unit physicalUnit() const { return physicalUnit_; }
    void setPhysicalUnit(Unit unit);
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void setFallbackScreenDPI(float dpi) { fallbackScreenDPI_ = dpi; }
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void setDefaultSpriteDPI(float dpi);

    // The canvas scale factor for a screen of this size and density.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

    std::string TypeName() const override { return "CanvasScaler"; }

  protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

  private:
    void Refresh();

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
    Unit physicalUnit_ = Unit::Points;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
};

}  // namespace platform
