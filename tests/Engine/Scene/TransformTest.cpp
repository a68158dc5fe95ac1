#include "Engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

Transform& Make(const Handle<Transform>& parent = nullptr) {
    Transform& transform = SceneObject::Create()->GetTransform();
    transform.SetParent(parent, false);
    return transform;
}

bool Near(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b) < 1e-4f;
}

TEST(Transform, WorldValuesFollowEveryAncestor) {
    Transform& top = Make();
    Transform& leaf = Make(Make(top));
    leaf.SetLocalPosition({0, 0, 1});
    const std::uint32_t version = leaf.GetVersion();
    EXPECT_EQ(leaf.GetVersion(), version);

    top.SetLocalScale({1, 2, -3});
    top.SetEulerAngles({0, 90, 0});
    EXPECT_NE(leaf.GetVersion(), version);
    EXPECT_TRUE(Near(leaf.GetPosition(), {-3, 0, 0}));
    EXPECT_TRUE(Near(leaf.GetLossyScale(), {1, 2, -3}));
    EXPECT_TRUE(Near(leaf.InverseTransformPoint(leaf.TransformPoint({4, 5, 6})), {4, 5, 6}));

    // A flat parent still places its children in its plane.
    top.SetLocalScale({2, 2, 0});
    leaf.SetPosition({0, 4, 0});
    EXPECT_TRUE(Near(leaf.GetLocalPosition(), {0, 2, 0}));
}

TEST(Transform, ReparentingKeepsTheWorldOrTheLocalValues) {
    Transform& parent = Make();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 180, 0});
    parent.SetLocalScale({2, -2, 2});
    Transform& child = Make();
    child.SetLocalPosition({1, 2, 3});

    child.SetParent(parent);
    EXPECT_TRUE(Near(child.GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(child.GetForward(), Vector3::Forward()));
    EXPECT_TRUE(Near(child.GetLocalScale(), {0.5f, -0.5f, 0.5f}));
    child.SetParent(nullptr, false);
    EXPECT_TRUE(Near(child.GetPosition(), {4.5f, -1, -1.5f}));
}

TEST(Transform, LooksStraightUpAndAtItselfWithoutNaN) {
    Transform& eye = Make();
    eye.LookAt({0, 5, 0});
    EXPECT_TRUE(Near(eye.GetForward(), Vector3::Up()));
    eye.LookAt({});
    EXPECT_TRUE(Near(eye.GetForward(), Vector3::Up()));
}

} // namespace
