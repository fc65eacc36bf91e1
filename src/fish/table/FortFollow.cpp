/*
 * Turns the object toward the pointer each frame: Update makes the pointer a world point at z 0,
 * and FollowAngle gives the rotation.
 */
#include "fish/table/FortFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

float FortFollow::FollowAngle(platform::Vector3 from, platform::Vector3 to) {
    double vx = to.x - from.x, vy = to.y - from.y;
    double length = std::sqrt(vx * vx + vy * vy);  // |u| is 1
    if (length < 1e-15) return 0;
    float theta = static_cast<float>(std::acos(std::clamp(vy / length, -1.0, 1.0))) * 57.29578f;
    // acos gives the same angle for both sides, so x decides the sign: (1,1) to (2,2) gives -45.
    return from.x < to.x ? -theta : theta;
}

void FortFollow::Update() {
    if (!UGUICanvas || !mainCamera) return;
    platform::Vector3 pointer = platform::Input::mousePosition();
    platform::Vector3 world = mainCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    world.z = 0;
    transform()->setLocalRotation(platform::Quaternion::Euler(0, 0, FollowAngle(transform()->position(), world)));
}
