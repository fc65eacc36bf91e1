/*
 * Checks AnimationCurve through its public calls: blending between keys, the ready-made curves,
 * steps, wrapping and key order. Expected values are worked out by hand from the Hermite formula
 * or the wrap arithmetic, and compared with a small tolerance for float rounding.
 */
#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(AnimationCurve, EvaluatesCubicHermiteSegmentsFromValuesAndTangents) {
    // One segment from (0, 0) with slope 2 to (2, 1) with slope -1: the Hermite basis at s = 0.25 gives
    // h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875, and the tangents scale by the span 2.
    AnimationCurve curve({Keyframe{0, 0, 0, 2}, Keyframe{2, 1, -1, 0}});
    struct Case {
        const char* name;
        float time;
        float expected;
    };
    // The quarter row comes to 0.5625 + 0.15625 + 0.09375 = 0.8125. The middle row comes to 1.25,
    // above both key values, because the tangents push the curve past its end.
    const Case cases[] = {
        {"first key", 0.0f, 0.0f},
        {"last key", 2.0f, 1.0f},
        {"quarter", 0.5f, 0.140625f * 2 * 2 + 0.15625f * 1 + -0.046875f * 2 * -1},
        {"middle", 1.0f, 0.125f * 2 * 2 + 0.5f + -0.125f * 2 * -1},
        {"before the keys holds the first value", -3.0f, 0.0f},
        {"after the keys holds the last value", 9.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, ReadyMadeCurvesAndSteps) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The infinite outgoing tangent holds 3 until the next key, where the value jumps to 7.
    AnimationCurve step({Keyframe{0, 3, 0, std::numeric_limits<float>::infinity()}, Keyframe{1, 7}});
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    // The unnamed empty curve lives as long as this table, since the braces bind the reference
    // member directly to it.
    const Case cases[] = {
        {"linear is straight", linear, 0.3f, 3.0f},         {"ease in-out is slow at the start", ease, 0.1f, 0.028f},
        {"ease in-out is symmetric", ease, 0.5f, 0.5f},     {"an infinite tangent holds the value", step, 0.99f, 3.0f},
        {"the step reaches its end key", step, 1.0f, 7.0f}, {"an empty curve is zero", AnimationCurve(), 0.5f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f);
    }
}

TEST(AnimationCurve, WrapModesLoopAndPingPongOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    curve.setPostWrapMode(WrapMode::Loop);
    curve.setPreWrapMode(WrapMode::PingPong);
    // Past the end the curve loops: 2.5 becomes 0.5, and 5 becomes 1 after two spans of 2.
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(5.0f), 1.0f, 1e-5f);
    // Before the start it goes back and forth over a period of 4: -0.5 becomes 3.5, which mirrors
    // to 0.5, and -3 becomes 1.
    EXPECT_NEAR(curve.Evaluate(-0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-3.0f), 1.0f, 1e-5f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    // The earlier time goes in front, so the new key takes index 0 and the first one moves up.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1);  // a key already sits there
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[2].value, 10);
    curve.RemoveKey(1);
    // An index out of range is ignored, so only the call before it removes a key.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
}

}  // namespace
}  // namespace platform
