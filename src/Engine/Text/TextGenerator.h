#pragma once

#include "Engine/Render/Texture2D.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Text/TextLayout.h"

inline namespace Engine {

class GlyphAtlas;
struct AtlasGlyph;

/// Turns any string into quads at once. Lengths that come out are in pixels: divide them by the
/// settings' `pixelsPerUnit`. Asking again for the same thing costs nothing. Main thread.
class TextGenerator {
public:
    void Populate(std::string_view text, const TextSettings& settings);

    /// A quad for each UTF-16 unit that is shown and one more at the end, each from the top left,
    /// clockwise. White space and markup have quads too: of no area, at the pen.
    std::span<const Vertex> GetVertices() const { return vertices; }

    /// What the vertices' `uv0` point into. It may be another after any `Populate`.
    const Ref<Texture2D>& GetTexture() const { return texture; }

    const TextLayout& GetLayout() const { return layout; }
    const std::vector<TextLink>& GetLinks() const { return styled.links; }
    int GetLineCount() const { return static_cast<int>(layout.GetLines().size()); }

    /// In UTF-16 units, markup included: the length of the text unless some of it was cut.
    int GetVisibleCount() const { return static_cast<int>(layout.GetCharacters().size()); }

    /// The room that the text wants at its font size: without wrapping, and when wrapped at the
    /// width of the box. Neither draws a glyph nor disturbs what was populated.
    static float GetPreferredWidth(std::string_view text, TextSettings settings);
    static float GetPreferredHeight(std::string_view text, TextSettings settings);

private:
    void BuildQuads();
    bool TryBuildQuads();
    std::optional<AtlasGlyph> GetShape(GlyphAtlas& atlas, const PlacedCharacter& character) const;
    void AddQuad(const AtlasGlyph& shape, Vector2 pen, Color32 color);
    void AlignByGeometry(const TextLine& line);

    std::string text;
    std::optional<TextSettings> settings;
    StyledText styled;
    TextLayout layout;
    std::vector<Vertex> vertices;
    Ref<Texture2D> texture;
};

} // namespace Engine
