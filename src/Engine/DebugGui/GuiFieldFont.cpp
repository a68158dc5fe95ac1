/*
 * Bakes the library's font atlas from the system fonts that exist and turns it into a texture.
 * Require notes characters beyond Latin, and Update bakes on first use and after a new one came
 * in.
 */
#include "Engine/DebugGui/GuiFieldFont.h"

#include "Engine/Base/Utf.h"
#include "Engine/Os/Files.h"
#include "Engine/Text/SystemFonts.h"

#include <imgui.h>

inline namespace Engine {

namespace {

constexpr float LineHeight = 17;
constexpr char16_t LastLatin = 0xFF;

} // namespace

void GuiFieldFont::Require(std::string_view text) {
    for (const char16_t unit : Utf::ToUtf16(text)) {
        if (unit > LastLatin && extraCharacters.insert(unit).second) {
            isBaked = false;
        }
    }
}

const Ref<Texture2D>& GuiFieldFont::Update() {
    if (!std::exchange(isBaked, true)) {
        Bake();
    }
    return texture;
}

void GuiFieldFont::Bake() {
    std::vector<ImWchar> ranges{' ', LastLatin};
    for (const char16_t character : extraCharacters) {
        // Ranges are inclusive pairs ended by 0, so one character is its own first and last: 0x20,
        // 0xFF, 0x3042, 0x3042, 0.
        ranges.insert(ranges.end(), 2, character);
    }
    ranges.push_back(0);

    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    ImFontConfig config;
    config.PixelSnapH = true;
    config.OversampleH = 1;
    for (const SystemFont& font : SystemFonts) {
        if (Files::Exists(font.regular)) {
            atlas.AddFontFromFileTTF(font.regular, LineHeight, &config, ranges.data());
            // Fonts after the first only fill in characters that are still lacking.
            config.MergeMode = true;
        }
    }

    unsigned char* alphas = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&alphas, &width, &height);
    // Made before ClearTexData frees the pixels.
    texture = MakeRef<Texture2D>(Bitmap::FromAlphas(width, height, alphas), TextureFormat::Alpha8);
    texture->SetName("GUI font");
    atlas.ClearInputData();
    atlas.ClearTexData();
}

} // namespace Engine
