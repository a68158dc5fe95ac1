/*
 * Holds pictures in memory and converts them from and to PNG and JPEG files through the stb
 * libraries. Those store the top row first while a bitmap stores the bottom row first, so decoding
 * flips the rows once after copying and encoding flips a copy, which leaves the bitmap itself
 * unchanged.
 */
#include "Engine/Render/Bitmap.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

inline namespace Engine {
namespace {

constexpr int channels = 4;
static_assert(sizeof(Color32) == channels);

// The decoder knows more formats, but pictures also come from servers and only these two are
// worth the exposure.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

// stb may hand over a file in several pieces, so each is appended to the string passed as the
// context pointer.
void AppendTo(void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

} // namespace

void Bitmap::CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > maxSize || height > maxSize) {
        throw std::invalid_argument(fmt::format(
            "a picture cannot be {}x{}: each side must be from 1 to {}", width, height, maxSize));
    }
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
    int width = 0;
    int height = 0;
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, size, &width, &height, nullptr)) {
        throw std::runtime_error("not a PNG or JPEG picture");
    }
    // Only the header has been read so far, so an oversized picture is refused before memory is
    // spent on its pixels.
    CheckSize(width, height);

    // Asking for four channels makes stb expand grey or RGB pictures, so the bytes match Color32
    // one for one. The pointer frees them even if creating the bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, channels), stbi_image_free);
    if (!decoded) {
        throw std::runtime_error("the picture is damaged");
    }
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(),
                bitmap.pixels.size() * channels);
    bitmap.FlipRows();
    return bitmap;
}

Bitmap Bitmap::FromAlphas(int width, int height, const std::uint8_t* alphas) {
    Bitmap bitmap(width, height);
    for (Color32& pixel : bitmap.pixels) {
        pixel = {255, 255, 255, *alphas++};
    }
    return bitmap;
}

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    // Must come before the allocation, where a negative side would turn into a huge size_t.
    CheckSize(width, height);
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (x >= width || y >= height || x <= -source.width || y <= -source.height) {
        return;
    }
    const int left = std::max(x, 0);
    // Clips to this bitmap: a source 4 wide pasted at x = 8 into a width of 10 copies 2 pixels; at
    // x = -1 it copies 3, starting from source column 1.
    const int count = std::min(x + source.width, width) - left;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.At(left - x, row - y), count, &At(left, row));
    }
}

std::string Bitmap::EncodePng() const {
    Bitmap topDown = *this;
    topDown.FlipRows();
    std::string file;
    stbi_write_png_to_func(AppendTo, &file, width, height, channels, topDown.pixels.data(), 0);
    return file;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    Bitmap topDown = *this;
    topDown.FlipRows();
    std::string file;
    stbi_write_jpg_to_func(AppendTo, &file, width, height, channels, topDown.pixels.data(),
                           std::clamp(quality, 1, 100));
    return file;
}

void Bitmap::FlipRows() {
    // Stops at half the height, since going on would swap the rows back. The middle row of an odd
    // height stays in place.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
    }
}

} // namespace Engine
