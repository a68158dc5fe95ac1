#pragma once

#include "Engine/Content/AssetFormat.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Render/Texture.h"

#include <optional>

inline namespace Engine {

struct SpriteSettings {
    static void Describe(FieldTable<SpriteSettings>& table);

    std::string name;
    /// In pixels from the bottom left; by default the whole picture.
    std::optional<Rect> rect;
    Vector2 pivot = {0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Vector4 border;
};

/// What the optional file "x.png.json" says about "x.png". As a `SpriteSettings` it describes the
/// picture's one sprite, unless it lists several.
struct PictureSettings : SpriteSettings {
    static constexpr const char* ending = ".json";

    static void Describe(FieldTable<PictureSettings>& table);

    /// Throws an `AuthoringError` that names the settings file.
    static PictureSettings Parse(const std::string& picturePath, std::string_view text);

    /// Each with a name, and a rectangle that lies in a picture of this size.
    std::vector<SpriteSettings> GetSprites(std::string_view picturePath, Vector2 size) const;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    bool mipMaps = false;
    bool linear = false;
    std::vector<SpriteSettings> sprites;

    /// The packer sets these for a picture whose sprites it has moved into an atlas.
    std::string atlas;
    bool lateBinding = false;
};

/// The readers of pictures and of packed atlases.
namespace PictureFormat {

inline constexpr std::string_view pictureExtension = ".png";
inline constexpr std::string_view atlasExtension = ".spriteatlas";

Assets ReadTexture(const AssetFile& file);
Assets ReadSprites(const AssetFile& file);
Assets ReadAtlas(const AssetFile& file);

} // namespace PictureFormat
} // namespace Engine
