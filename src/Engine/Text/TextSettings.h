#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/StyledText.h"

inline namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight);

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
ENUM_NAMES(FontStyle, Normal, Bold, Italic, BoldAndItalic);

/// What becomes of text that does not fit its box.
enum class TextOverflow {
    Overflow,
    /// As `Truncate`, with "…" at the cut. Also cuts a line that is too wide.
    Ellipsis,
    /// Lines that reach below the box are left out.
    Truncate,
};
ENUM_NAMES(TextOverflow, Overflow, Ellipsis, Truncate);

/// How a text is to be laid out. Lengths are in the units of its box. Any values are safe.
struct TextSettings {
    /// None stands for the default font.
    Ref<Font> font;
    float fontSize = 14;
    FontStyle style = FontStyle::Normal;
    Color32 color = Color32::White();
    float lineSpacing = 1;
    Markup markup = Markup::Styles;

    /// The box. Lines do not wrap in one that has no width.
    Vector2 extents;
    /// Where in the box the origin of the vertices lies, from 0 to 1.
    Vector2 pivot;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Aligns each line by the edges of its glyphs rather than by the way the pen went.
    bool alignByGeometry = false;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;

    /// Takes the largest whole size in the range at which the text fits, in place of `fontSize`.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    /// Coverage glyphs are drawn for, and snapped to, pixels of this density.
    float pixelsPerUnit = 1;
    GlyphRendering rendering = GlyphRendering::Coverage;

    bool operator==(const TextSettings&) const = default;
};

} // namespace Engine
