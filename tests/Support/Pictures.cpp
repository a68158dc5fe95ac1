/*
 * Gives tests a headless screen, a captured frame and two checks on it. A test calls OpenScreen,
 * takes a bitmap from DrawFrame and hands it to PixelIs for single pixels or to MatchesReference
 * for the whole picture. Both checks judge a colour by its worst channel and return a gtest
 * result.
 */
#include "Support/Pictures.h"

#include "Engine/Os/Files.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Window.h"
#include "Support/Directories.h"
#include "Support/Frames.h"

#include <fmt/core.h>

namespace Testing {
namespace {

// Drivers round colours, and decide pixels on an edge, each in their own way.
constexpr int referenceTolerance = 6;
constexpr double shareOfPixelsThatMayDiffer = 0.005;

int GetDifference(Color32 a, Color32 b) {
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

std::string Describe(Color32 c) {
    return fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

bool AreAlike(const Bitmap& a, const Bitmap& b) {
    // The sizes must agree before the loop, which uses a's indices on b.
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
        return false;
    }
    double differing = 0;
    for (size_t i = 0; i < a.GetPixels().size(); ++i) {
        // Each comparison adds 0 or 1, so this counts pixels. A worst channel that is off by
        // exactly 6 still passes.
        differing += GetDifference(a.GetPixels()[i], b.GetPixels()[i]) > referenceTolerance;
    }
    // A 64 by 64 picture has 4096 pixels and the limit is 20.48, so 20 may differ but 21 may not.
    return differing <= a.GetWidth() * a.GetHeight() * shareOfPixelsThatMayDiffer;
}

} // namespace

void OpenScreen(int width, int height) {
    // Built on the first call only: later calls keep this window, at its first size, and change
    // just the resolution.
    static const Window* const window = new Window({"", width, height, true});
    static_cast<void>(window);
    Screen::SetResolution(width, height);
}

Bitmap DrawFrame() {
    RunFrames();
    return Screen::Capture();
}

testing::AssertionResult PixelIs(const Bitmap& picture, int x, int y, Color color, int tolerance) {
    if (x < 0 || y < 0 || x >= picture.GetWidth() || y >= picture.GetHeight()) {
        return testing::AssertionFailure() << "the pixel lies outside the picture";
    }
    if (GetDifference(picture.At(x, y), Color32::From(color)) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << fmt::format("pixel ({}, {}) is {}, not {}", x, y, Describe(picture.At(x, y)),
                          Describe(Color32::From(color)));
}

testing::AssertionResult MatchesReference(const Bitmap& picture, const std::string& name) {
    const std::string reference = SourceDirectory() + "/tests/Pictures/" + name + ".png";
    const std::optional<std::string> file = Files::ReadIfExists(reference);
    if (file && AreAlike(picture, Bitmap::Decode(*file))) {
        return testing::AssertionSuccess();
    }
    const std::string drawn = BuildDirectory() + "/Pictures/" + name + ".png";
    Files::Write(drawn, picture.EncodePng());
    return testing::AssertionFailure() << drawn << " does not match " << reference;
}

} // namespace Testing
