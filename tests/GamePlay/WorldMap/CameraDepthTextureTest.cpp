/*
 * Follows a camera's depth mode as the component beside it changes it: nothing is asked for before
 * frames run, and later calls switch the mode off and on.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/CameraController.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraDepthTexture, AsksForDepthFromItsStartUntilToldOtherwise) {
    const Handle<SceneObject> object = SceneObject::Create("Camera");
    const Handle<Camera> camera = object->AddComponent<Camera>();
    const Handle<CameraDepthTexture> depth = object->AddComponent<CameraDepthTexture>();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
    Testing::RunFrames();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
    // No frame runs from here on, so both calls must act at once.
    depth->DisableDetpth();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
    depth->EnableDetpth();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
}

} // namespace
