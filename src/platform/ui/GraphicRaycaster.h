// GraphicRaycaster: finds the UI elements under a screen point for the event system. Every enabled root
// canvas takes part; a GraphicRaycaster component on a canvas's object is optional and only used to turn
// that off (disable it) or to let elements facing away from the viewer catch pointers too.
//
// A graphic is under the point when it is a raycast target, enabled on an active object under an
// enabled canvas, contains the point (see Graphic::Raycast) and faces the viewer. Results carry the draw
// order: overlay canvases above camera canvases, then by sorting order, then later in the hierarchy on top.
#pragma once

#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Canvas;

class GraphicRaycaster : public UIBehaviour {
  public:
    GraphicRaycaster() = default;

    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void setIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }

    // The graphics of one root canvas under the point, appended to `results`.
    static void RaycastCanvas(Canvas& canvas, const PointerEventData& eventData, std::vector<RaycastResult>& results);

    std::string TypeName() const override { return "GraphicRaycaster"; }

  private:
    bool ignoreReversedGraphics_ = true;
};

namespace detail {
// The raycaster the UI registers with the event system: all enabled root canvases.
class CanvasRaycaster : public BaseRaycaster {
  public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
};
}  // namespace detail

}  // namespace platform
