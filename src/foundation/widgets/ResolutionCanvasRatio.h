// ResolutionCanvasRatio: scales chosen objects by the canvas's size against a basic size (the canvas
// width on a landscape canvas, its height on a portrait one), once, when it starts.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

class ResolutionCanvasRatio : public platform::Component {
  public:
    ResolutionCanvasRatio() = default;

    // ---- editor data ----
    platform::Ref<platform::RectTransform> canvasRect;  // the outermost rectangle above it when empty
    std::vector<platform::Ref<platform::RectTransform>> _objects;
    int32_t _basicRatio = 720;
    float screenRatio = 0;

    bool IsVertical() const { return _isVertical; }
    void setIsVertical(bool value) { _isVertical = value; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool _isVertical = false;
};
