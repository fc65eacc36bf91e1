// Easing helpers: the usual shapes that map a fraction of a move's time (0..1) to the fraction of the way
// covered, for code that eases without an authored curve.
#pragma once

namespace platform {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,  // overshoots a little, then settles
};

struct Easing {
    // The eased fraction for a time fraction `t` (clamped to 0..1).
    static float Evaluate(Ease ease, float t);
    // Between `from` and `to` by the eased fraction.
    static float Interpolate(Ease ease, float from, float to, float t) {
        return from + (to - from) * Evaluate(ease, t);
    }
    // Smooth start and end between two values (t clamped to 0..1).
    static float SmoothStep(float from, float to, float t);
};

}  // namespace platform
