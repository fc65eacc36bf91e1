// ThunderLine: a jagged lightning line between two points, drawn anew every frame by midpoint
// displacement: each segment longer than the detail is split at a randomly moved midpoint.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class LineRenderer;
class Transform;
}  // namespace platform

class ThunderLine : public platform::Component {
  public:
    float detail = 1;         // the displacement below which a segment stays straight
    float displacement = 15;  // the first midpoint's largest move
    platform::Ref<platform::Transform> StartPosition, EndPostion;
    float yOffset = 0;
    platform::Ref<platform::LineRenderer> _lineRenderer;  // on the same object, taken when created
    std::vector<platform::Vector3> _linePosList;

    void SetTargetObject(platform::Transform* target) { EndPostion = platform::Ref<platform::Transform>(target); }
    // One frame's line: the points from the start to the end.
    void DrawLine();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void CollectLinPos(platform::Vector3 start, platform::Vector3 end, float displace);
};
