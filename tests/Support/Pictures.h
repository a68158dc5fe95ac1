#pragma once

#include "Engine/Render/Bitmap.h"

#include <gtest/gtest.h>

namespace Testing {

/// Opens a headless window for the rest of the process, and sets the screen's size.
void OpenScreen(int width = 64, int height = 64);

/// Runs a frame and returns what it drew.
Engine::Bitmap DrawFrame();

/// From the bottom left. Each channel may be off by `tolerance` of 255.
testing::AssertionResult PixelIs(const Engine::Bitmap& picture, int x, int y, Engine::Color color,
                                 int tolerance = 2);

/// Compares with tests/Pictures/<name>.png, allowing for the small differences between drivers.
/// A picture that differs, or has no reference yet, is saved under the build directory: look at it,
/// and copy it over if it is right.
testing::AssertionResult MatchesReference(const Engine::Bitmap& picture, const std::string& name);

} // namespace Testing
