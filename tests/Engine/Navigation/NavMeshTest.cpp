/*
 * Bakes a small yard from JSON and puts walks, paths, nearest-point and nearest-edge queries to
 * it. The queries are static calls on NavMesh that take no surface, so what they find depends on
 * which surface is enabled at that moment. The fixture therefore authors the data, spawns a
 * surface that refers to it by name, and lets each test query at once. A last test feeds the baker
 * bad data and checks the reason it gives.
 */
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Support/Authoring.h"

#include <gmock/gmock.h>

using namespace Testing;

namespace {

// Writes the actual point to the listener, so a failure shows the coordinates and not just a
// mismatch.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Vector3::Distance(arg, expected) <= tolerance;
}

/// A yard of 20 by 20 at height 1 with a wall from its south side, a ramp, and an island.
class Yard : public testing::Test {
protected:
    // The wall spans x -1 to 1 and z -10 to 4, which leaves a gap from z 4 to 10. The ramp climbs
    // from height 1 at x -10 to height 5 at x -20, its two triangles wound in opposite directions.
    // The data must be declared before the surface, which looks it up as "yard".
    Ref<NavMeshData> data = Author<NavMeshData>("yard", R"({
        "floors": [[[0, 1, 0], [20, 0, 20]], [[30, 1, 0], [6, 0, 6]]],
        "vertices": [[-10, 1, -3], [-10, 1, 3], [-20, 5, 3], [-20, 5, -3]],
        "triangles": [0, 1, 2, 0, 3, 2],
        "obstacles": [[[0, 2, -3], [2, 2, 14]]]})");
    Handle<NavMeshSurface> surface = Spawn<NavMeshSurface>(R"({"data": "yard"})");
};

} // namespace

TEST_F(Yard, AWalkStopsAWalkersRadiusBeforeTheWall) {
    EXPECT_FALSE(NavMesh::Raycast({-5, 1, 7}, {5, 1, 7}));
    const auto hit = NavMesh::Raycast({-5, 1, 0}, {5, 1, 0});
    ASSERT_TRUE(hit);
    // The wall's face is at x -1 and the walk ends half a unit before it.
    EXPECT_THAT(hit->position, IsNear(Vector3{-1.5f, 1, 0}, 0.3f));
    EXPECT_NEAR(hit->distance, 3.5f, 0.3f);
}

TEST_F(Yard, APathGoesRoundTheWallOrAsFarAsItCan) {
    const std::vector<Vector3> round = NavMesh::CalculatePath({-5, 1, -5}, {5, 1, -5});
    // Start, a corner on each side of the wall's end, and the goal make four points.
    ASSERT_GE(round.size(), 4u);
    EXPECT_THAT(round.front(), IsNear(Vector3{-5, 1, -5}, 0.01f));
    EXPECT_THAT(round.back(), IsNear(Vector3{5, 1, -5}, 0.01f));
    EXPECT_THAT(round, testing::Contains(IsNear(Vector3{-1.5f, 1, 4.5f}, 0.7f)));

    // The goal is halfway up the ramp, on the edge its two triangles share.
    EXPECT_THAT(NavMesh::CalculatePath({-5, 1, 0}, {-15, 3, 0}).back(),
                IsNear(Vector3{-15, 3, 0}, 0.15f));
    // The island can't be reached, so the path ends at the yard's rim: 10 less the radius of 0.5.
    EXPECT_THAT(NavMesh::CalculatePath({5, 1, 0}, {30, 1, 0}).back(),
                IsNear(Vector3{9.5f, 1, 0}, 0.3f));
    EXPECT_TRUE(NavMesh::CalculatePath({5, 1, 0}, {100, 1, 0}).empty());
}

TEST_F(Yard, FindsTheNearestPointAndTheNearestEdge) {
    EXPECT_THAT(NavMesh::SamplePosition({5, 3, 5}, 2.1f).value().position,
                IsNear(Vector3{5, 1, 5}, 0.01f));
    // Within the box around the point, but not within the distance.
    EXPECT_FALSE(NavMesh::SamplePosition({11.5f, 3, 0}, 2.5f));
    // An unlimited distance is allowed; the island's far rim is 33 - 0.5 = 32.5.
    EXPECT_THAT(NavMesh::SamplePosition({500, 1, 0}, INFINITY).value().position,
                IsNear(Vector3{32.5f, 1, 0}, 0.3f));
    EXPECT_NEAR(NavMesh::FindClosestEdge({7, 1, 0}).value().distance, 2.5f, 0.3f);
}

TEST_F(Yard, PointsThatAreNoNumbersAndAMissingSurfaceFindNothing) {
    for (const float odd : {NAN, INFINITY, 3e38f}) {
        EXPECT_FALSE(NavMesh::SamplePosition({odd, 0, 0}, odd));
        EXPECT_FALSE(NavMesh::FindClosestEdge({0, odd, 0}));
        EXPECT_TRUE(NavMesh::CalculatePath({5, 1, 0}, {0, 0, odd}).empty());
        // A walk towards such a point counts as blocked, whereas the other queries come back
        // empty.
        EXPECT_TRUE(NavMesh::Raycast({5, 1, 0}, {odd, 0, 0}));
    }
    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({5, 1, 5}, 1));
}

TEST(NavMeshData, SaysWhyItCannotBeBaked) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "no ground"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "names no vertex"},
        {R"({"floors": [[[0, 0, 0], [9000, 0, 9000]]]})", "too large"},
        {R"({"floors": [[[0, 0, 0], [0.5, 0, 0.5]]]})", "nowhere to stand"},
        {R"({"floors": [[[0, 0, 0], [9, 0, 9]]], "cellSize": 0})", "cell size"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Author<NavMeshData>("bad", each.first); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(each.second)));
    }
}
