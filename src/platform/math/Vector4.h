// Vector4: four floats, for paddings (left, bottom, right, top), colour-like quadruples and shader values.
#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace platform {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    // Leaving out w gives 0, the same as converting from a Vector3.
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    // Not explicit, so a Vector3 can be passed wherever a Vector4 is taken. The way back must be
    // written out, because it drops w.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0) {}
    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    explicit constexpr operator Vector3() const { return {x, y, z}; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Skips the square root, which is enough for comparing lengths: (1, 2, 2, 4) gives 25, and
    // magnitude() gives 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        // Without the clamp a t outside 0..1 would run past a or b.
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    // Compares each component exactly, without a tolerance, so results of different calculations
    // may differ by rounding alone.
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace platform
