/*
 * Checks how a rect follows from anchors, offsets, pivot and parent, and how it converts to and
 * from screen points. No frames are run, so positions have to be right as soon as a property or
 * the parent has changed.
 */
#include "Engine/UI/RectTransform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Support/Canvases.h"

#include <gtest/gtest.h>

using namespace Testing;

TEST(RectTransform, AStretchedChildFollowsItsParentAtOnce) {
    RectTransform& parent = AddRect(*AddCanvas(), {100, 50, 200, 100});
    RectTransform& child = AddRect(parent, {});
    // The anchors span the parent's full width and upper half, x 100 to 300 and y 100 to 150. The
    // offsets move these edges in to 110, 280 and 145.
    child.SetAnchors({0, 0.5f}, {1, 1});
    child.SetOffsetMin({10, 0});
    child.SetOffsetMax({-20, -5});
    EXPECT_EQ(child.GetWorldCorners(),
              (std::array<Vector3, 4>{{{110, 100}, {110, 145}, {280, 145}, {280, 100}}}));

    // The parent now reaches 400 and 250, so its middle, where the child's lower anchors are,
    // rises to y = 150.
    parent.SetOffsetMax({400, 250});
    EXPECT_EQ(child.GetWorldCorners()[0], (Vector3{110, 150}));
    EXPECT_EQ(child.GetWorldCorners()[2], (Vector3{380, 245}));

    // The size delta is relative to the anchors, which are 300 apart: 50 - 300 = -250.
    child.SetSize(0, 50);
    EXPECT_EQ(child.GetSizeDelta().x, -250);
}

TEST(RectTransform, KeepsItsPlaceThroughMovesCopiesAndNewParents) {
    const Handle<Canvas> canvas = AddCanvas();
    RectTransform& first = AddRect(*canvas, {0, 0, 200, 200});
    RectTransform& second = AddRect(*canvas, {300, 0, 100, 100});
    RectTransform& child = AddRect(first, {0, 0, 20, 20});

    // A local position counts from the parent's pivot, an anchored one from the anchor in its
    // lower left corner, 100 away on both axes.
    child.SetLocalPosition({0, 0, 3});
    EXPECT_EQ(child.GetAnchoredPosition3D(), (Vector3{100, 100, 3}));

    // The copy keeps its anchored position, so it lands at 300 + 100 = 400. SetParent with true
    // keeps the world position instead, and the anchored x becomes 100 - 300 = -200.
    const Handle<SceneObject> copy = Instantiate(child.GetSceneObject(), {.parent = second});
    EXPECT_EQ(copy->GetTransform().GetPosition(), (Vector3{400, 100, 3}));
    EXPECT_EQ(RectTransform::Of(*copy)->GetRect(), child.GetRect());

    child.SetParent(second, true);
    EXPECT_EQ(child.GetAnchoredPosition(), (Vector2{-200, 100}));
}

TEST(RectTransform, ScreenPointsComeBackThroughACameraAndATilt) {
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    RectTransform& rect = *SceneObject::Create()->AddComponent<RectTransform>();
    rect.SetPosition({5, 2, 100});
    rect.SetEulerAngles({20, 30, 40});
    rect.SetLocalScale({0.5f, 0.25f, 1});

    // The empty handle stands for a canvas drawn without a camera.
    for (const Handle<Camera>& eye : {camera, Handle<Camera>()}) {
        const Vector2 onScreen = RectTransform::WorldToScreen(rect.TransformPoint({30, -20}), eye);
        EXPECT_LT(Vector2::Distance(rect.ScreenToLocal(onScreen, eye).value(), {30, -20}), 0.2f);
        EXPECT_TRUE(rect.ContainsScreenPoint(onScreen, eye));
    }
    rect.SetPosition({0, 0, -100});
    EXPECT_FALSE(rect.ScreenToLocal({640, 360}, camera)) << "it is behind the camera";
    // A scale of zero cannot be inverted, so there is no local point to test.
    rect.SetLocalScale({});
    EXPECT_FALSE(rect.ContainsScreenPoint({}, nullptr));
}
