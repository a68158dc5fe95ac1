/*
 * Keeps a texture's pixels in memory and copies them to the graphics card when it is next bound.
 * Writers change `bitmap` and then call `NoteRowsWritten`, which fits the pixels to the format and
 * adds to the range of dirty rows; `Upload` sends that range and empties it. A change of the whole
 * bitmap goes through `Replace`, which also drops the GL texture. An instance is in a shared list,
 * which `GetAll` reads, from construction to destruction.
 */
#include "Engine/Render/Texture2D.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/InstanceList.h"
#include "Engine/Render/RenderTexture.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

inline namespace Engine {

DEFINE_TYPE(Texture2D) {}

Ref<Texture2D> Texture2D::Decode(std::string_view bytes) {
    return MakeRef<Texture2D>(Bitmap::Decode(bytes));
}

const Ref<Texture2D>& Texture2D::GetWhite() {
    static const auto white = [] {
        auto texture = MakeRef<Texture2D>(Bitmap(1, 1, Color32::White()));
        texture->SetName("White");
        return texture;
    }();
    return white;
}

std::vector<Ref<Texture2D>> Texture2D::GetAll() {
    return InstanceList<Texture2D>::GetAll();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipMaps, bool linear)
    : Texture2D(Bitmap(width, height), format, mipMaps, linear) {}

Texture2D::Texture2D(Bitmap bitmap, TextureFormat format, bool mipMaps, bool linear)
    : bitmap(std::move(bitmap)), format(format), mipMaps(mipMaps), linear(linear) {
    NoteRowsWritten(0, GetHeight());
    InstanceList<Texture2D>::Add(*this);
}

Texture2D::~Texture2D() {
    InstanceList<Texture2D>::Remove(*this);
}

Ref<Asset> Texture2D::Clone() const {
    const auto copy = MakeRef<Texture2D>(bitmap, format, mipMaps, linear);
    copy->SetName(GetName());
    copy->filterMode = filterMode;
    copy->wrapMode = wrapMode;
    return copy;
}

size_t Texture2D::GetMemorySize() const {
    const size_t size = bitmap.GetPixels().size_bytes();
    // The smaller levels add 1/4 + 1/16 and so on, near 1/3: 262144 bytes for 256x256 become
    // 349525.
    return mipMaps ? size + size / 3 : size;
}

void Texture2D::Resize(int width, int height) {
    Replace(Bitmap(width, height));
}

bool Texture2D::LoadImage(std::string_view bytes) {
    try {
        // Decoding comes before any change, so bytes that cannot be read leave the old picture in
        // place.
        Replace(Bitmap::Decode(bytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    // Outside the picture this reads the nearest edge pixel, while `SetPixel` does nothing there.
    return bitmap.At(Clamp(x, 0, GetWidth() - 1), Clamp(y, 0, GetHeight() - 1)).ToColor();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < GetWidth() && y < GetHeight()) {
        bitmap.At(x, y) = Color32::From(color);
        NoteRowsWritten(y, 1);
    }
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    // Too few colours throw before a pixel is written; extra ones are cut off by `first`.
    const std::span<Color32> pixels = GetPixelsToReplace(colors.size());
    std::ranges::transform(colors.first(pixels.size()), pixels.begin(), Color32::From);
    NoteRowsWritten(0, GetHeight());
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    const std::span<Color32> pixels = GetPixelsToReplace(colors.size());
    std::ranges::copy(colors.first(pixels.size()), pixels.begin());
    NoteRowsWritten(0, GetHeight());
}

void Texture2D::Paste(const Bitmap& source, int x, int y) {
    if (y < GetHeight() && y > -source.GetHeight()) {
        bitmap.Paste(source, x, y);
        // Only rows inside the picture are noted: 4 rows pasted at y = -2 into a picture of 8 give
        // a bottom of 0 and a count of 2.
        const int bottom = std::max(y, 0);
        NoteRowsWritten(bottom, std::min(y + source.GetHeight(), GetHeight()) - bottom);
    }
}

void Texture2D::ReadPixels(Rect area, int x, int y) {
    const Ref<RenderTexture> source = RenderTexture::GetActiveOrScreen();
    const Rect inside = area.Intersection(Rect::FromPositionSize({}, source->GetSize()));
    const int width = TruncateToInt(inside.width);
    const int height = TruncateToInt(inside.height);
    if (width > 0 && height > 0) {
        // Clipping moves the area's corner, and the target moves with it: an area from x = -3
        // pasted at 0 lands at 3.
        Paste(source->Read(TruncateToInt(inside.x), TruncateToInt(inside.y), width, height),
              TruncateToInt(double{inside.x} - area.x + x),
              TruncateToInt(double{inside.y} - area.y + y));
    }
}

void Texture2D::Upload(bool isNew) {
    if (isNew) {
        // New storage needs every row, even those that were sent to an earlier GL texture.
        dirtyRows.Add(0, GetHeight());
    } else if (dirtyRows.IsEmpty()) {
        return;
    }
    const auto first = static_cast<int>(dirtyRows.first);
    const int count = static_cast<int>(dirtyRows.end) - first;
    if (format == TextureFormat::Alpha8) {
        UploadAlphas(isNew, first, count);
    } else if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GetWidth(), GetHeight(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.GetPixels().data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GetWidth(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                        &bitmap.At(0, first));
    }
    dirtyRows = {};
    if (mipMaps) {
        // The smaller levels are made from level 0, so they are out of date after any upload.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// A quarter of the memory, for sheets of glyphs. Shaders sample white with the alpha, as from the
// pixels in memory.
void Texture2D::UploadAlphas(bool isNew, int first, int count) {
    const std::span<const Color32> rows = bitmap.GetPixels().subspan(
        static_cast<size_t>(first) * GetWidth(), static_cast<size_t>(count) * GetWidth());
    std::vector<std::uint8_t> alphas(rows.size());
    std::ranges::transform(rows, alphas.begin(), &Color32::a);
    // Rows are one byte per pixel and tightly packed; with the default alignment of 4, a row of 5
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GetWidth(), GetHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     alphas.data());
        // The swizzle belongs to the texture object, so it is set once, with the storage.
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GetWidth(), count, GL_RED, GL_UNSIGNED_BYTE,
                        alphas.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Texture2D::Replace(Bitmap pixels) {
    bitmap = std::move(pixels);
    // The size may have changed, so the storage cannot be kept; the next bind makes a new one and
    // uploads it all.
    object.Reset();
    NoteRowsWritten(0, GetHeight());
}

std::span<Color32> Texture2D::GetPixelsToReplace(size_t given) {
    if (given < bitmap.GetPixels().size()) {
        throw std::invalid_argument(fmt::format("{} pixels cannot fill a texture of {}x{}", given,
                                                GetWidth(), GetHeight()));
    }
    return bitmap.GetPixels();
}

// The range must lie within the bitmap, and the new pixels must be written already, since their
// alpha or colour is overwritten here to match what shaders will sample.
void Texture2D::NoteRowsWritten(int first, int count) {
    dirtyRows.Add(first, count);
    const auto rows = bitmap.GetPixels().subspan(first * GetWidth(), count * GetWidth());
    if (format == TextureFormat::RGB24) {
        std::ranges::for_each(rows, [](Color32& pixel) { pixel.a = 255; });
    } else if (format == TextureFormat::Alpha8) {
        std::ranges::for_each(rows, [](Color32& pixel) { pixel = {255, 255, 255, pixel.a}; });
    }
}

} // namespace Engine
