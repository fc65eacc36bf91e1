// Interpolation between rotations, beside the Quaternion of the core: the spherical path (constant turning
// speed), the cheaper normalised straight path, and turning toward a target by at most an angle.
#pragma once

#include "platform/core/Math.h"

namespace platform {

float Dot(const Quaternion& a, const Quaternion& b);
// Along the shorter arc from a (t = 0) to b (t = 1); t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Straight between the two (on the shorter side) and normalised; t clamped to 0..1.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// From `from` toward `to` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace platform
