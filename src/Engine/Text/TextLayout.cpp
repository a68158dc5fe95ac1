/*
 * Places styled characters on lines inside a box, then answers questions about carets and ranges
 * from the result. Arrange measures each character, breaks and stacks the lines, cuts what
 * overflows and aligns the rest; best fit repeats the first steps at several sizes. The lines
 * cover the characters without gaps, each starting where the one before ends. Up to the cut, y is
 * 0 at the top of the first line and falls below it; Align then moves the lines to their place
 * around the pivot, so it has to come last.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Base/Utf.h"
#include "Engine/Text/LineBreaking.h"

#include <algorithm>

inline namespace Engine {

namespace {

using Kind = StyledCharacter::Kind;

constexpr int MaxFontSize = 4096;
constexpr float MaxLength = 1e7f;
constexpr float MaxRatio = 1000;
constexpr int SpacesPerTab = 4;

/// A size that went through units and back must still hold the text it was measured from.
constexpr float Tolerance = 0.01f;

// Boxes count as ink too: they are what lines are broken before and measured by, unlike spaces and
// hidden units.
bool IsInk(const PlacedCharacter& character) {
    return character.style.kind == Kind::Glyph || character.style.kind == Kind::Box;
}

bool Exceeds(float length, float limit) {
    return length > limit + Tolerance;
}

TextSettings Sanitize(TextSettings settings) {
    if (!settings.font) {
        settings.font = Font::GetDefault();
    }
    for (int axis : {0, 1}) {
        settings.extents[axis] = Clamp(settings.extents[axis], 0.0f, MaxLength);
        settings.pivot[axis] = Clamp(settings.pivot[axis], -MaxRatio, MaxRatio);
    }
    // The lower bound keeps the factor above zero, so lengths can also be divided by it.
    settings.pixelsPerUnit = Clamp(settings.pixelsPerUnit, 1 / MaxRatio, MaxRatio);
    settings.lineSpacing = Clamp(settings.lineSpacing, 0.0f, MaxRatio);
    // A box without width would push nearly every character onto its own line, so such text is not
    // wrapped.
    settings.wrap = settings.wrap && settings.extents.x > 0;
    return settings;
}

} // namespace

Vector2 TextLayout::GetAnchorPivot(TextAnchor anchor) {
    // The anchors run in rows of three from the upper left: 5 is column 2 of row 1, which gives
    // (1, 0.5).
    const int code = Clamp(static_cast<int>(anchor), 0, 8);
    const int column = code % 3;
    const int row = code / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

void TextLayout::Arrange(const StyledText& text, const TextSettings& newSettings) {
    settings = Sanitize(newSettings);
    box = settings.extents * settings.pixelsPerUnit;
    if (settings.bestFit) {
        ArrangeAtBestSize(text);
    } else {
        ArrangeAtSize(text, settings.fontSize);
    }
    Cut();
    Align();
}

void TextLayout::ArrangeAtSize(const StyledText& text, float newFontSize) {
    fontSize = newFontSize;
    // Starts from nothing each time, so best fit can call this repeatedly without one try
    // affecting the next.
    characters.clear();
    for (const StyledCharacter& style : text.characters) {
        characters.push_back(Measure(style));
    }
    BreakLines();
    StackLines();
}

void TextLayout::ArrangeAtBestSize(const StyledText& text) {
    int low = Clamp(settings.bestFitMinSize, 1, MaxFontSize);
    // A maximum below the minimum is raised to it, and the search then has a single size to
    // choose.
    int high = Clamp(settings.bestFitMaxSize, low, MaxFontSize);
    while (low < high) {
        // Rounds up, so that the range shrinks on every pass. With 10 and 11, rounding down would
        // try 10 and, if it fits, repeat that forever.
        const int middle = (low + high + 1) / 2;
        ArrangeAtSize(text, static_cast<float>(middle));
        if (Exceeds(size.x, box.x) || Exceeds(size.y, box.y)) {
            high = middle - 1;
        } else {
            low = middle;
        }
    }
    // The last size tried may have been one that was too large, so the chosen size is arranged
    // again. The smallest size is used even when it does not fit either.
    ArrangeAtSize(text, static_cast<float>(low));
}

PlacedCharacter TextLayout::Measure(StyledCharacter style) const {
    const bool isBoth = settings.style == FontStyle::BoldAndItalic;
    // The settings can add bold or italic to a run but not take away what its tags asked for.
    style.bold |= isBoth || settings.style == FontStyle::Bold;
    style.italic |= isBoth || settings.style == FontStyle::Italic;

    PlacedCharacter character{style};
    // A size from a tag wins over the text's own, so best fit does not shrink such runs.
    character.size = ToPixels(style.size > 0 ? style.size : fontSize);
    if (style.kind == Kind::Box) {
        character.advance = Snap(character.size * Clamp(style.aspect, 0.0f, MaxRatio));
    } else if (style.kind == Kind::Glyph || style.kind == Kind::Space) {
        const bool isTab = style.codePoint == '\t';
        character.glyph = settings.font->GetGlyph(isTab ? ' ' : style.codePoint, style.bold);
        // Rounds before it multiplies, which makes a tab exactly as wide as four spaces.
        character.advance =
            Snap(character.glyph.advance * character.size) * (isTab ? SpacesPerTab : 1);
    }
    return character;
}

float TextLayout::GetKerning(const PlacedCharacter& left, const PlacedCharacter& right) const {
    const FontFace* face = left.glyph.face;
    // Kerning pairs belong to one typeface at one size. A box has no face, so it gets none either.
    if (!face || face != right.glyph.face || left.size != right.size) {
        return 0;
    }
    return Snap(face->GetKerning(left.glyph.index, right.glyph.index) * left.size);
}

void TextLayout::BreakLines() {
    lines.clear();
    // Runs at least once, so that an empty text still has a line for the caret to stand on.
    do {
        lines.push_back(FillLine(lines.empty() ? 0 : lines.back().end));
    } while (lines.back().end < GetLength());

    // A break at the very end opens one more line, empty, for the caret that follows it.
    if (!characters.empty() && characters.back().style.kind == Kind::LineBreak) {
        lines.push_back(FillLine(GetLength()));
    }
}

TextLine TextLayout::FillLine(int begin) {
    TextLine line{.begin = begin, .end = GetLength()};
    bool wasWrapped = false;
    bool hasInk = false;
    // Both starts are set only after the line has ink, so they lie past its first character, and 0
    // can stand for "none yet".
    int wordStart = 0;
    int syllableStart = 0;
    float pen = 0;
    const PlacedCharacter* previous = nullptr;

    for (int i = begin; i < line.end; ++i) {
        PlacedCharacter& character = characters[i];
        pen += previous ? GetKerning(*previous, character) : 0;
        character.x = pen;
        pen += character.advance;

        if (character.style.kind == Kind::LineBreak) {
            // The break belongs to the line it ends. Lowering the end also stops the loop.
            line.end = i + 1;
        } else if (settings.wrap && hasInk && IsInk(character)) {
            // Hidden units are passed over as neighbours, so a tag inside a word does not affect
            // where it may break. There is a neighbour here, because the line already has ink.
            const char32_t before = previous->style.codePoint;
            const char32_t after = character.style.codePoint;
            // Updated before the width is tested, so the character that overflows may itself start
            // the next line.
            wordStart = CanBreakBetween(before, after) ? i : wordStart;
            syllableStart = AreInseparable(before, after) ? syllableStart : i;
            wasWrapped = Exceeds(pen, box.x) && (wordStart != 0 || syllableStart != 0);
            if (wasWrapped) {
                // Prefers a whole word: if the second "l" of "say hello" overflows, the line ends
                // before "h". A single word too wide for the box is cut before its last syllable.
                // What lies past the cut gets a new x with the next line.
                line.end = wordStart != 0 ? wordStart : syllableStart;
            }
        }
        hasInk |= IsInk(character);
        previous = character.style.kind == Kind::Hidden ? previous : &character;
    }
    FinishLine(line, wasWrapped);
    return line;
}

void TextLayout::FinishLine(TextLine& line, bool wasWrapped) const {
    float inkWidth = 0;
    float largestEm = 0;
    float highestBox = 0;
    for (const PlacedCharacter& character :
         GetCharacters().subspan(line.begin, line.end - line.begin)) {
        inkWidth = IsInk(character) ? character.x + character.advance : inkWidth;
        if (character.style.kind == Kind::Box) {
            highestBox = std::max(highestBox, character.size);
        } else if (character.glyph.face) {
            // Spaces count here as well, so a large space makes the line taller.
            largestEm = std::max(largestEm, character.size);
        }
    }
    // A line without glyphs, such as an empty one, takes its height from the text's own size.
    const float em = largestEm > 0 ? largestEm : ToPixels(fontSize);
    line.ascent = std::max(Snap(settings.font->GetAscent() * em), highestBox);
    line.descent = Snap(settings.font->GetDescent() * em);

    // Spaces at the end take up room, but hang over the edge rather than push the line about.
    const float pen = GetPen(line, line.end);
    // In a box of 100, with ink to 90 and spaces to 120, the width is 90 if the line was wrapped
    // and 100 if it simply ended there.
    line.width =
        wasWrapped ? inkWidth : std::max(inkWidth, settings.wrap ? std::min(pen, box.x) : pen);
}

/// Puts the top of the first line at y = 0.
void TextLayout::StackLines() {
    size = {};
    const TextLine* above = nullptr;
    for (TextLine& line : lines) {
        // With an ascent of 15, a descent of 5 and a spacing of 1, the baselines are at -15 and
        // -35 and two lines are 40 high.
        line.baseline =
            above ? above->baseline - Snap((above->descent + line.ascent) * settings.lineSpacing)
                  : -line.ascent;
        // Takes the largest extent so far, since with a small line spacing a later line may end
        // higher than an earlier one.
        size = Vector2::Max(size, {line.width, -line.GetBottom()});
        above = &line;
    }
}

void TextLayout::Cut() {
    const bool marksTheCut = settings.overflow == TextOverflow::Ellipsis;
    // The other modes keep every line. The size is not changed by a cut either: it stays what the
    // whole text needs.
    if (!marksTheCut && settings.overflow != TextOverflow::Truncate) {
        return;
    }
    // Finds the first line that reaches below the box. Under Truncate this may be the very first,
    // and then nothing is left.
    auto end = std::ranges::find_if(
        lines, [&](const TextLine& line) { return Exceeds(-line.GetBottom(), box.y); });

    if (marksTheCut) {
        // The first line stays even in a box that is too low: an ellipsis needs a line to end.
        end = std::max(end, lines.begin() + 1);
        const auto tooWide = std::find_if(
            lines.begin(), end, [&](const TextLine& line) { return Exceeds(line.width, box.x); });
        // An ellipsis is due when a line is too wide or when text remains after the last line that
        // fits.
        if (tooWide != end || (end - 1)->end < GetLength()) {
            // Ends at the wide line if there is one, even if lower lines would fit, and otherwise
            // at the last line kept.
            end = std::min(tooWide, end - 1) + 1;
            EndWithEllipsis(*(end - 1));
        }
    }
    lines.erase(end, lines.end());
    // Dropped only now, because the ellipsis needs an entry to overwrite and that may lie beyond
    // the line's old end.
    characters.resize(lines.empty() ? 0 : lines.back().end);
}

/// The ellipsis takes the place of the first character that is left out.
void TextLayout::EndWithEllipsis(TextLine& line) {
    StyledCharacter style;
    float pen = 0;
    int index = line.begin;
    const auto makeEllipsis = [this](StyledCharacter like) {
        // A box's size is its height and not a font size, so the ellipsis after one uses the
        // text's own size.
        like.size = like.kind == Kind::Box ? 0 : like.size;
        like.kind = Kind::Glyph;
        like.codePoint = U'…';
        return Measure(like);
    };
    // Leaves out the text's last character, so that there is always an entry after the kept ones
    // for the ellipsis to replace.
    for (int i = line.begin; i < std::min(line.end, GetLength() - 1); ++i) {
        const PlacedCharacter& character = characters[i];
        if (!IsInk(character)) {
            continue;
        }
        const float end = character.x + character.advance;
        // In a box of 100 with an ellipsis of 12, characters stay as long as they end by 88. If
        // none does, the ellipsis stands alone at the start of the line.
        if (Exceeds(end + makeEllipsis(character.style).advance, box.x)) {
            break;
        }
        style = character.style;
        pen = end;
        // Moves past ink only, so spaces after the last kept character go and the ellipsis follows
        // it directly.
        index = i + 1;
    }
    characters[index] = makeEllipsis(style);
    characters[index].x = pen;
    line.end = index + 1;
    line.width = pen + characters[index].advance;
}

void TextLayout::Align() {
    if (lines.empty()) {
        return;
    }
    const Vector2 anchor = GetAnchorPivot(settings.alignment);
    const Vector2 corner = -Vector2::Scale(box, settings.pivot);
    // Measured from the last line that is left, because the stored size still includes those that
    // were cut.
    const float height = -lines.back().GetBottom();
    // For text 40 high in a box of 100, the top is 100 above the lower edge when aligned to the
    // top, 70 in the middle and 40 at the bottom.
    const float top = Snap(corner.y + height + (box.y - height) * anchor.y);
    for (TextLine& line : lines) {
        line.left = Snap(corner.x + (box.x - line.width) * anchor.x);
        line.baseline += top;
    }
}

int TextLayout::FindLine(int index) const {
    // Takes the last line that starts at or before the index, so a position where a line was
    // wrapped belongs to the lower line. An index past the end gives the last one.
    const auto next = std::ranges::upper_bound(lines, std::max(index, 0), {}, &TextLine::begin);
    return static_cast<int>(next - lines.begin()) - 1;
}

Rect TextLayout::GetCaret(int index) const {
    if (lines.empty()) {
        return {};
    }
    const TextLine& line = lines[FindLine(index)];
    return {line.left + GetPen(line, index), line.GetBottom(), 0, line.ascent + line.descent};
}

int TextLayout::FindCaret(Vector2 point) const {
    if (lines.empty()) {
        return 0;
    }
    // A point above the text falls to the first line and one below it to the last, which the
    // search leaves out as its fallback.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const TextLine& l) { return point.y >= l.GetBottom(); });

    // The end of any line but the last is the start of the next, and would show there.
    int last = line->end;
    for (int i = line->begin; i < line->end; ++i) {
        const PlacedCharacter& character = characters[i];
        // Hidden units have no width and cannot be pointed at. A line break has none either, but
        // the caret may stand before it.
        if (character.advance <= 0 && character.style.kind != Kind::LineBreak) {
            continue;
        }
        // The middle of the character decides: at x 10 with a width of 8, a point at 13 lands
        // before it and one at 15 goes on.
        if (point.x < line->left + character.x + character.advance / 2) {
            return i;
        }
        last = character.style.kind == Kind::LineBreak || line + 1 != lines.end() ? i : line->end;
    }
    return last;
}

std::string TextLayout::GetShownText(int begin, int end) const {
    std::string text;
    for (int i = std::max(begin, 0); i < std::min(end, GetLength()); ++i) {
        // Skipping hidden entries drops the tags, and also the second half of a pair, whose first
        // entry holds the whole code point.
        if (characters[i].style.kind != Kind::Hidden) {
            Utf::Append(text, characters[i].style.codePoint);
        }
    }
    return text;
}

std::vector<Rect> TextLayout::GetRangeBoxes(int begin, int end) const {
    std::vector<Rect> boxes;
    for (const TextLine& line : lines) {
        // GetPen limits both ends to the line, so a line outside the range gets two equal
        // positions and no box.
        const float from = line.left + GetPen(line, begin);
        const float to = line.left + GetPen(line, end);
        if (to > from) {
            boxes.push_back(Rect::FromMinMax({from, line.GetBottom()}, {to, line.GetTop()}));
        }
    }
    return boxes;
}

/// Before character `index`, or at the nearer end of the line if that is on another.
float TextLayout::GetPen(const TextLine& line, int index) const {
    // Also keeps an empty line from reading the character before its own start.
    if (line.begin == line.end || index <= line.begin) {
        return 0;
    }
    const PlacedCharacter& last = characters[line.end - 1];
    return index < line.end ? characters[index].x : last.x + last.advance;
}

float TextLayout::ToPixels(float textSize) const {
    // The lower bound of one pixel keeps a tiny size from being rounded to nothing, and glyphs are
    // later scaled from this size.
    return Snap(Clamp<float>(textSize * settings.pixelsPerUnit, 1, MaxFontSize));
}

float TextLayout::Snap(float length) const {
    // Coverage glyphs are placed on whole pixels, while distance fields keep their fractions.
    // Halves go up for negative lengths too: -2.5 becomes -2.
    return settings.rendering == GlyphRendering::Coverage ? std::floor(length + 0.5f) : length;
}

} // namespace Engine
