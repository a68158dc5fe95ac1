/*
 * Checks that the manager's list follows the scene: an effect given to Destroy is still counted
 * until the next frame has run, and destroying the model above them empties the list.
 */
#include "Core.Runtime/Map/SceneEffectManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

using namespace Testing;

TEST(SceneEffectManager, AnEffectLeavesTheListInTheFrameOfItsEnd) {
    const Handle<SceneObject> model = SceneObject::Create("Model");
    const Handle<SceneObject> effects = SceneObject::Create("effect");
    effects->GetTransform().SetParent(model->GetTransform());
    std::vector<Handle<SceneObject>> made;
    for (const float x : {100.0f, 5.0f, 200.0f, 10.0f}) {
        made.push_back(SceneObject::Create("Fx"));
        made.back()->GetTransform().SetParent(effects->GetTransform());
        made.back()->GetTransform().SetPosition({x, 0, 0});
    }
    // The effects exist before Reset, and the count covers all four at once, with no frame in
    // between.
    SceneEffectManager::Reset();
    ASSERT_EQ(SceneEffectManager::GetCount(), 4u);

    Object::Destroy(made[1]);
    EXPECT_EQ(SceneEffectManager::GetCount(), 4u);
    RunFrames();
    EXPECT_EQ(SceneEffectManager::GetCount(), 3u);
    // The rest keep their order; the last is still reached past the gap.
    SceneEffectManager::RefreshByCenterPos({});
    // From a centre at the origin, 100 is too far and 10 is near enough.
    EXPECT_FALSE(made[0]->IsActiveSelf());
    EXPECT_TRUE(made[3]->IsActiveSelf());

    Object::Destroy(model);
    RunFrames();
    EXPECT_EQ(SceneEffectManager::GetCount(), 0u);
}

} // namespace
