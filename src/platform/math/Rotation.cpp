/*
 * Blends two quaternions component by component and brings the result back to unit length. Slerp
 * and RotateTowards share one spherical routine that takes t as it comes: the first clamps it
 * beforehand, the second derives it from an angle.
 */
#include "platform/math/Rotation.h"

#include <cmath>

namespace platform {

// For unit quaternions this is the cosine of half the angle between the rotations, so 90 degrees
// apart gives about 0.707. A negative value means that negating one of them gives the shorter arc.
float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

namespace {

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0) {  // the same rotation on the other side of the sphere: take the shorter arc
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to 1 the sine below nears zero and the weights would divide by it; rounding could even
    // push d above 1, where acos gives NaN. On so short an arc the straight blend is practically
    // the same.
    if (d > 0.9995f) {
        Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return q.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

}  // namespace

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t};
    return q.normalized();
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Quaternion::Angle(from, to);
    // The zero test also keeps the division below from dividing by zero. With 90 degrees between
    // the two and a limit of 30, t becomes 1/3.
    if (angle <= 0.0f || angle <= maxDegrees) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace platform
