#pragma once

#include "Engine/Math/Color.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Pixels in memory, row 0 at the bottom. Any thread.
class Bitmap {
public:
    /// The longest side of a bitmap or a texture.
    static constexpr int maxSize = 8192;

    /// Throws unless both sides are from 1 to `maxSize`.
    static void CheckSize(int width, int height);

    /// Reads a PNG or JPEG file. Throws if it is neither, damaged or too large.
    static Bitmap Decode(std::string_view bytes);

    /// White, with one byte of `alphas` for each pixel.
    static Bitmap FromAlphas(int width, int height, const std::uint8_t* alphas);

    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    std::span<Color32> GetPixels() { return pixels; }
    std::span<const Color32> GetPixels() const { return pixels; }

    /// The position is not checked.
    Color32& At(int x, int y) { return pixels[y * width + x]; }
    const Color32& At(int x, int y) const { return pixels[y * width + x]; }

    /// Copies `source` so that its bottom-left pixel lands on (x, y). What falls outside is lost.
    void Paste(const Bitmap& source, int x, int y);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality) const;

private:
    void FlipRows();

    int width;
    int height;
    std::vector<Color32> pixels;
};

} // namespace Engine
