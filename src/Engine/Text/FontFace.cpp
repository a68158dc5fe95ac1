/*
 * Opens a font with FreeType, measures it in ems and draws single glyphs into pictures of one byte
 * a pixel. Both ways of opening start a FreeType library of the face's own and end in `Check`, so
 * the other methods can rely on a scalable face. `Draw` loads a glyph into the face's one slot,
 * restyles and renders it there and copies the result out, so two calls on one face must not
 * overlap.
 */
#include "Engine/Text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

inline namespace Engine {

namespace {

std::atomic<int> nextId;

/// No honest glyph is this many ems across; a forged one could ask for gigabytes.
constexpr int MaxGlyphEms = 4;

void Restyle(FT_Outline& outline, const GlyphRequest& request) {
    if (request.embolden) {
        // Outline units are 1/64 pixel: at 28 pixels this is 64, so a glyph grows by one pixel in
        // width and half a pixel in height.
        const auto width = static_cast<FT_Pos>(request.pixelSize * 64 * FontFace::EmboldenWidth);
        FT_Outline_EmboldenXY(&outline, width, width / 2);
    }
    if (request.slant) {
        // Shifts x by about 0.21 of y, so the baseline stays and a point 100 units above it moves
        // 21 to the right.
        const FT_Matrix twelveDegrees{0x10000, 0x0366A, 0, 0x10000};
        FT_Outline_Transform(&outline, &twelveDegrees);
    }
}

bool IsDrawable(const FT_Outline& outline, int pixelSize) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Measured before rendering, which allocates the bitmap. The box of the control points
    // encloses the curves; at 32 pixels the limit is 4 * 32 * 64 = 8192 units, or 128 pixels.
    const FT_Pos longerSide = std::max(box.xMax - box.xMin, box.yMax - box.yMin);
    return outline.n_points > 0 && longerSide <= MaxGlyphEms * pixelSize * 64;
}

GlyphPicture CopyPicture(const FT_GlyphSlotRec& slot) {
    GlyphPicture picture;
    picture.width = static_cast<int>(slot.bitmap.width);
    picture.height = static_cast<int>(slot.bitmap.rows);
    picture.left = slot.bitmap_left;
    // `bitmap_top` is the height of the top edge above the baseline: 10 with 14 rows gives -4.
    picture.bottom = slot.bitmap_top - picture.height;
    picture.pixels.reserve(slot.bitmap.width * slot.bitmap.rows);
    // The slot holds the top row first, and `pitch` may exceed the width, so rows are copied
    // singly from the last.
    for (int row = picture.height - 1; row >= 0; --row) {
        const unsigned char* source = slot.bitmap.buffer + row * slot.bitmap.pitch;
        picture.pixels.insert(picture.pixels.end(), source, source + picture.width);
    }
    return picture;
}

} // namespace

struct FontFace::Native {
    // Closes the face as well, and runs before the members are destroyed, while `bytes` is still
    // there.
    ~Native() { FT_Done_FreeType(library); }

    /// The face reads from these for as long as it lives.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FontFace::FontFace() : native(std::make_unique<Native>()), id(nextId++) {
    if (FT_Init_FreeType(&native->library) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
    FT_Property_Set(native->library, "bsdf", "spread", &DistanceSpread);
}

FontFace::FontFace(std::string bytes) : FontFace() {
    native->bytes = std::move(bytes);
    Check(FT_New_Memory_Face(native->library,
                             reinterpret_cast<const FT_Byte*>(native->bytes.data()),
                             static_cast<FT_Long>(native->bytes.size()), 0, &native->face));
}

std::unique_ptr<FontFace> FontFace::Open(const std::string& path) {
    std::unique_ptr<FontFace> face(new FontFace());
    face->Check(FT_New_Face(face->native->library, path.c_str(), 0, &face->native->face));
    return face;
}

void FontFace::Check(int opened) const {
    if (opened == FT_Err_Cannot_Open_Resource) {
        throw std::runtime_error("there is no such file");
    }
    if (opened != 0) {
        throw std::runtime_error("not a font file");
    }
    // The face may be read only once `opened` is known to be 0. `ToEms` divides by the units per
    // em, so 0 must not pass.
    if (!FT_IS_SCALABLE(native->face) || native->face->units_per_EM == 0) {
        throw std::runtime_error("the font has no outlines");
    }
}

// Defined where `Native` is complete, as its deletion needs.
FontFace::~FontFace() = default;

float FontFace::GetAscent() const {
    return ToEms(native->face->ascender);
}

float FontFace::GetDescent() const {
    // FreeType counts the descender upwards, so -200 of 1000 units becomes 0.2.
    return -ToEms(native->face->descender);
}

std::uint32_t FontFace::FindGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(native->face, codePoint);
}

float FontFace::GetAdvance(std::uint32_t glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(native->face, glyph, FT_LOAD_NO_SCALE, &advance);
    return ToEms(advance);
}

float FontFace::GetKerning(std::uint32_t left, std::uint32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(native->face, left, right, FT_KERNING_UNSCALED, &kerning);
    return ToEms(kerning.x);
}

GlyphPicture FontFace::Draw(const GlyphRequest& request, GlyphRendering rendering) const {
    // Light hinting moves only horizontal edges, so a glyph still fits its unhinted advance.
    const bool isCoverage = rendering == GlyphRendering::Coverage;
    const FT_Int32 hinting = isCoverage ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // The size must be set first, since loading scales for it. Embedded bitmaps are refused
    // because `Restyle` needs an outline.
    if (FT_Set_Pixel_Sizes(native->face, 0, request.pixelSize) != 0 ||
        FT_Load_Glyph(native->face, request.index, FT_LOAD_NO_BITMAP | hinting) != 0) {
        return {};
    }

    const FT_GlyphSlot slot = native->face->glyph;
    Restyle(slot->outline, request);
    if (!IsDrawable(slot->outline, request.pixelSize) ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    // A field made from the coverage is many times cheaper than one made from the outline, and
    // is not fooled by contours that overlap.
    if (!isCoverage && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    return CopyPicture(*slot);
}

float FontFace::ToEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / native->face->units_per_EM;
}

} // namespace Engine
