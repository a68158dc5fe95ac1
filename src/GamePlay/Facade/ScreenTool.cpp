#include "GamePlay/Facade/ScreenTool.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture2D.h"

#include <stdexcept>

namespace {

void LogCaptured(const std::string& path) {
    Log::Message("截取了一张图片: {}", path);
}

/// The part of `area` that lies on a source of that size. Reading past the edge would give a
/// picture with an empty margin, or nothing at all, so the rectangle is clipped instead.
Rect ClipTo(Rect area, Vector2 sourceSize) {
    const Rect clipped = area.Intersection(Rect::FromPositionSize({}, sourceSize));
    if (clipped.IsEmpty() || TruncateToInt(clipped.width) < 1 ||
        TruncateToInt(clipped.height) < 1) {
        throw std::invalid_argument("the rectangle to capture lies outside the picture");
    }
    return clipped;
}

/// Reads the clipped area of the active render texture, or of the screen.
Ref<Texture2D> ReadActive(Rect area) {
    const Rect clipped = ClipTo(area, RenderTexture::GetActiveOrScreen()->GetSize());
    auto texture = MakeRef<Texture2D>(TruncateToInt(clipped.width), TruncateToInt(clipped.height),
                                      TextureFormat::RGBA32, false);
    texture->ReadPixels(clipped, 0, 0);
    return texture;
}

void Render(const Handle<Camera>& camera, const Ref<RenderTexture>& target) {
    if (camera) {
        camera->targetTexture = target;
        camera->Render();
    }
}

void ResetTarget(const Handle<Camera>& camera) {
    if (camera) {
        camera->targetTexture = nullptr;
    }
}

} // namespace

ScreenTool& ScreenTool::Instance() {
    static ScreenTool instance;
    return instance;
}

void ScreenTool::ScreenShotFile(const std::string& path) {
    Screen::CaptureToFile(path);
    LogCaptured(path);
}

Routine ScreenTool::ScreenShotTex(std::string path, CallBack callBack) {
    co_await WaitForEndOfFrame{};
    Files::WriteIntoExistingFolder(path, Screen::Capture().EncodePng());
    LogCaptured(path);
    callBack();
}

Routine ScreenTool::ScreenCapture(Rect rect, std::string path, CallBack callBack) {
    co_await WaitForEndOfFrame{};
    RenderTexture::SetActive(nullptr);
    Files::WriteIntoExistingFolder(path, ReadActive(rect)->EncodeToPNG());
    LogCaptured(path);
    callBack();
}

Ref<Texture2D> ScreenTool::CameraCapture(const Handle<Camera>& camera,
                                         const Handle<Camera>& camera2,
                                         const Handle<Camera>& camera3, Rect rect,
                                         const std::string& fileName) {
    if (!camera) {
        throw std::invalid_argument("a capture needs its first camera");
    }
    const int width = TruncateToInt(rect.width);
    const int height = TruncateToInt(rect.height);
    const auto target = MakeRef<RenderTexture>(width, height, 2);
    // Checked before anything is drawn, so that a wrong rectangle leaves the cameras as they were.
    ClipTo(rect, target->GetSize());

    Render(camera, target);
    Render(camera2, target);
    Render(camera3, target);
    ResetTarget(camera);
    ResetTarget(camera2);
    ResetTarget(camera3);

    Ref<Texture2D> texture;
    {
        const ScopeExit done([&] {
            RenderTexture::SetActive(nullptr);
            target->Release();
        });
        RenderTexture::SetActive(target);
        texture = ReadActive(rect);
    }
    Files::WriteIntoExistingFolder(fileName, texture->EncodeToJPG());
    return texture;
}
