// LineChart: a UI graphic that shows a polyline through 2D points given in its rectangle's local space
// (from its pivot), in the graphic's colour and its thickness; the frame drawing strokes the points it
// was given last.
//
//   chart->setThickness(2);
//   chart->SetPoints({{0, 0}, {-10, 40}, {-20, 12}});
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ShownChanges.h"
#include "platform/ui/Graphic.h"

namespace platform {

class LineChart : public Graphic {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) {
        points_ = std::move(points);
        SetLayoutDirty();
    }
    float thickness() const { return thickness_; }
    void setThickness(float v) {
        thickness_ = v;
        detail::NoteShownChange();
    }
    // The points' bounds (min, max); both zero without points.
    std::pair<Vector2, Vector2> Bounds() const;

  private:
    std::vector<Vector2> points_;
    float thickness_ = 2;
};

}  // namespace platform
