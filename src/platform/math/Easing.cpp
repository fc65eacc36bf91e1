/*
 * Computes easing shapes as plain formulas without state. Times are clamped to 0..1 first, so a
 * move that runs past its end holds the final value.
 */
#include "platform/math/Easing.h"

#include <cmath>

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979f;
float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The two halves meet at 0.5, where both give 0.5.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::OutBack: {
            // At t = 0 the terms cancel, 1 - c3 + c1 = 0. At t = 0.5 the result is about 1.088, so
            // callers must accept values above 1.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    // Reached only by a value that is not a listed Ease, which is treated as linear.
    return t;
}

float Easing::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

}  // namespace platform
