/*
 * Checks that world positions, directions and scales stay right when ancestors move, parents
 * change or the tree is rearranged. The tests build small trees, change something above or around
 * a leaf and compare what the leaf then reports. Values read before a change must not linger after
 * it.
 */
#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

/// A kind of transform, which takes the place of the plain one.
class Pinned : public Transform {
    DECLARE_TYPE(Pinned, Transform)
};

DEFINE_TYPE(Pinned) {}

namespace {

Transform& Make(const Handle<Transform>& parent = nullptr) {
    Transform& transform = SceneObject::Create()->GetTransform();
    // Passing false keeps the local values, so a new transform sits exactly on its parent.
    transform.SetParent(parent, false);
    return transform;
}

bool Near(Vector3 a, Vector3 b) {
    // Also false for NaN, with which no comparison holds.
    return Vector3::Distance(a, b) < 1e-4f;
}

TEST(Transform, WorldValuesFollowEveryAncestor) {
    Transform& top = Make();
    Transform& leaf = Make(Make(top));
    leaf.SetLocalPosition({0, 0, 1});
    const std::uint32_t version = leaf.GetVersion();
    // Reading must leave the version alone, while a change two levels up must alter it.
    EXPECT_EQ(leaf.GetVersion(), version);

    top.SetLocalScale({1, 2, -3});
    top.SetEulerAngles({0, 90, 0});
    EXPECT_NE(leaf.GetVersion(), version);
    // The z scale of -3 takes (0, 0, 1) to (0, 0, -3), and the quarter turn about y takes that to
    // (-3, 0, 0).
    EXPECT_TRUE(Near(leaf.GetPosition(), {-3, 0, 0}));
    EXPECT_TRUE(Near(leaf.GetLossyScale(), {1, 2, -3}));
    EXPECT_TRUE(Near(leaf.InverseTransformPoint(leaf.TransformPoint({4, 5, 6})), {4, 5, 6}));

    // A flat parent still places its children in its plane.
    top.SetLocalScale({2, 2, 0});
    // With a z scale of 0 the parent's matrix has no inverse. y is still divided by its own scale,
    // 4 / 2 = 2, and z has to come out as 0 rather than infinite or NaN.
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
    // World (1, 2, 3) less the parent's position is (-9, 2, 3). Undoing the half turn gives (9, 2,
    // -3), and dividing by (2, -2, 2) leaves the local (4.5, -1, -1.5), which becomes the world
    // position once the parent is dropped.
    child.SetParent(nullptr, false);
    EXPECT_TRUE(Near(child.GetPosition(), {4.5f, -1, -1.5f}));
}

TEST(Transform, AMovedAncestorReachesTheChildrenItHasAfterEveryChangeOfTheTree) {
    // The members are initialised in the order of their declaration, so each parent exists before
    // its children.
    struct Tree {
        Transform& top = Make();
        Transform& middle = Make(top);
        Transform& first = Make(middle);
        Transform& second = Make(middle);
        Transform& third = Make(middle);
    };
    struct Case {
        const char* change;
        std::function<void(Tree&)> make;
        /// Which of the three leaves stay under the top.
        bool kept[3];
    };
    const Case cases[] = {
        {"none", [](Tree&) {}, {true, true, true}},
        {"a leaf leaves", [](Tree& tree) { tree.second.SetParent(nullptr); }, {true, false, true}},
        {"the first leaf leaves",
         [](Tree& tree) { tree.first.SetParent(nullptr); },
         {false, true, true}},
        {"a leaf is destroyed",
         [](Tree& tree) { Object::DestroyImmediate(&tree.third.GetSceneObject()); },
         {true, true, false}},
        {"the leaves change places",
         [](Tree& tree) {
             tree.third.SetAsFirstSibling();
             tree.first.SetAsLastSibling();
         },
         {true, true, true}},
        {"a leaf comes back",
         [](Tree& tree) {
             tree.second.SetParent(nullptr);
             tree.second.SetParent(&tree.middle);
         },
         {true, true, true}},
        {"the middle's transform is replaced",
         [](Tree& tree) { tree.middle.GetSceneObject().AddComponent<Pinned>(); },
         {true, true, true}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        Tree tree;
        // Handles rather than references, because one case destroys a leaf, whose handle then
        // tests false and is skipped.
        const Handle<Transform> leaves[] = {&tree.first, &tree.second, &tree.third};
        // Reads each world position before the change, so that a remembered value would show up as
        // a stale 0 after the move.
        for (const Handle<Transform>& leaf : leaves) {
            leaf->GetPosition();
        }
        test.make(tree);
        tree.top.SetLocalPosition({0, 7, 0});
        for (int i = 0; i < 3; ++i) {
            if (leaves[i]) {
                EXPECT_EQ(leaves[i]->GetPosition().y, test.kept[i] ? 7 : 0) << "leaf " << i;
            }
        }
        // Asked through the object, since one case puts a Pinned in place of the middle's
        // transform.
        EXPECT_EQ(tree.middle.GetSceneObject().GetTransform().GetChildCount(),
                  std::ranges::count(test.kept, true));
    }
}

TEST(Transform, LooksStraightUpAndAtItselfWithoutNaN) {
    Transform& eye = Make();
    // The direction is parallel to the up axis, so their cross product is zero and cannot be
    // normalised.
    eye.LookAt({0, 5, 0});
    EXPECT_TRUE(Near(eye.GetForward(), Vector3::Up()));
    // The target is the eye's own position, which gives no direction, so the previous one must
    // stay.
    eye.LookAt({});
    EXPECT_TRUE(Near(eye.GetForward(), Vector3::Up()));
}

} // namespace
