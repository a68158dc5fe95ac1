#include "GamePlay/Widgets/ButtonEx.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

using Testing::RunFrames;

// A tween or a delayed step that outlived its button would scale an object that no longer has one.
TEST(ButtonEx, EndsItsWobbleAndItsPendingBounceWithIt) {
    const Handle<SceneObject> object = SceneObject::Create("Button");
    const Handle<ButtonEx> button = object->AddComponent<ButtonEx>();
    button->OnPointerUp(MakeRef<PointerEventData>());
    const Ref<Tween> wobble = button->tweener;
    button->Bounce(1);
    const Ref<Tween> bounce = button->delayTweener;
    RunFrames();
    ASSERT_TRUE(wobble->IsActive() && bounce->IsActive());

    Object::DestroyImmediate(button);
    RunFrames();
    EXPECT_FALSE(wobble->IsActive());
    EXPECT_FALSE(bounce->IsActive());
    Object::DestroyImmediate(object);
}

} // namespace
