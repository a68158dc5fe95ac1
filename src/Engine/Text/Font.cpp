/*
 * Finds the glyph that shows a character, first in the font's own face and then in the system
 * fonts in their listed order, and remembers the answer for each weight. The two glyph maps belong
 * to one font, while the system faces opened on the way are shared by all fonts and stay open.
 * None of this is locked, so lookups belong to one thread.
 */
#include "Engine/Text/Font.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/SystemFonts.h"

inline namespace Engine {

namespace {

/// None when the file is not there, which is reported once.
const FontFace* GetSystemFace(const char* path) {
    static std::unordered_map<std::string_view, std::unique_ptr<FontFace>> faces;
    if (!path) {
        return nullptr;
    }
    // The null entry goes in before the file is opened, so a path that fails is not tried again.
    // The key only views `path`, whose characters must outlive the map.
    const auto [entry, isNew] = faces.try_emplace(path);
    if (isNew) {
        try {
            entry->second = FontFace::Open(path);
        } catch (const std::exception& error) {
            Log::Warning("The system font {} cannot be used: {}", path, error.what());
        }
    }
    return entry->second.get();
}

/// Index 0 when the face lacks the character.
FontGlyph LookUp(const FontFace* face, char32_t codePoint, bool embolden) {
    if (!face) {
        return {};
    }
    const std::uint32_t index = face->FindGlyph(codePoint);
    const float advance = face->GetAdvance(index);
    // A mark with no advance keeps it at 0 when emboldened, while 0.5 em becomes about 0.536.
    const bool widens = embolden && advance > 0;
    return {face, index, advance + (widens ? FontFace::EmboldenWidth : 0), embolden};
}

} // namespace

DEFINE_TYPE(Font) {}

Ref<Font> Font::Decode(std::string_view bytes) {
    return MakeRef<Font>(std::make_shared<FontFace>(std::string(bytes)));
}

const Ref<Font>& Font::GetDefault() {
    static const Ref<Font> font = MakeRef<Font>(nullptr);
    return font;
}

Font::Font(std::shared_ptr<const FontFace> face) : face(std::move(face)) {}

Ref<Asset> Font::Clone() const {
    const Ref<Font> copy = MakeRef<Font>(face);
    copy->SetName(GetName());
    return copy;
}

float Font::GetAscent() const {
    const FontFace* main = GetMainFace();
    return main ? std::max(main->GetAscent(), 0.0f) : 1;
}

float Font::GetDescent() const {
    const FontFace* main = GetMainFace();
    return main ? std::max(main->GetDescent(), 0.0f) : 0;
}

bool Font::HasCharacter(char32_t codePoint) {
    return GetGlyph(codePoint, false).index != 0;
}

const FontGlyph& Font::GetGlyph(char32_t codePoint, bool bold) {
    // A failed search is remembered too. Entries stay put as others are added, so the reference
    // holds.
    const auto [entry, isNew] = (bold ? boldGlyphs : regularGlyphs).try_emplace(codePoint);
    if (isNew) {
        entry->second = FindGlyph(codePoint, bold);
    }
    return entry->second;
}

const FontFace* Font::GetMainFace() const {
    return face ? face.get() : GetSystemFace(SystemFonts.front().regular);
}

FontGlyph Font::FindGlyph(char32_t codePoint, bool bold) const {
    if (const FontGlyph own = LookUp(face.get(), codePoint, bold); own.index != 0) {
        return own;
    }
    for (const SystemFont& system : SystemFonts) {
        // A real bold face needs no emboldening; the regular one is thickened only when that has
        // no glyph.
        FontGlyph glyph = LookUp(GetSystemFace(bold ? system.bold : nullptr), codePoint, false);
        if (glyph.index == 0) {
            glyph = LookUp(GetSystemFace(system.regular), codePoint, bold);
        }
        if (glyph.index != 0) {
            return glyph;
        }
    }
    // Every search failed, so this yields index 0, with the main face to draw it from if there is
    // one.
    return LookUp(GetMainFace(), codePoint, bold);
}

} // namespace Engine
