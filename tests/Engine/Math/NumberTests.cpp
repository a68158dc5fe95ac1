/*
 * Checks rounding, wrapping, damping, curves and random ranges, above all at the inputs where they
 * could break: infinities, NaN, zero lengths, equal keys and reversed bounds.
 */
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Scalar.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Scalar, ConversionsToIntSaturate) {
    EXPECT_EQ(FloorToInt(-0.5), -1);
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(CeilToInt(1e30), INT_MAX);
    EXPECT_EQ(TruncateToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Scalar, WrapsNegativeValuesAndZeroLengths) {
    EXPECT_EQ(Repeat(-1, 4), 3);
    EXPECT_EQ(Repeat(1, 0), 0);
    EXPECT_EQ(PingPong(5, 4), 3);
    // From 10 to 350 is 340 forwards, or 20 back, which is shorter.
    EXPECT_EQ(DeltaAngle(10, 350), -20);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 0;
    // 120 frames are two seconds, ten times the smoothing time.
    for (int frame = 0; frame < 120; ++frame) {
        const float next = SmoothDamp(value, 10, velocity, 0.2f, INFINITY, 1 / 60.0f);
        EXPECT_TRUE(next >= value && next <= 10);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(AnimationCurve, FollowsTangentsAndHoldsItsEnds) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(curve.Evaluate(-5), 10);
    EXPECT_EQ(curve.Evaluate(9), 20);
    EXPECT_EQ(curve.Evaluate(NAN), 10);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 32).Evaluate(0.5f), 5);

    // The infinite outgoing tangent makes a step: 7 holds until the next key. A second key at the
    // same time is refused and changes nothing.
    EXPECT_EQ(curve.AddKey({2, 7, 0, INFINITY}), 1);
    EXPECT_EQ(curve.AddKey({2, 8}), -1);
    EXPECT_EQ(curve.Evaluate(2.9f), 7);
}

TEST(Random, RepeatsForASeedAndKeepsToItsRanges) {
    Random first(7);
    Random second(7);
    std::set<int> rising;
    std::set<int> falling;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(first.Range(INT_MIN, INT_MAX), second.Range(INT_MIN, INT_MAX));
    }
    for (int i = 0; i < 100; ++i) {
        rising.insert(first.Range(-1, 2));
        falling.insert(first.Range(2, -1));
    }
    EXPECT_EQ(rising, (std::set{-1, 0, 1}));
    // The first bound can be drawn and the second cannot, whichever is larger.
    EXPECT_EQ(falling, (std::set{0, 1, 2}));
    EXPECT_EQ(first.Range(4, 4), 4);
}

} // namespace
