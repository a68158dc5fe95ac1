#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/SpriteAtlas.h"
#include "LuaWarps/Bindings/Render/RenderWraps.h"

namespace {

std::vector<Color> GetPixels(const Texture2D& texture) {
    const std::span<const Color32> pixels = texture.GetBitmap().GetPixels();
    std::vector<Color> colors(CheckSize(std::ssize(pixels)));
    std::ranges::transform(pixels, colors.begin(), &Color32::ToColor);
    return colors;
}

Ref<Sprite> CreateSprite(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                         Vector4 border) {
    return MakeRef<Sprite>(Ref<Texture2D>(&texture), rect, pivot, pixelsPerUnit, border);
}

void PublishTextures(Module& module) {
    module.Enum<FilterMode>("FilterMode")
        .Enum<TextureWrapMode>("TextureWrapMode")
        .Enum<TextureFormat>("TextureFormat");

    module.Class<Texture>("Texture")
        .Property<&Texture::GetWidth>("width")
        .Property<&Texture::GetHeight>("height")
        .Variable<&Texture::filterMode>("filterMode")
        .Variable<&Texture::wrapMode>("wrapMode");

    module.Class<Texture2D>("Texture2D")
        .Constructor<int, int, TextureFormat, bool, bool>(
            Params("width", "height", "format", "mipMaps", "linear"),
            Defaults(TextureFormat::RGBA32, false, false))
        .Function<&Texture2D::Resize>("Resize", Params("width", "height"))
        .Function<&Texture2D::LoadImage>("LoadImage", Params("bytes"))
        .Function<&Texture2D::GetPixel>("GetPixel", Params("x", "y"))
        .Function<&Texture2D::SetPixel>("SetPixel", Params("x", "y", "color"))
        .Function<&GetPixels>("GetPixels")
        .Function<&Texture2D::SetPixels>("SetPixels", Params("colors"))
        .Function<&Texture2D::ReadPixels>("ReadPixels", Params("area", "x", "y"), Defaults(0, 0))
        .Function<&Texture2D::EncodeToPNG>("EncodeToPNG")
        .Function<&Texture2D::EncodeToJPG>("EncodeToJPG", Params("quality"),
                                           Defaults(Texture2D::defaultJpegQuality))
        .Property<&Texture2D::GetFormat>("format");

    module.Class<RenderTexture>("RenderTexture")
        .Constructor<int, int, int>(Params("width", "height", "depthBits"), Defaults(0))
        .Function<&RenderTexture::GetTemporary>("GetTemporary",
                                                Params("width", "height", "depthBits"), Defaults(0))
        .Function<&RenderTexture::ReleaseTemporary>("ReleaseTemporary")
        .Function<&RenderTexture::Release>("Release")
        .Property<&RenderTexture::GetActive, &RenderTexture::SetActive>("active");
}

void PublishSprites(Module& module) {
    module.Class<Sprite>("Sprite")
        .Function<&CreateSprite>("Create",
                                 Params("texture", "rect", "pivot", "pixelsPerUnit", "border"),
                                 Defaults(Vector2{0.5f, 0.5f}, 100, Vector4::Zero()))
        .Function<&Sprite::SetOutline>("SetOutline", Params("points", "triangles"))
        .Property<&Sprite::GetTexture>("texture")
        .Property<&Sprite::GetRect>("rect")
        .Property<&Sprite::GetPivot>("pivot")
        .Property<&Sprite::GetPixelsPerUnit>("pixelsPerUnit")
        .Property<&Sprite::GetBorder>("border")
        .Property<&Sprite::GetBounds>("bounds");

    module.Class<SpriteAtlas>("SpriteAtlas")
        .Function<&SpriteAtlas::GetSprite>("GetSprite", Params("name"))
        .Property<&SpriteAtlas::GetSpriteCount>("spriteCount");
}

} // namespace

void TextureWrap::Register(Module& module) {
    PublishTextures(module);
    PublishSprites(module);
}
