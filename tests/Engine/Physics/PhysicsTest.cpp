/*
 * Checks ray and overlap queries in 3D and 2D and the contact events a component receives. Shapes
 * are spawned, then moved, scaled or disabled, and the next query must already see the change
 * without a frame in between. Contacts, by contrast, come out of a physics step, so ContactLog
 * runs a single step at a time and returns what it heard as a short text. Most expected distances
 * can be worked out by hand from the sizes given.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PrimitiveColliders.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Support/Authoring.h"
#include "Support/Frames.h"

#include <gmock/gmock.h>

using namespace Testing;
using testing::ElementsAre;

namespace {

template <class T>
Handle<T> SpawnAt(Vector3 position, std::string_view json = "{}") {
    const Handle<T> collider = Spawn<T>(json);
    collider->GetTransform().SetPosition(position);
    return collider;
}

// A miss becomes -1, which no hit can return, so hits and misses fit in one table of floats.
float DistanceAlongZ(Vector3 origin) {
    const auto hit = Physics::Raycast({origin, Vector3::Forward()});
    return hit ? hit->distance : -1;
}

class ContactLog final : public ContactReceiver {
    DECLARE_TYPE(ContactLog, ContactReceiver)

public:
    // A frame exactly one fixed step long makes physics step once, and the exchange empties the
    // text for the next call.
    std::string TakeStep() {
        RunFrames(1, Time::GetFixedDeltaTime());
        return std::exchange(text, {});
    }

    Action onContact;

private:
    void OnContact(const Contact& contact) override {
        text += contact.isTrigger ? "trigger " : "";
        // The phase serves as an index into the three signs, so they must stay in the order begin,
        // last, end.
        text += "+=-"[static_cast<int>(contact.phase)] + contact.other.GetName();
        // Comes last because the callback may destroy the other object, whose name is read above.
        onContact();
    }

    std::string text;
};

DEFINE_TYPE(ContactLog) {}

} // namespace

TEST(Physics, RaysMeetEachShapeExactlyAtItsScaledSurface) {
    Provide("quad", Mesh::CreatePrimitive(PrimitiveType::Quad));
    const Handle<Collider> colliders[] = {
        SpawnAt<BoxCollider>({0, 0, 100}, R"({"center": [0, 0, 1]})"),
        SpawnAt<SphereCollider>({10, 0, 100}), SpawnAt<CapsuleCollider>({20, 0, 100}),
        SpawnAt<MeshCollider>({30, 0, 100}, R"({"sharedMesh": "quad"})")};
    for (const Handle<Collider>& collider : colliders) {
        // The negative x mirrors the shapes, which turns the quad's winding round as well; sizes
        // must come out as for +2.
        collider->GetTransform().SetLocalScale({-2, 2, 2});
    }
    // The box's centre offset is scaled too: 100 + 2 - 1 = 101. The sphere has radius 1, so 0.6
    // off its axis the surface lies 0.8 before the centre, at 99.2. The capsule is straight up to
    // y 1 and round from there to y 2, which makes 1.6 the same case as 0.6 on the sphere.
    const std::pair<Vector2, float> rays[] = {
        {{0, 0}, 101},       {{0.999f, 0.999f}, 101}, {{1.001f, 0}, -1},
        {{10, 0.6f}, 99.2f}, {{20, 1}, 99},           {{20, 1.6f}, 99.2f},
        {{20, 2.01f}, -1},   {{30.9f, 0.5f}, 100},    {{31.1f, 0}, -1}};
    for (const auto& [origin, distance] : rays) {
        EXPECT_NEAR(DistanceAlongZ(Vector3::FromXY(origin)), distance, 1e-3f) << origin.x;
    }
    for (const float x : {0.0f, 10.0f, 20.0f, 30.0f}) {
        const auto hits = Physics::RaycastAll({{x, 0, 0}, Vector3::Forward()});
        // The far side of a solid shape is not reported as a second hit.
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].normal.z, -1, 1e-3f) << x;
    }
    // The box spans z 101 to 103, and a ray that starts within it does not hit it.
    EXPECT_EQ(DistanceAlongZ({0, 0, 102}), -1) << "from inside";
}

TEST(Physics, AQuerySeesEveryChangeMadeBeforeIt) {
    const auto far = SpawnAt<BoxCollider>({0, 0, 20});
    const auto near = SpawnAt<BoxCollider>({0, 0, 10});
    const auto parent = SceneObject::Create();
    near->GetTransform().SetParent(parent->GetTransform());
    EXPECT_FLOAT_EQ(DistanceAlongZ({}), 9.5f);
    // The surface is at 9.5, beyond the limit of 9.
    EXPECT_FALSE(Physics::Raycast({{}, Vector3::Forward()}, 9));

    parent->GetTransform().SetPosition({0, 0, -5});
    // The box keeps its local z of 10 under a parent at -5, so its centre is at 5.
    EXPECT_FLOAT_EQ(DistanceAlongZ({}), 4.5f);
    near->SetSize({1, 1, 4});
    // Four units deep, the box now begins at 5 - 2 = 3; the quarter turn below lays that length
    // along x.
    EXPECT_FLOAT_EQ(DistanceAlongZ({}), 3);
    near->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_FLOAT_EQ(DistanceAlongZ({}), 4.5f);
    // The box ends at x 2, so the sphere's centre is 0.4 away. Raised to y 0.9 it is 0.4 away on
    // two axes, 0.57 in all, and misses although the bounds overlap.
    EXPECT_THAT(Physics::OverlapSphere({2.4f, 0, 5}, 0.5f), ElementsAre(near));
    EXPECT_THAT(Physics::OverlapSphere({2.4f, 0.9f, 5}, 0.5f), ElementsAre());
    EXPECT_THAT(Physics::OverlapBox({0, 0, 20}, {0.1f, 0.1f, 0.1f}), ElementsAre(far));

    near->GetSceneObject().SetLayer(2);
    // Rays skip layer 2 unless asked for all layers, so this one reaches the far box.
    EXPECT_FLOAT_EQ(DistanceAlongZ({}), 19.5f);
    EXPECT_EQ(Physics::RaycastAll({{}, Vector3::Forward()}, 99, AllLayers).at(0).collider, near);
    // A position that is no number hides the collider, and a proper one must bring it back.
    far->GetTransform().SetPosition({NAN, 0, 0});
    EXPECT_EQ(DistanceAlongZ({}), -1);
    far->GetTransform().SetPosition({0, 0, 30});
    EXPECT_FLOAT_EQ(DistanceAlongZ({}), 29.5f);
    Object::DestroyImmediate(far);
    EXPECT_EQ(DistanceAlongZ({}), -1);
}

TEST(ContactReceiver, HearsContactsBeginLastAndEnd) {
    Time::SetFixedDeltaTime(0.25f);
    const auto log = Spawn<BoxCollider>()->GetSceneObject().AddComponent<ContactLog>();
    // Two halves of 0.5 touch at a distance of 1, so 1.1 is apart and 0.9 overlaps.
    const auto ball = SpawnAt<SphereCollider>({1.1f, 0, 0});
    ball->SetName("ball");
    EXPECT_EQ(log->TakeStep(), "");
    ball->GetTransform().SetPosition({0.9f, 0, 0});
    EXPECT_EQ(log->TakeStep(), "+ball");
    EXPECT_EQ(log->TakeStep(), "=ball");
    ball->SetEnabled(false);
    EXPECT_EQ(log->TakeStep(), "-ball");

    ball->isTrigger = true;
    ball->SetEnabled(true);
    log->onContact = [&] { Object::DestroyImmediate(ball->GetSceneObject()); };
    EXPECT_EQ(log->TakeStep(), "trigger +ball");
    // No end is reported for an object that was destroyed during the contact.
    EXPECT_EQ(log->TakeStep(), "");
}

TEST(Physics2D, ARayHitsTheNearestOutline) {
    const auto box = SpawnAt<BoxCollider2D>({10, 0, 7}, R"({"size": [2, 2]})");
    const auto circle = SpawnAt<CircleCollider2D>({4, 0, 0}, R"({"radius": 1, "offset": [1, 0]})");
    const auto cup = SpawnAt<PolygonCollider2D>(
        {0, 10, 0}, R"({"points": [[-2, -2], [0, 1], [2, -2], [2, 2], [-2, 2]]})");
    // Turned by 45 degrees, the box points a corner at the rays, at x 10 - √2. Its z of 7 plays no
    // part.
    box->GetTransform().SetEulerAngles({0, 0, 45});

    // The direction need not have length 1. The circle's centre is (5, 0) by its offset, so at
    // height 0.6 the ray meets it at 5 - 0.8 = 4.2.
    const RaycastHit2D first = Physics2D::Raycast({0, 0.6f}, {3, 0}).value();
    EXPECT_EQ(first.collider, circle);
    EXPECT_EQ(first.point, (Vector2{4.2f, 0.6f}));
    EXPECT_EQ(first.normal, (Vector2{-0.8f, 0.6f}));

    const RaycastHit2D slanted = Physics2D::Raycast({7, 0.5f}, {1, 0}).value();
    EXPECT_NEAR(slanted.point.x, 10.5f - std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(slanted.normal, (Vector2{-1, 1}.Normalized()));

    // Starts inside the notch, which a convex hull would fill. At x 1 the notch's edge is at y
    // 9.5, one unit up.
    EXPECT_NEAR(Physics2D::Raycast({1, 8.5f}, {0, 1}).value().distance, 1, 1e-5f);
    // With no direction the ray becomes a test of the point itself, here in the solid part between
    // y 11 and 12.
    EXPECT_EQ(Physics2D::Raycast({0, 11.5f}, {}).value().collider, cup);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.9f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {}));
}
