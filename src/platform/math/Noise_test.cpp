/*
 * Checks the noise field, the easing curves and the rotation helpers against values worked out by
 * hand. The tests share no state and need no engine, so they can run in any order. Noise is judged
 * by statistics over many samples, since its single values are hard to predict, while easing and
 * rotation are judged at chosen points within small tolerances.
 */
#include "platform/math/Noise.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Easing.h"
#include "platform/math/Rotation.h"

namespace platform {
namespace {

TEST(PerlinNoise, SmoothDeterministicFieldInZeroToOne) {
    double sum = 0, lo = 1, hi = 0;
    int n = 0;
    float biggestStep = 0;
    // The fractional steps matter: whole-number points give 0.5, so a grid of those alone would
    // never show the spread that lo and hi are checked for.
    for (float x = 0; x < 150; x += 0.37f) {
        for (float y = 0; y < 8; y += 0.29f) {
            float v = PerlinNoise(x, y);
            sum += v;
            lo = std::min<double>(lo, v);
            hi = std::max<double>(hi, v);
            ++n;
            // A move of 0.01 along x may change the value by less than 0.05, which allows a slope
            // of up to about 5 per unit.
            biggestStep = std::max(biggestStep, std::fabs(PerlinNoise(x + 0.01f, y) - v));
        }
    }
    EXPECT_GE(lo, 0.0);
    EXPECT_LE(hi, 1.0);
    EXPECT_LT(lo, 0.25);  // it does spread over the range
    EXPECT_GT(hi, 0.75);
    EXPECT_NEAR(sum / n, 0.5, 0.05);
    EXPECT_LT(biggestStep, 0.05f);  // smooth: a small move gives a small change
    EXPECT_EQ(PerlinNoise(12.3f, 4.56f), PerlinNoise(12.3f, 4.56f));
    EXPECT_FLOAT_EQ(PerlinNoise(3, 7), 0.5f);  // the whole-number grid sits at the middle
    EXPECT_NE(PerlinNoise(3.5f, 7.25f), PerlinNoise(4.5f, 7.25f));
}

TEST(Easing, ShapesMeetTheirEndsAndClamp) {
    const Ease all[] = {Ease::Linear,     Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                        Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutBack};
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(e, 2), 1, 1e-6f);
    }
    EXPECT_NEAR(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    // Only the input is clamped, not the result: this curve runs past 1 before it settles there.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_NEAR(Easing::Interpolate(Ease::Linear, 10, 20, 0.25f), 12.5f, 1e-5f);
    EXPECT_NEAR(Easing::SmoothStep(0, 10, 0.5f), 5.0f, 1e-5f);
    // At 0.25 the cubic 3t² - 2t³ gives 0.1875 - 0.03125 = 0.15625, and a tenfold range makes it
    // 1.5625. A linear blend would give 2.5.
    EXPECT_NEAR(Easing::SmoothStep(0, 10, 0.25f), 1.5625f, 1e-5f);
}

TEST(Rotation, SlerpTurnsAtConstantSpeedAlongTheShorterArc) {
    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Slerp(a, b, 0.5f).eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(Lerp(a, b, 0.5f).eulerAngles().z, 45.0f, 1e-3f);
    // The same target written with the opposite sign still takes the short way.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::Angle(Slerp(a, negB, 0.5f), Quaternion::Euler(0, 0, 45)), 0.0f, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(RotateTowards(a, b, 30), Quaternion::Euler(0, 0, 30)), 0.0f, 0.1f);
    // The two are 90 degrees apart, so a limit of 120 returns the target itself, and exact
    // equality holds without rounding.
    EXPECT_EQ(RotateTowards(a, b, 120), b);
}

}  // namespace
}  // namespace platform
