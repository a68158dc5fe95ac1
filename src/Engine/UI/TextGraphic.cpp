/*
 * Turns a string and its settings into quads by way of a generator that works in pixels. Drawing
 * populates the member generator and then scales its vertices to the rectangle's units, while the
 * preferred sizes go through static calls and leave that generator alone. `GetSettings` feeds both
 * paths, so that measuring and drawing go by the same font, style and wrapping.
 */
#include "Engine/UI/TextGraphic.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(TextGraphic) {
    table.Field<&TextGraphic::text>("text")
        .Field<&TextGraphic::font>("font")
        .Field<&TextGraphic::fontSize>("fontSize")
        .Field<&TextGraphic::fontStyle>("fontStyle")
        .Field<&TextGraphic::lineSpacing>("lineSpacing")
        .Field<&TextGraphic::richText>("richText")
        .Field<&TextGraphic::alignment>("alignment")
        .Field<&TextGraphic::alignByGeometry>("alignByGeometry")
        .Field<&TextGraphic::wrap>("wrap")
        .Field<&TextGraphic::overflow>("overflow")
        .Field<&TextGraphic::bestFit>("bestFit")
        .Field<&TextGraphic::bestFitMinSize>("bestFitMinSize")
        .Field<&TextGraphic::bestFitMaxSize>("bestFitMaxSize");
}

TextSettings TextGraphic::GetSettings(Vector2 extents) const {
    return {.font = font,
            .fontSize = static_cast<float>(fontSize),
            .style = fontStyle,
            .color = Color32::From(GetColor()),
            .lineSpacing = lineSpacing,
            .markup = richText ? Markup::Styles : Markup::None,
            .extents = extents,
            .pivot = GetRectTransform().GetPivot(),
            .alignment = alignment,
            .alignByGeometry = alignByGeometry,
            .wrap = wrap,
            .overflow = overflow,
            .bestFit = bestFit,
            .bestFitMinSize = bestFitMinSize,
            .bestFitMaxSize = bestFitMaxSize,
            .pixelsPerUnit = GetPixelsPerUnit()};
}

const TextGenerator& TextGraphic::Generate() {
    generator.Populate(text, GetSettings(GetRectTransform().GetRect().GetSize()));
    return generator;
}

float TextGraphic::GetPreferredWidth() {
    // The measure comes in pixels: 30 of them at 2 pixels per unit make a width of 15.
    return TextGenerator::GetPreferredWidth(text, GetSettings({})) / GetPixelsPerUnit();
}

float TextGraphic::GetPreferredHeight() {
    // The present width goes in because it decides where lines wrap, and so how many there are.
    const TextSettings settings = GetSettings({GetRectTransform().GetRect().width, 0});
    return TextGenerator::GetPreferredHeight(text, settings) / GetPixelsPerUnit();
}

void TextGraphic::OnPopulateMesh(MeshBuilder& builder) {
    if (font) {
        Generate();
        AddGeneratedQuads(builder);
    }
}

void TextGraphic::AddGeneratedQuads(MeshBuilder& builder) const {
    // The builder may hold vertices already, and only those added from here on may be scaled.
    const std::size_t first = builder.GetVertices().size();
    for (int i = 0; i < generator.GetVisibleCount(); ++i) {
        // Quad 2 takes vertices 8 to 11.
        builder.AddQuad(generator.GetVertices().subspan(i * std::size_t{4}).first<4>());
    }
    // The quads are whole pixels from the origin, so snapping that snaps them all.
    const Vector3 origin = Vector3::FromXY(PixelAdjustPoint({}));
    const float unitsPerPixel = 1 / GetPixelsPerUnit();
    for (Vertex& vertex : builder.GetVertices().subspan(first)) {
        // At 2 pixels per unit, a vertex at x = 30 lands 15 units from the origin.
        vertex.position = origin + vertex.position * unitsPerPixel;
    }
}

} // namespace Engine
