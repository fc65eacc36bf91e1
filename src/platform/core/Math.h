// Vectors, rotations and the scalar helpers that transforms, layout and effects use.
// Angles are in degrees where they are exposed (Euler angles), as scene data authors them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

// ---- scalar helpers ----
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive normal float, about 1.2e-38, not the rounding step near 1 (about
    // 1.2e-7). It is far too small to serve as a general tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::min();

    // The bounds must satisfy lo <= hi. A NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // Holds t within 0..1, so Lerp(10, 20, 1.5) gives 20 where LerpUnclamped extrapolates to 25.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, 0..1; 0 when a equals b.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Returns the target itself once it is within reach, so repeated steps land on it exactly:
    // from 3 towards 10 by 5 gives 8, then 10. A negative maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // The tolerance grows with the larger value: near 1000 it is about 0.001, so 1000 and
    // 1000.0005 match. Against zero it shrinks with the other value, so 0 and 1e-7 do not match.
    static bool Approximately(float a, float b) {
        float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
    }
    // Rounds to the nearest integer, exact halves to the even neighbour.
    static float Round(float v) { return std::nearbyint(v); }
    // Follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5 gives 4.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    // Rounds down before the cast, which alone would cut towards zero: -1.5 gives -2, not -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Wraps negative values upwards too: Repeat(7, 3) is 1 and Repeat(-1, 3) is 2. The clamp
    // catches rounding errors at the ends, so the result can equal length. The length must be
    // positive.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
};

// ---- vectors ----
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // A vector too short to have a reliable direction becomes zero, which avoids a division by
        // zero; callers cannot count on a result of length 1.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected, with z = 0. The way
    // back is explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    explicit constexpr operator Vector2() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters, as swapping them negates the result: Cross(right, up) is
    // forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // The separate zero test protects the division below when maxDelta is negative, a case the
        // first comparison lets through. Moving from the origin towards (0, 3, 4) by 2 covers 2 of
        // the distance 5 and gives (0, 1.2, 1.6).
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of the coordinates, with no tolerance; computed positions that should be
    // equal may differ in the last bits.
    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// The x (axis 0) or y (axis 1) coordinate, for layout code that treats both axes alike.
inline float& AxisValue(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisValue(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisValue(const Vector3& v, int axis) {
    // Any axis other than 0 reads y, so z cannot be reached through this function.
    return axis == 0 ? v.x : v.y;
}

// ---- rotations ----
// A unit quaternion. Euler angles are applied as a turn about z, then about x, then about y, in degrees.
struct Quaternion {
    // The default is the identity, not all zeros: w = 1 stands for no turn. The scalar part comes
    // last, in the constructor too.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // The axis need not have unit length, as it is normalised first, but it must be longer than
    // 1e-5 to count as a direction. Half the angle goes into the quaternion: 180 degrees about up
    // gives roughly (0, 1, 0, 0).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // The Euler angles of this rotation, each in [0, 360).
    Vector3 eulerAngles() const;
    // Negating the vector part inverts the rotation only at unit length; nothing here divides by
    // the squared length.
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    // Brings the length back to 1 after rounding errors have built up over many products. A length
    // below 1e-8 gives the identity.
    Quaternion normalized() const;
    // The angle between two rotations in degrees, 0 to 180. It takes the absolute dot product
    // because q and -q are the same rotation, and caps it at 1 so that rounding cannot push acos
    // out of its domain. For the identity and a quarter turn the dot product is 0.7071, whose acos
    // of 45 degrees doubles to 90.
    static float Angle(Quaternion a, Quaternion b);

    // The right-hand rotation is applied first: (a * b) * v equals a * (b * v), so a parent's
    // rotation goes on the left. The product is not normalised.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Expects a unit quaternion, as it does not normalise; another length would distort the vector
    // as well as turn it.
    Vector3 operator*(Vector3 v) const;
    // Compares the four numbers exactly, so q and -q differ here although they turn alike; Angle
    // treats them as the same.
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace platform
