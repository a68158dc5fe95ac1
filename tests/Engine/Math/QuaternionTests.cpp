/*
 * Checks rotations by what they do to directions and by their way through Euler angles, axes and
 * look directions. Round trips are compared by the angle between rotations, since different
 * triples of angles can mean the same one.
 */
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Quaternion, EulerAnglesApplyZThenXThenYInLeftHandedSpace) {
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // Z turns right to up, X turns up to forward, and Y turns forward to right again; the reverse
    // order would end at left.
    EXPECT_EQ(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right());
}

TEST(Quaternion, EulerAnglesReadBackWithinZeroTo360) {
    // X reads back within 90 degrees of level, so 120 becomes 60 with y and z half turned. At x 90
    // or -90, y and z turn about one axis: z reads as 0 and y takes 50 - 20 = 30 or 50 + 20 = 70.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 200, 0}, {0, 200, 0}},  {{-30, -45, -10}, {330, 315, 350}},
        {{0, 720, 0}, {0, 0, 0}},    {{120, 0, 0}, {60, 180, 180}},
        {{90, 50, 20}, {90, 30, 0}}, {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_LT(Vector3::Distance(Quaternion::Euler(written).EulerAngles(), expected), 1e-3f)
            << written.x << ", " << written.y << ", " << written.z;
    }
}

TEST(Quaternion, AnyRotationSurvivesItsOtherForms) {
    Random random(1);
    for (int i = 0; i < 1000; ++i) {
        const Quaternion q =
            Quaternion::AngleAxis(random.Range(0.0f, 360.0f), random.OnUnitSphere());
        const Vector3 forward = q * Vector3::Forward();
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.EulerAngles()), q), 1e-2f);
        EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation(forward, q * Vector3::Up()), q),
                  1e-2f);
        // One direction leaves the twist about it open, so only that direction is compared.
        EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), forward) * Vector3::Forward(),
                  forward);
    }
}

TEST(Quaternion, DegenerateDirectionsGiveValidRotations) {
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation({NAN, 0, 0}), Quaternion::Identity());
    EXPECT_EQ(Quaternion::FromToRotation({}, Vector3::Up()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::AngleAxis(90, {}), Quaternion::Identity());
    // Up and down leave the roll of a look rotation open, and opposite directions leave the
    // turning axis open; both still need a valid result.
    for (const Vector3 v : {Vector3::Up(), Vector3::Down(), Vector3::Back(), Vector3::Right()}) {
        EXPECT_EQ(Quaternion::LookRotation(v) * Vector3::Forward(), v);
        EXPECT_EQ(Quaternion::FromToRotation(-v, v) * -v, v);
    }
}

TEST(Quaternion, InterpolationTakesTheShorterWay) {
    const Quaternion from = Quaternion::Euler(0, 350, 0);
    const Quaternion to = Quaternion::Euler(0, 70, 0);
    // The short way from 350 to 70 is 80 degrees: a quarter is 20, ending at 10, and a step of 30
    // ends at 20.
    EXPECT_NEAR(Quaternion::Slerp(from, to, 0.25f).EulerAngles().y, 10, 1e-3f);
    EXPECT_NEAR(Quaternion::RotateTowards(from, to, 30).EulerAngles().y, 20, 1e-3f);
    EXPECT_TRUE(Quaternion::RotateTowards(from, to, 100).Equals(to));
}

} // namespace
