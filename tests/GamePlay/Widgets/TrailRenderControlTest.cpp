/*
 * Checks that the control remembers the objects whose trails it was asked to clear, and forgets
 * those that are destroyed while it keeps the rest.
 */
#include "GamePlay/Widgets/TrailRenderControl.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

using namespace Testing;

TEST(TrailRenderControl, ForgetsAnObjectInTheFrameOfItsEnd) {
    const Handle<TrailRenderControl> control =
        SceneObject::Create("Control")->AddComponent<TrailRenderControl>();
    std::vector<Handle<SceneObject>> cleared;
    for (int i = 0; i < 3; ++i) {
        cleared.push_back(SceneObject::Create("Shot"));
        const Handle<SceneObject> trail = SceneObject::Create("Trail");
        trail->GetTransform().SetParent(cleared.back()->GetTransform());
        trail->AddComponent<TrailRenderer>();
        control->ClearTrailRenderPoint(cleared.back());
    }
    ASSERT_EQ(control->GetRememberedCount(), 3u);

    // The first and the last of the three go, so 3 - 2 = 1 entry must stay.
    Object::Destroy(cleared[0]);
    Object::Destroy(cleared[2]);
    RunFrames();
    EXPECT_EQ(control->GetRememberedCount(), 1u);
    // Clearing an object that is already remembered adds no second entry.
    control->ClearTrailRenderPoint(cleared[1]);
    EXPECT_EQ(control->GetRememberedCount(), 1u);
}

} // namespace
