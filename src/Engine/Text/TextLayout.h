#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Text/TextSettings.h"

#include <span>

inline namespace Engine {

/// One UTF-16 unit in its place.
struct PlacedCharacter {
    StyledCharacter style;
    FontGlyph glyph;
    /// The size of the em, or the height of a box.
    float size = 0;
    /// The pen before it, from the start of its line.
    float x = 0;
    float advance = 0;
};

struct TextLine {
    /// Its UTF-16 units, with the line break or the spaces that end it.
    int begin = 0;
    int end = 0;
    /// Where the pen starts.
    float left = 0;
    float baseline = 0;
    float width = 0;
    float ascent = 0;
    float descent = 0;

    float GetTop() const { return baseline + ascent; }
    float GetBottom() const { return baseline - descent; }
};

/// Decides where each character of a text goes, without drawing any. Lengths are in pixels, y is
/// up, and the origin is the pivot of the box. It keeps its memory from one text to the next.
class TextLayout {
public:
    /// Where in a box the anchor lies, from 0 to 1.
    static Vector2 GetAnchorPivot(TextAnchor anchor);

    void Arrange(const StyledText& text, const TextSettings& settings);

    /// Those that are shown: a text that is cut has fewer than it was given.
    std::span<const PlacedCharacter> GetCharacters() const { return characters; }
    std::span<const TextLine> GetLines() const { return lines; }

    /// Of the whole text, before any was cut.
    Vector2 GetSize() const { return size; }

    /// The size that best fit chose, or else the one that was asked for.
    float GetFontSize() const { return fontSize; }

    /// The line that shows the caret before character `index`. -1 when there is no line.
    int FindLine(int index) const;

    /// As high as its line, and of no width.
    Rect GetCaret(int index) const;

    /// The caret position nearest to `point`.
    int FindCaret(Vector2 point) const;

    /// What is seen of the characters from `begin` to `end`: no markup.
    std::string GetShownText(int begin, int end) const;

    /// One for each line that has any of the characters from `begin` to `end`.
    std::vector<Rect> GetRangeBoxes(int begin, int end) const;

private:
    void ArrangeAtSize(const StyledText& text, float newFontSize);
    void ArrangeAtBestSize(const StyledText& text);

    PlacedCharacter Measure(StyledCharacter style) const;
    float GetKerning(const PlacedCharacter& left, const PlacedCharacter& right) const;
    void BreakLines();
    TextLine FillLine(int begin);
    void FinishLine(TextLine& line, bool wasWrapped) const;
    void StackLines();

    void Cut();
    void EndWithEllipsis(TextLine& line);
    void Align();

    float GetPen(const TextLine& line, int index) const;
    int GetLength() const { return static_cast<int>(characters.size()); }
    float ToPixels(float textSize) const;
    float Snap(float length) const;

    TextSettings settings;
    Vector2 box;
    float fontSize = 0;
    Vector2 size;
    std::vector<PlacedCharacter> characters;
    std::vector<TextLine> lines;
};

} // namespace Engine
