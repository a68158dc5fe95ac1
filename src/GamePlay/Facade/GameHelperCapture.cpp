/*
 * Hands a capture request for up to three cameras, a rectangle and a file name to the shared
 * ScreenTool instance and returns its texture; no state is kept here.
 */
#include "GamePlay/Facade/GameHelper.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture2D.h"
#include "GamePlay/Facade/ScreenTool.h"

// Screen capture

Ref<Texture2D> GameHelper::CameraCapture(const Handle<Camera>& camera,
                                         const Handle<Camera>& camera2,
                                         const Handle<Camera>& camera3, Rect rect,
                                         std::string fileName) {
    return ScreenTool::Instance().CameraCapture(camera, camera2, camera3, rect, fileName);
}
