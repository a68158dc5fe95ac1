#include "Engine/Render/Screen.h"

#include "Engine/Os/Files.h"
#include "Engine/Scene/Loop.h"

inline namespace Engine {

namespace {

constexpr int depthBits = 24;

Ref<RenderTexture> target;
std::vector<std::string> capturePaths;

void WriteCaptures() {
    Loop::Remove(Stage::Present, &WriteCaptures);
    const std::vector<std::string> paths = std::exchange(capturePaths, {});
    const std::string picture = Screen::Capture().EncodePng();
    for (const std::string& path : paths) {
        Files::Write(path, picture);
    }
}

} // namespace

void Screen::SetResolution(int width, int height) {
    if (!target || width != GetWidth() || height != GetHeight()) {
        target = MakeRef<RenderTexture>(width, height, depthBits);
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
        Loop::Add(Stage::Present, &WriteCaptures);
    }
    capturePaths.push_back(std::move(path));
}

} // namespace Engine
