/*
 * Turns a string into textured quads and keeps the result until the text or the settings change.
 * Populate parses, arranges and then builds, and each step reads what the one before it stored.
 * Building asks the glyph atlas for each visible glyph and starts over on a new atlas when the
 * current one is full. Each character of the layout gets four vertices, even when nothing of it
 * shows, so a character's index times four is the index of its first vertex.
 */
#include "Engine/Text/TextGenerator.h"

#include "Engine/Text/GlyphAtlas.h"

#include <limits>

inline namespace Engine {

namespace {

/// Larger glyphs are stretched from this size.
constexpr int MaxCoverageSize = 256;
constexpr int DistanceFieldSize = 48;

/// For the atlas that follows a full one, and for a single text that fills even that.
constexpr int RenewedAtlasSides[] = {2048, 4096};

Vector2 Measure(std::string_view text, TextSettings settings) {
    // Kept between calls so that its buffers can be used again. The calls share it, so they must
    // not overlap.
    static TextLayout layout;
    // Best fit and cutting would make the text suit the box, and the result would no longer be the
    // room it wants.
    settings.bestFit = false;
    settings.overflow = TextOverflow::Overflow;
    layout.Arrange(StyledText::Parse(text, settings.markup), settings);
    return layout.GetSize();
}

/// The text's own alpha fades coloured runs too.
Color32 GetColor(const StyledCharacter& style, Color32 textColor) {
    Color32 color = style.color.value_or(textColor);
    // Only a run with its own colour is multiplied: 128 under a text alpha of 128 gives 64. Plain
    // text already has the text's alpha and would be faded twice.
    color.a = style.color ? static_cast<std::uint8_t>(color.a * textColor.a / 255) : color.a;
    return color;
}

} // namespace

void TextGenerator::Populate(std::string_view newText, const TextSettings& newSettings) {
    // Parsing depends on the text and the markup mode alone, so a change of colour or box keeps
    // the parsed text and only arranges it anew.
    const bool isSameText = settings && settings->markup == newSettings.markup && text == newText;
    if (isSameText && *settings == newSettings) {
        return;
    }
    if (!isSameText) {
        text = newText;
        styled = StyledText::Parse(text, newSettings.markup);
    }
    settings = newSettings;
    layout.Arrange(styled, *settings);
    BuildQuads();
}

float TextGenerator::GetPreferredWidth(std::string_view text, TextSettings settings) {
    settings.wrap = false;
    return Measure(text, std::move(settings)).x;
}

float TextGenerator::GetPreferredHeight(std::string_view text, TextSettings settings) {
    return Measure(text, std::move(settings)).y;
}

void TextGenerator::BuildQuads() {
    // Allows three tries: on the current atlas, on one of 2048 and on one of 4096. Each starts
    // from the first glyph, because coordinates from the old atlas do not fit the new texture.
    for (const int side : RenewedAtlasSides) {
        if (TryBuildQuads()) {
            return;
        }
        GlyphAtlas::Renew(settings->rendering, side);
    }
    TryBuildQuads();
}

/// False if the atlas filled up; the glyphs from there on are then blank.
bool TextGenerator::TryBuildQuads() {
    // Fetched on every try, since Renew may have put another atlas in its place.
    GlyphAtlas& atlas = GlyphAtlas::GetCurrent(settings->rendering);
    texture = atlas.GetTexture();
    vertices.clear();

    bool hasRoom = true;
    for (const TextLine& line : layout.GetLines()) {
        for (int i = line.begin; i < line.end; ++i) {
            const PlacedCharacter& character = layout.GetCharacters()[i];
            const Vector2 pen{line.left + character.x, line.baseline};
            // After the first failure the atlas is no longer asked, but empty quads are still
            // added to keep the count right.
            const std::optional<AtlasGlyph> shape =
                hasRoom ? GetShape(atlas, character) : AtlasGlyph{};
            hasRoom &= shape.has_value();
            AddQuad(shape.value_or(AtlasGlyph{}), pen, GetColor(character.style, settings->color));
        }
        if (settings->alignByGeometry) {
            AlignByGeometry(line);
        }
    }
    const float baseline = layout.GetLines().empty() ? 0 : layout.GetLines().back().baseline;
    AddQuad({}, {layout.GetCaret(GetVisibleCount()).x, baseline}, settings->color);
    return hasRoom;
}

/// Nothing when the atlas is full.
std::optional<AtlasGlyph> TextGenerator::GetShape(GlyphAtlas& atlas,
                                                  const PlacedCharacter& character) const {
    // Stands on the baseline, as wide as its advance, and takes no room in the atlas.
    if (character.style.kind == StyledCharacter::Kind::Box) {
        return AtlasGlyph{.bounds = {0, 0, character.advance, character.size}};
    }
    const FontGlyph& glyph = character.glyph;
    if (character.style.kind != StyledCharacter::Kind::Glyph || !glyph.face) {
        return AtlasGlyph{};
    }
    // Coverage glyphs are drawn at their own size up to the maximum, distance fields at one size
    // for all.
    const int drawnSize = settings->rendering == GlyphRendering::Coverage
                              ? std::min(RoundToInt(character.size), MaxCoverageSize)
                              : DistanceFieldSize;
    const AtlasGlyph* drawn =
        atlas.Find(*glyph.face, {glyph.index, drawnSize, glyph.embolden, character.style.italic});
    if (!drawn) {
        return std::nullopt;
    }
    // A coverage glyph of size 512 is drawn at 256 and doubled; a distance field for size 24 is
    // halved.
    const float scale = character.size / static_cast<float>(drawnSize);
    return AtlasGlyph{
        Rect::FromPositionSize(drawn->bounds.GetMin() * scale, drawn->bounds.GetSize() * scale),
        drawn->uv};
}

void TextGenerator::AddQuad(const AtlasGlyph& shape, Vector2 pen, Color32 color) {
    // An empty shape puts all four corners at the pen. AlignByGeometry relies on the first two
    // being the top left and the top right.
    for (const Vector2 corner : {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}) {
        const auto at = [&](const Rect& rect) {
            return rect.GetMin() + Vector2::Scale(rect.GetSize(), corner);
        };
        vertices.push_back({Vector3::FromXY(pen + at(shape.bounds)), color, at(shape.uv)});
    }
}

/// For the line whose quads were added last.
void TextGenerator::AlignByGeometry(const TextLine& line) {
    // Runs to the end of the vertices, so it has to be called before the next line's quads are
    // added.
    const std::span<Vertex> quads = std::span(vertices).subspan(line.begin * std::size_t{4});
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < quads.size(); i += 4) {
        if (quads[i].position.x < quads[i + 1].position.x) {
            left = std::min(left, quads[i].position.x);
            right = std::max(right, quads[i + 1].position.x);
        }
    }
    // No quad on the line has any width, so there is no ink to align.
    if (left > right) {
        return;
    }
    // With a line from 0 to 100 and ink from 3 to 95, the shift is -3 for left, 5 for right and 1
    // for centred text.
    const float shift = std::round(Lerp(line.left - left, line.left + line.width - right,
                                        TextLayout::GetAnchorPivot(settings->alignment).x));
    for (Vertex& vertex : quads) {
        vertex.position.x += shift;
    }
}

} // namespace Engine
