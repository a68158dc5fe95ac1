#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline namespace Engine {

/// What the bytes of a glyph's picture mean.
enum class GlyphRendering {
    /// How much of the pixel the glyph covers. Sharp at the size it was drawn for, and only there.
    Coverage,
    /// The distance from the outline, which lies at 128. Sharp at any size.
    DistanceField,
};

/// One way to draw a glyph of a face.
struct GlyphRequest {
    std::uint32_t index = 0;
    int pixelSize = 0;
    bool embolden = false;
    bool slant = false;

    bool operator==(const GlyphRequest&) const = default;
};

struct GlyphPicture {
    /// The bottom-left corner, from the pen on the baseline.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    /// Row 0 is at the bottom.
    std::vector<std::uint8_t> pixels;
};

/// One font file. Lengths are in ems. Faces share nothing, so each may be used by one thread.
class FontFace {
public:
    /// How far a distance field reaches to either side of the outline, in pixels.
    static constexpr int DistanceSpread = 6;

    /// How much wider `GlyphRequest::embolden` makes a glyph.
    static constexpr float EmboldenWidth = 1.0f / 28;

    /// Throws unless `bytes` are a font made of outlines.
    explicit FontFace(std::string bytes);
    /// Reads the file only as far as the glyphs asked for need, so that a large one costs little
    /// memory. Throws as the other does, also when there is no such file.
    static std::unique_ptr<FontFace> Open(const std::string& path);
    ~FontFace();

    /// Unlike the address, never reused.
    int GetId() const { return id; }

    float GetAscent() const;
    /// Positive below the baseline.
    float GetDescent() const;

    /// 0, the "missing" glyph, when the face has none for `codePoint`.
    std::uint32_t FindGlyph(char32_t codePoint) const;
    float GetAdvance(std::uint32_t glyph) const;
    float GetKerning(std::uint32_t left, std::uint32_t right) const;

    /// Empty for a glyph that is blank or broken.
    GlyphPicture Draw(const GlyphRequest& request, GlyphRendering rendering) const;

private:
    struct Native;

    FontFace();
    /// `opened` is FreeType's result for the face.
    void Check(int opened) const;
    float ToEms(long fontUnits) const;

    std::unique_ptr<Native> native;
    int id;
};

} // namespace Engine
