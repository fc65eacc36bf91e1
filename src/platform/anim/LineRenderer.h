// LineRenderer: a line through a list of points, drawn in the world (outside canvases) as a polyline of
// its width, in its colour. The points are world positions, or positions in its object's space when
// useWorldSpace is off.
//
//   auto* line = bolt->AddComponent<platform::LineRenderer>();
//   line->SetPositions({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/text/Color.h"

namespace platform {

class LineRenderer : public Component {
  public:
    Color color = Color::white();
    float widthPixels = 3.0f;  // the line's width on the screen
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows (with points at the origin) or shrinks the list.
    void setPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    // An index outside the list changes nothing.
    void SetPosition(int index, const Vector3& p) {
        if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = p;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
    }
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return positions_; }

    std::string TypeName() const override { return "LineRenderer"; }

  private:
    std::vector<Vector3> positions_;
};

}  // namespace platform
