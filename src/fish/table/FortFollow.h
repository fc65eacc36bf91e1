// FortFollow: a cannon that turns toward the pointer every frame: the pointer's screen position becomes
// a point on the canvas plane (through the camera), and the object turns about the screen axis by the
// angle between straight up and the way to that point, negative when the point lies to its right.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"

class FortFollow : public platform::Component {
  public:
    platform::Ref<platform::Transform> UGUICanvas;
    platform::Ref<platform::Camera> mainCamera;

    // Degrees about the screen axis that turn straight up toward `to` from `from`: 0 for a point above,
    // -90 to the right, +90 to the left; 0 when the two points meet.
    static float FollowAngle(platform::Vector3 from, platform::Vector3 to);

  protected:
    void Update() override;
};
