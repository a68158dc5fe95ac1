#pragma once

#include "Engine/Base/Asset.h"

#include <memory>
#include <string_view>
#include <unordered_map>

inline namespace Engine {

class FontFace;

/// Where a font found a character. Valid for as long as the font is.
struct FontGlyph {
    const FontFace* face = nullptr;
    std::uint32_t index = 0;
    /// In ems.
    float advance = 0;
    /// Bold was asked for and the face is not.
    bool embolden = false;
};

/// A typeface at any size. What its own file lacks comes from the system's Latin, CJK and Thai
/// fonts, each of which is read when it is first needed. Main thread, but for `Decode`.
class Font : public Asset {
    DECLARE_TYPE(Font, Asset)

public:
    /// From the bytes of a TrueType or OpenType file. Throws if they are not.
    static Ref<Font> Decode(std::string_view bytes);

    /// Has only the system's fonts.
    static const Ref<Font>& GetDefault();

    explicit Font(std::shared_ptr<const FontFace> face);

    Ref<Asset> Clone() const override;

    /// In ems; both are positive.
    float GetAscent() const;
    float GetDescent() const;

    bool HasCharacter(char32_t codePoint);

    /// The "missing" glyph when no face has the character; no face when there is no font at all.
    const FontGlyph& GetGlyph(char32_t codePoint, bool bold);

private:
    const FontFace* GetMainFace() const;
    FontGlyph FindGlyph(char32_t codePoint, bool bold) const;

    std::shared_ptr<const FontFace> face;
    std::unordered_map<char32_t, FontGlyph> regularGlyphs;
    std::unordered_map<char32_t, FontGlyph> boldGlyphs;
};

} // namespace Engine
