/*
 * Turns pictures, their settings files and packed atlases into textures, sprites and atlas assets.
 * The sprites of an ordinary picture are cut from its own texture, which is loaded through the
 * same source. Those of a packed picture come from the atlas that its settings name, and that
 * atlas in turn gathers the sprites of its pages.
 */
#include "Engine/Content/PictureFormat.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/AssetSource.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Render/SpriteAtlas.h"

#include <fmt/core.h>

inline namespace Engine {

namespace {

// A template, because the settings of a picture and of a single sprite each need these fields in a
// table of their own type.
template <class T>
void DescribeSprite(FieldTable<T>& table) {
    table.template Field<&SpriteSettings::name>("name")
        .template Field<&SpriteSettings::rect>("rect")
        .template Field<&SpriteSettings::pivot>("pivot")
        .template Field<&SpriteSettings::pixelsPerUnit>("pixelsPerUnit")
        .template Field<&SpriteSettings::border>("border");
}

PictureSettings ReadSettings(const AssetFile& file) {
    // A picture without a settings file gets the defaults: one sprite, as large as the picture.
    const auto text = file.source.FindFile(file.path + PictureSettings::ending);
    return text ? PictureSettings::Parse(file.path, *text) : PictureSettings();
}

Ref<Sprite> MakeSprite(const Ref<Texture2D>& texture, const SpriteSettings& settings) {
    const auto sprite = MakeRef<Sprite>(texture, settings.rect.value_or(Rect()), settings.pivot,
                                        settings.pixelsPerUnit, settings.border);
    sprite->SetName(settings.name);
    return sprite;
}

/// The atlas's own sprite when it is at hand; otherwise one that asks for the atlas when drawn.
Ref<Sprite> TakeFromAtlas(const AssetFile& file, const PictureSettings& picture,
                          const SpriteSettings& settings) {
    // With late binding the atlas is not even resolved, so reading the picture does not load it.
    if (!picture.lateBinding) {
        const auto atlas =
            file.source.Resolve(picture.atlas, TypeOf<SpriteAtlas>()).As<SpriteAtlas>();
        if (Ref<Sprite> packed = atlas ? atlas->GetSprite(settings.name) : nullptr) {
            return packed;
        }
    }
    // This sprite has no texture yet. It knows the atlas only by the name taken from its path, so
    // that name must match when the atlas is supplied.
    const Ref<Sprite> sprite = MakeSprite(nullptr, settings);
    sprite->BindToAtlas(std::string(AssetPath::GetName(picture.atlas)));
    return sprite;
}

} // namespace

void SpriteSettings::Describe(FieldTable<SpriteSettings>& table) {
    DescribeSprite(table);
}

void PictureSettings::Describe(FieldTable<PictureSettings>& table) {
    DescribeSprite(table);
    table.Field<&PictureSettings::filterMode>("filterMode")
        .Field<&PictureSettings::wrapMode>("wrapMode")
        .Field<&PictureSettings::mipMaps>("mipMaps")
        .Field<&PictureSettings::linear>("linear")
        .Field<&PictureSettings::sprites>("sprites")
        .Field<&PictureSettings::atlas>("atlas")
        .Field<&PictureSettings::lateBinding>("lateBinding");
}

PictureSettings PictureSettings::Parse(const std::string& picturePath, std::string_view text) {
    PictureSettings settings;
    // Errors are reported against the settings file, not the picture.
    NamingFile(picturePath + ending,
               [&] { Fields::Read(settings, ContentDocument(text).GetRoot()); });
    return settings;
}

std::vector<SpriteSettings> PictureSettings::GetSprites(std::string_view picturePath,
                                                        Vector2 size) const {
    std::vector<SpriteSettings> all = sprites;
    if (all.empty()) {
        // Copies only the base part, so the picture's own name, rectangle, pivot and border
        // describe the single sprite. Once `sprites` has entries, those fields are ignored here.
        all.push_back(static_cast<const SpriteSettings&>(*this));
    }
    for (SpriteSettings& sprite : all) {
        if (sprite.name.empty()) {
            // Several unnamed sprites of one picture all get the same name, that of the picture.
            sprite.name = AssetPath::GetName(picturePath);
        }
        // Stored back into the sprite, so callers can rely on the rectangle being set.
        const Rect rect = *(sprite.rect = sprite.rect.value_or(Rect{0, 0, size.x, size.y}));
        // Touching the edge is allowed: in a picture 64 wide, x = 56 with width 8 passes, while x
        // = 60 gives 68 and throws. A side shorter than one pixel is refused too.
        if (rect.x < 0 || rect.y < 0 || rect.width < 1 || rect.height < 1 ||
            rect.x + rect.width > size.x || rect.y + rect.height > size.y) {
            throw AuthoringError(
                fmt::format("rect: the sprite '{}' does not lie in the picture", sprite.name));
        }
    }
    return all;
}

Assets PictureFormat::ReadTexture(const AssetFile& file) {
    const PictureSettings settings = ReadSettings(file);
    const auto texture = MakeRef<Texture2D>(Bitmap::Decode(file.bytes), TextureFormat::RGBA32,
                                            settings.mipMaps, settings.linear);
    texture->filterMode = settings.filterMode;
    texture->wrapMode = settings.wrapMode;
    return {texture};
}

Assets PictureFormat::ReadSprites(const AssetFile& file) {
    const PictureSettings picture = ReadSettings(file);
    Assets sprites;
    if (!picture.atlas.empty()) {
        // Uses the listed sprites as they stand, without `GetSprites`, whose check needs the size
        // of a texture that is not loaded here. An empty list therefore yields no sprites, and
        // names are not filled in.
        for (const SpriteSettings& settings : picture.sprites) {
            sprites.push_back(TakeFromAtlas(file, picture, settings));
        }
        return sprites;
    }
    const auto texture = file.source.Load(file.path, TypeOf<Texture2D>()).As<Texture2D>();
    for (const SpriteSettings& settings : picture.GetSprites(file.path, texture->GetSize())) {
        sprites.push_back(MakeSprite(texture, settings));
    }
    return sprites;
}

Assets PictureFormat::ReadAtlas(const AssetFile& file) {
    const ContentDocument document(file.bytes);
    const auto atlas = MakeRef<SpriteAtlas>();
    // A missing "pages" is an error. Each page is the path of a picture, and all its sprites join
    // the atlas.
    for (const Authored& page : RequireMember(document.GetRoot(), "pages").GetItems()) {
        for (const Ref<Object>& sprite : file.source.LoadAll(page.AsText(), TypeOf<Sprite>())) {
            atlas->Add(sprite.As<Sprite>());
        }
    }
    return {atlas};
}

} // namespace Engine
