/*
 * Converts between UTF-8, UTF-16 and UTF-32 one code point at a time. `Take` decodes from the
 * front of a view and shortens it, `Append` encodes at the end of a string, and the conversions
 * loop over the two until the view is empty. Both directions go through `Validate`, so surrogates
 * and values above U+10FFFF come out as the replacement character.
 */
#include "Engine/Base/Utf.h"

#include <bit>

inline namespace Engine {
namespace Utf {
namespace {

constexpr char32_t FirstSupplementary = 0x10000;

/// The least code point that needs so many continuation bytes.
constexpr char32_t LeastFor[] = {0, 0x80, 0x800, FirstSupplementary};

char32_t Validate(char32_t codePoint) {
    const bool valid =
        codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
    return valid ? codePoint : Replacement;
}

template <class Char>
Char TakeUnit(std::basic_string_view<Char>& text) {
    const Char unit = text.front();
    text.remove_prefix(1);
    return unit;
}

// `Take` removes at least one unit per call, so the loop ends. The reservation suffices from UTF-8
// to UTF-16; the other way a unit can need three bytes and the string may grow.
template <class Result, class Text>
Result Convert(Text text) {
    Result result;
    result.reserve(text.size());
    while (!text.empty()) {
        Append(result, Take(text));
    }
    return result;
}

} // namespace

std::u16string ToUtf16(std::string_view text) {
    return Convert<std::u16string>(text);
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += Take(text);
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    return Convert<std::string>(text);
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) {
        Append(result, codePoint);
    }
    return result;
}

std::size_t Length16(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty()) {
        length += Take(text) < FirstSupplementary ? 1 : 2;
    }
    return length;
}

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(TakeUnit(text));
    if (lead < 0x80) {
        return lead;
    }
    // The leading one bits give the length: 0xE2 has three, so two bytes follow. A stray
    // continuation byte gives 0 and 0xF8 or above gives 4 or more; both are replaced, with one
    // byte consumed.
    const int continuations = std::countl_one(lead) - 1;
    if (continuations < 1 || continuations > 3) {
        return Replacement;
    }
    char32_t codePoint = lead & (0x3F >> continuations);
    for (int i = 0; i < continuations; ++i) {
        // The byte that breaks a sequence stays in `text`, so 0xE2 followed by 'A' gives U+FFFD
        // and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        codePoint = codePoint << 6 | (TakeUnit(text) & 0x3F);
    }
    // Rejects overlong forms: 0xC0 0x80 decodes to 0, which is below the 0x80 that a two-byte form
    // must reach.
    return codePoint < LeastFor[continuations] ? Replacement : Validate(codePoint);
}

char32_t Take(std::u16string_view& text) {
    const char32_t unit = TakeUnit(text);
    if (IsHighSurrogate(unit) && !text.empty() && IsLowSurrogate(text.front())) {
        // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200), which is U+1F600.
        return FirstSupplementary + ((unit & 0x3FF) << 10 | (TakeUnit(text) & 0x3FF));
    }
    return Validate(unit);
}

void Append(std::string& text, char32_t codePoint) {
    constexpr unsigned char leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    codePoint = Validate(codePoint);
    // Counts the continuation bytes: U+20AC passes two of the limits, so it becomes 0xE2 0x82
    // 0xAC.
    int left = (codePoint >= LeastFor[1]) + (codePoint >= LeastFor[2]) + (codePoint >= LeastFor[3]);
    text += static_cast<char>(leadMarks[left] | codePoint >> 6 * left);
    while (left-- > 0) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * left & 0x3F));
    }
}

void Append(std::u16string& text, char32_t codePoint) {
    codePoint = Validate(codePoint);
    if (codePoint < FirstSupplementary) {
        text += static_cast<char16_t>(codePoint);
        return;
    }
    text += static_cast<char16_t>(0xD800 | (codePoint - FirstSupplementary) >> 10);
    // Subtracting 0x10000 would not change the low ten bits, so it is left out here.
    text += static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF));
}

std::string_view SkipBom(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

} // namespace Utf
} // namespace Engine
