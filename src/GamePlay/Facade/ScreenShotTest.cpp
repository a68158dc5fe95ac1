/*
 * Polls four keys each frame and starts one kind of capture for each, under a file name drawn at
 * random. Q, W and E hide the canvas first; W and E hand `ShowCanvas` to their routine, which
 * calls it after the file is written.
 */
#include "GamePlay/Facade/ScreenShotTest.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Random.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Facade/ScreenTool.h"

DEFINE_TYPE(ScreenShotTest) {
    table.Field<&ScreenShotTest::renderCamera>("renderCamera")
        .Field<&ScreenShotTest::renderCamera2>("renderCamera2")
        .Field<&ScreenShotTest::renderCamera3>("renderCamera3")
        .Field<&ScreenShotTest::uiCanvas>("uiCanvas");
}

namespace {

constexpr Rect fullHd = {0, 0, 1920, 1080};

// Two captures of one run may draw the same number and share a file, which is fine for a
// debugging aid.
std::string NewFilePath() {
    return Platform::Get().dataDirectory + "/截图" +
           std::to_string(Random::Shared().Range(0, 10000)) + ".png";
}

} // namespace

void ScreenShotTest::Update() {
    ScreenTool& tool = ScreenTool::Instance();
    const Action showCanvas(this, &ScreenShotTest::ShowCanvas);
    // The four tests are independent, so keys let go in the same frame each make their capture.
    if (Input::GetKeyUp(KeyCode::Q)) {
        Log::Message("自带截图1");
        HideCanvas();
        tool.ScreenShotFile(NewFilePath());
    }
    if (Input::GetKeyUp(KeyCode::W)) {
        Log::Message("自带截图2");
        HideCanvas();
        // The routine waits for the end of the frame before it reads the screen, by which time the
        // canvas is already hidden.
        StartRoutine(tool.ScreenShotTex(NewFilePath(), showCanvas));
    }
    if (Input::GetKeyUp(KeyCode::E)) {
        Log::Message("普通截图");
        HideCanvas();
        StartRoutine(tool.ScreenCapture(fullHd, NewFilePath(), showCanvas));
    }
    if (Input::GetKeyUp(KeyCode::R)) {
        Log::Message("相机截图");
        // The cameras draw into a texture of their own, so the canvas is left as it is.
        tool.CameraCapture(renderCamera, renderCamera2, renderCamera3, fullHd, NewFilePath());
    }
}

void ScreenShotTest::ShowCanvas() {
    if (uiCanvas) {
        uiCanvas->SetActive(true);
    }
}

void ScreenShotTest::HideCanvas() {
    if (uiCanvas) {
        uiCanvas->SetActive(false);
    }
}
