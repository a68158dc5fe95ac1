#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Text/FontFace.h"

#include <unordered_map>

inline namespace Engine {

struct AtlasGlyph {
    /// In pixels, from the pen on the baseline. Empty for a blank glyph.
    Rect bounds;
    Rect uv;
};

/// A texture that fills up with glyphs of any font as they are asked for, so that all texts draw
/// in one batch. The texel at (0, 0) stays blank. Main thread.
///
/// A glyph never moves and is never evicted. A full atlas is replaced instead, and its texture
/// lives on for as long as a text that was built from it, so no mesh ever goes stale.
class GlyphAtlas {
public:
    static GlyphAtlas& GetCurrent(GlyphRendering rendering);

    /// Replaces the current atlas with an empty one that is `side` pixels square.
    static void Renew(GlyphRendering rendering, int side);

    const Ref<Texture2D>& GetTexture() const { return texture; }

    /// None when there is no room for it.
    const AtlasGlyph* Find(const FontFace& face, const GlyphRequest& request);

private:
    struct Key {
        int face;
        GlyphRequest request;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row that takes glyphs of about its own height, from left to right.
    struct Shelf {
        int y;
        int height;
        int used;
    };

    GlyphAtlas(GlyphRendering rendering, int side);

    std::optional<AtlasGlyph> Add(const GlyphPicture& picture);
    Shelf* FindShelf(int width, int height);

    GlyphRendering rendering;
    Ref<Texture2D> texture;
    std::vector<Shelf> shelves;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
};

} // namespace Engine
