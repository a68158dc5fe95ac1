/*
 * Owns the texture that frames are drawn into and chooses between the window's own picture and a
 * separate texture, whenever the resolution or the window's size changes. Capture requests wait in
 * a list until the loop's read-back stage.
 */
#include "Engine/Render/Screen.h"

#include "Engine/Os/Files.h"
#include "Engine/Scene/Loop.h"

inline namespace Engine {

namespace {

constexpr int depthBits = 24;

Ref<RenderTexture> target;
int windowWidth = 0;
int windowHeight = 0;
std::vector<std::string> capturePaths;

bool FitsWindow(int width, int height) {
    return width == windowWidth && height == windowHeight;
}

// Drawing straight into the window spares a copy of every pixel each frame.
Ref<RenderTexture> MakeTarget(int width, int height) {
    return FitsWindow(width, height) ? RenderTexture::OfWindow(width, height)
                                     : MakeRef<RenderTexture>(width, height, depthBits);
}

void WriteCaptures() {
    // Removed first, so that it runs once per batch of requests.
    Loop::Remove(Stage::ReadBack, &WriteCaptures);
    // Emptied before the capture, which may throw, so that a later request registers anew.
    const std::vector<std::string> paths = std::exchange(capturePaths, {});
    const std::string picture = Screen::Capture().EncodePng();
    for (const std::string& path : paths) {
        Files::Write(path, picture);
    }
}

} // namespace

void Screen::SetResolution(int width, int height) {
    // The null test must come first: `GetWidth` creates a missing target through this very method.
    if (!target || width != GetWidth() || height != GetHeight()) {
        target = MakeTarget(width, height);
    }
}

void Screen::SetWindowSize(int width, int height) {
    windowWidth = width;
    windowHeight = height;
    // Remade only when it starts or stops matching the window; the resolution stays.
    if (target && target->IsWindow() != FitsWindow(target->GetWidth(), target->GetHeight())) {
        target = MakeTarget(target->GetWidth(), target->GetHeight());
    }
}

const Ref<RenderTexture>& Screen::GetTarget() {
    if (!target) {
        SetResolution(1280, 720);
    }
    return target;
}

Bitmap Screen::Capture() {
    Bitmap picture = GetTarget()->Read();
    for (Color32& pixel : picture.GetPixels()) {
        pixel.a = 255;
    }
    return picture;
}

void Screen::CaptureToFile(std::string path) {
    if (capturePaths.empty()) {
        Loop::Add(Stage::ReadBack, &WriteCaptures);
    }
    capturePaths.push_back(std::move(path));
}

} // namespace Engine
