/*
 * Reads a color written as `#` with hex digits or as one of the listed names, in any letter case.
 * A name leads to digits that go through the same parser, and anything else gives none; digits
 * without the `#` are looked up as a name and fail.
 */
#include "Engine/Text/HtmlColor.h"

#include "Engine/Base/Strings.h"

#include <charconv>
#include <utility>

inline namespace Engine {

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "00ffff"},   {"black", "000000"},    {"blue", "0000ff"},    {"brown", "a52a2a"},
    {"cyan", "00ffff"},   {"darkblue", "00008b"}, {"fuchsia", "ff00ff"}, {"gray", "808080"},
    {"green", "008000"},  {"grey", "808080"},     {"lime", "00ff00"},    {"lightblue", "add8e6"},
    {"maroon", "800000"}, {"magenta", "ff00ff"},  {"navy", "000080"},    {"olive", "808000"},
    {"orange", "ffa500"}, {"purple", "800080"},   {"red", "ff0000"},     {"silver", "c0c0c0"},
    {"teal", "008080"},   {"white", "ffffff"},    {"yellow", "ffff00"},
};

std::optional<Color32> ParseDigits(std::string_view digits) {
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    const std::size_t width = isShort ? 1 : 2;
    // Alpha stays 255 unless a fourth channel is given.
    std::uint8_t channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        // Comparing the end rejects a pair that is only half hex, such as `1g`, where parsing
        // stops early.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) {
            return std::nullopt;
        }
        // Repeats a single digit: `f80` gives 15 * 17 = 255, 8 * 17 = 136 and 0.
        channels[i] *= isShort ? 0x11 : 1;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color32> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    for (const auto& [name, digits] : NamedColors) {
        if (Strings::EqualsIgnoringCase(name, text)) {
            return ParseDigits(digits);
        }
    }
    return std::nullopt;
}

} // namespace Engine
