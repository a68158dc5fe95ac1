/*
 * Draws glyphs on first request and packs them into a square texture, with one atlas for each
 * rendering. `Find` answers from its map or has `Add` claim a place on a shelf, a row of glyphs
 * with the same rounded height, and paste the picture there. Places are never given back, so once
 * a glyph finds no room, the caller has to start anew with `Renew`.
 */
#include "Engine/Text/GlyphAtlas.h"

inline namespace Engine {

namespace {

constexpr int FirstSide = 1024;

/// Blank pixels between glyphs, which keep filtering from picking up a neighbour.
constexpr int Gutter = 1;

Rect ToRect(int x, int y, int width, int height, float scale) {
    return {x * scale, y * scale, width * scale, height * scale};
}

} // namespace

GlyphAtlas& GlyphAtlas::GetCurrent(GlyphRendering rendering) {
    if (rendering == GlyphRendering::Coverage) {
        static GlyphAtlas coverage(rendering, FirstSide);
        return coverage;
    }
    static GlyphAtlas distances(rendering, FirstSide);
    return distances;
}

void GlyphAtlas::Renew(GlyphRendering rendering, int side) {
    // Assigns into the same object, so references to the atlas hold, but glyph pointers from
    // `Find` do not.
    GetCurrent(rendering) = GlyphAtlas(rendering, side);
}

GlyphAtlas::GlyphAtlas(GlyphRendering rendering, int side)
    : rendering(rendering), texture(MakeRef<Texture2D>(side, side, TextureFormat::Alpha8)) {
    texture->SetName(rendering == GlyphRendering::Coverage ? "Glyphs" : "Glyph distances");
}

const AtlasGlyph* GlyphAtlas::Find(const FontFace& face, const GlyphRequest& request) {
    const Key key{face.GetId(), request};
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        return &known->second;
    }
    const std::optional<AtlasGlyph> added = Add(face.Draw(request, rendering));
    // A glyph that found no room is not remembered and is drawn again at the next request.
    return added ? &glyphs.emplace(key, *added).first->second : nullptr;
}

std::optional<AtlasGlyph> GlyphAtlas::Add(const GlyphPicture& picture) {
    if (picture.pixels.empty()) {
        // Blank differs from full: the empty entry is stored, so a space is drawn only once.
        return AtlasGlyph{};
    }
    Shelf* shelf = FindShelf(picture.width + Gutter, picture.height + Gutter);
    if (!shelf) {
        return std::nullopt;
    }
    const int x = shelf->used;
    shelf->used += picture.width + Gutter;
    texture->Paste(Bitmap::FromAlphas(picture.width, picture.height, picture.pixels.data()), x,
                   shelf->y);
    return AtlasGlyph{
        ToRect(picture.left, picture.bottom, picture.width, picture.height, 1),
        ToRect(x, shelf->y, picture.width, picture.height, 1.0f / texture->GetWidth())};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    const int side = texture->GetWidth();
    // Rounds up to a multiple of 4 so that near heights share a shelf: 13 pixels and the gutter
    // make 14, which takes 16.
    const int shelfHeight = (height + 3) / 4 * 4;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side) {
            return &shelf;
        }
    }
    const int y = shelves.empty() ? Gutter : shelves.back().y + shelves.back().height;
    if (y + shelfHeight > side || Gutter + width > side) {
        return nullptr;
    }
    return &shelves.emplace_back(Shelf{y, shelfHeight, Gutter});
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const GlyphRequest& request = key.request;
    // Size 32, emboldened and upright, gives 130. Parts that overlap cost only collisions, as
    // `Key` compares every field.
    const std::size_t style = request.pixelSize * 4 + request.embolden * 2 + request.slant;
    return (static_cast<std::size_t>(key.face) << 32) + (style << 16) + request.index;
}

} // namespace Engine
