// RectTransformDetector: the scene's watch on the canvas size while the screen turns. The screen
// processor sets IsRotation before it turns the screen; the first size report of the watched rectangle
// after that sets IsDimensionsChange, which the canvas-ratio adapters wait for before they measure.
// The watched rectangle is the detector's own (or its nearest ancestor's); the size reports are the
// platform's "OnRectTransformDimensionsChange" notifications to the detector's object.
#pragma once

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

class RectTransformDetector : public MonoSingleton<RectTransformDetector> {
  public:
    RectTransformDetector();

    // ---- editor data ----
    Event<> OnRecttransformChange;  // the watched rectangle took a new size during a turn

    // ---- state ----
    bool IsRotation() const { return _isRotation; }
    void setIsRotation(bool value) { _isRotation = value; }
    bool IsDimensionsChange() const { return _isDimensionsChange; }
    void setIsDimensionsChange(bool value) { _isDimensionsChange = value; }
    platform::Vector2 AwakeResolution() const { return _AwakeResolution; }
    platform::RectTransform* CanvasRect() const { return _CanvasRect.get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnRectTransformDimensionsChange();

    bool _isRotation = false;
    bool _isDimensionsChange = false;
    platform::Vector2 _AwakeResolution{};  // the last known size of the watched rectangle
    platform::Ref<platform::RectTransform> _CanvasRect;
};
