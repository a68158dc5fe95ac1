#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Math/Rect.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DirtyRange.h"
#include "Engine/Render/Texture.h"

inline namespace Engine {

/// Which channels a texture keeps; the others read as 1. The first two are the same to a caller.
enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8 };
ENUM_NAMES(TextureFormat, RGBA32, ARGB32, RGB24, Alpha8);

/// A texture whose pixels are also kept in memory, where they can be read and written. The rows
/// that changed are uploaded when it is next drawn.
class Texture2D : public Texture {
    DECLARE_TYPE(Texture2D, Texture)

public:
    static constexpr int defaultJpegQuality = 75;

    /// From the bytes of a PNG or JPEG file. Throws if they are not.
    static Ref<Texture2D> Decode(std::string_view bytes);

    static const Ref<Texture2D>& GetWhite();

    /// Every one that exists, oldest first.
    static std::vector<Ref<Texture2D>> GetAll();

    /// Starts transparent.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipMaps = false, bool linear = false);
    explicit Texture2D(Bitmap bitmap, TextureFormat format = TextureFormat::RGBA32,
                       bool mipMaps = false, bool linear = false);
    ~Texture2D() override;

    Ref<Asset> Clone() const override;

    int GetWidth() const override { return bitmap.GetWidth(); }
    int GetHeight() const override { return bitmap.GetHeight(); }
    bool IsSrgb() const override { return !linear; }
    bool IsAlphaOnly() const override { return format == TextureFormat::Alpha8; }
    TextureFormat GetFormat() const { return format; }
    const Bitmap& GetBitmap() const { return bitmap; }

    /// In bytes, on the graphics card.
    size_t GetMemorySize() const;

    /// Stays the same object, for all that use it. The pixels become transparent.
    void Resize(int width, int height);

    /// Takes the size and pixels of a PNG or JPEG file. False, and unchanged, for other bytes.
    bool LoadImage(std::string_view bytes);

    /// A position outside reads the nearest edge, and is not written.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Row by row from the bottom. Throws if there are too few; a surplus is ignored.
    void SetPixels(std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);

    /// Copies `source` so that its bottom-left pixel lands on (x, y). What falls outside is lost.
    void Paste(const Bitmap& source, int x, int y);

    /// Copies an area of the active render texture, or else of the screen, to (x, y). What lies
    /// outside the source is left as it was. Throws if no window is open.
    void ReadPixels(Rect area, int x, int y);

    std::string EncodeToPNG() const { return bitmap.EncodePng(); }
    std::string EncodeToJPG(int quality = defaultJpegQuality) const {
        return bitmap.EncodeJpeg(quality);
    }

private:
    void Upload(bool isNew) override;
    void UploadAlphas(bool isNew, int first, int count);
    bool HasMipMaps() const override { return mipMaps; }

    void Replace(Bitmap pixels);
    std::span<Color32> GetPixelsToReplace(size_t given);
    void NoteRowsWritten(int first, int count);

    Bitmap bitmap;
    TextureFormat format;
    bool mipMaps;
    bool linear;
    DirtyRange dirtyRows;
};

} // namespace Engine
