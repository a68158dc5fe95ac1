/*
 * Opens the splash panel first without a canvas, then with one, and closes it twice.
 */
#include "GamePlay/Widgets/SplashUI.h"

#include "Engine/UI/RectTransform.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(SplashUI, OpensUnderTheCanvasAndClosesOnlyWhatItOpened) {
    SplashUI splash;
    Testing::ExpectError("Can not find Canvas Object");
    EXPECT_FALSE(splash.Open());

    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    // The object's name is enough for opening; it carries no canvas component.
    canvas->AddComponent<RectTransform>();
    ASSERT_TRUE(splash.Open());
    const Transform& root = canvas->GetTransform();
    ASSERT_EQ(root.GetChildCount(), 1);
    const Handle<SceneObject> panel(&root.GetChild(0).GetSceneObject());
    EXPECT_EQ(panel->GetName(), "SplashUI");
    // Its placement is its own, not kept from the world.
    EXPECT_EQ(root.GetChild(0).GetLocalPosition(), Vector3::Zero());

    splash.Close();
    // With nothing open any more, the second call must leave the canvas alone, which is destroyed
    // separately below.
    splash.Close();
    Testing::RunFrames();
    EXPECT_FALSE(panel);
    Object::DestroyImmediate(canvas);
}

} // namespace
