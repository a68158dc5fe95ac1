/*
 * Checks vectors, matrices, rays, boxes and rectangles against values worked out by hand. Vectors
 * compare through == with a small tolerance, which lets results of float arithmetic be written as
 * round numbers. A ray that misses gives an empty result and not a distance.
 */
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Rect.h"

#include <gtest/gtest.h>

namespace {

TEST(Vector3, EqualityIsApproximateAndZeroHasNoDirection) {
    EXPECT_EQ((Vector3{9e-6f, 0, 0}), Vector3::Zero());
    EXPECT_NE((Vector3{2e-5f, 0, 0}), Vector3::Zero());
    EXPECT_TRUE(Vector3::Zero().Normalized().Equals({}));
    EXPECT_EQ(Vector3::Angle({}, -Vector3::One()), 0);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90);
}

TEST(Matrix4x4, ScalesThenRotatesThenTranslatesAndInvertsThat) {
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, rotation, {2, -1, 0.5f});
    const Vector3 moved = matrix.MultiplyPoint3x4({1, 1, 2});
    EXPECT_EQ(moved, (rotation * Vector3{2, -1, 1} + Vector3{1, 2, 3}));
    EXPECT_EQ(matrix.Inverse().MultiplyPoint(moved), (Vector3{1, 1, 2}));
    EXPECT_EQ((matrix * Matrix4x4::Translate({1, 1, 2})).GetPosition(), moved);
    // Flattening y cannot be undone, so the inverse is the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, ProjectionsMapTheirVolumeToTheUnitCube) {
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 10);
    // With 90 degrees the half height equals the distance, and aspect 2 doubles the width: 2 by 1
    // at distance 1, 20 by 10 at distance 10. The view looks along negative z.
    EXPECT_EQ(perspective.MultiplyPoint({-2, -1, -1}), -Vector3::One());
    EXPECT_EQ(perspective.MultiplyPoint({20, 10, -10}), Vector3::One());
    const Matrix4x4 ortho = Matrix4x4::Ortho(0, 8, 2, 6, 1, 10);
    EXPECT_EQ(ortho.MultiplyPoint({0, 2, -1}), -Vector3::One());
    EXPECT_EQ(ortho.MultiplyPoint({8, 6, -10}), Vector3::One());
}

TEST(Ray, HitsOnlyWhatLiesAhead) {
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    // The box begins at z 4; the direction's length of 3 does not scale the result.
    EXPECT_EQ(box.Raycast({{}, {0, 0, 3}}), 4);
    EXPECT_EQ(box.Raycast({{0, 0, 5}, Vector3::Up()}), 0);
    EXPECT_FALSE(box.Raycast({{}, Vector3::Back()}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::Forward()}));

    const Plane ground(Vector3::Up(), Vector3{0, 1, 0});
    EXPECT_EQ(ground.Raycast({{0, 4, 0}, Vector3::Down()}), 3);
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Vector3::Up()}));
    EXPECT_FALSE(ground.Raycast({{0, -4, 0}, Vector3::Right()}));
}

TEST(Bounds, TransformedBoxEnclosesTheTurnedOne) {
    const Bounds box{{1, 0, 0}, {2, 4, 6}};
    // The quarter turn takes x to negative z, so the centre moves there and the x and z sizes
    // change places.
    EXPECT_EQ(box.Transformed(Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0))),
              (Bounds{{0, 0, -1}, {6, 4, 2}}));
}

TEST(Rect, NeighboursShareNoPoint) {
    const Rect left{0, 0, 2, 2};
    const Rect right{2, 0, 2, 2};
    // The lower edges belong to a rect and the upper ones do not.
    EXPECT_FALSE(left.Contains({2, 0}));
    EXPECT_TRUE(right.Contains({2, 0}));
    EXPECT_FALSE(left.Overlaps(right));
    EXPECT_EQ(left.Intersection({1, 1, 5, 5}), (Rect{1, 1, 1, 1}));
    EXPECT_TRUE(left.Intersection({5, 5, 1, 1}).IsEmpty());
}

} // namespace
