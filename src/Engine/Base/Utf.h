#pragma once

#include <string>
#include <string_view>

inline namespace Engine {

/// Conversions between the Unicode encodings. None fails: what is not valid becomes U+FFFD.
namespace Utf {

inline constexpr char32_t Replacement = 0xFFFD;

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// The length in UTF-16 units, which is what counts as a text's length in characters.
std::size_t Length16(std::string_view text);

/// Removes the first code point from `text`, which must not be empty, and returns it.
char32_t Take(std::string_view& text);
char32_t Take(std::u16string_view& text);

void Append(std::string& text, char32_t codePoint);
void Append(std::u16string& text, char32_t codePoint);

/// `text` without a leading byte order mark.
std::string_view SkipBom(std::string_view text);

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

} // namespace Utf
} // namespace Engine
