/*
 * Judges from fixed character sets and ranges alone, with no state or dictionary, where a line may
 * end between two neighbouring code points and where a cut would split a syllable.
 */
#include "Engine/Text/LineBreaking.h"

#include <string_view>

inline namespace Engine {

namespace {

constexpr std::u32string_view Separators = U" \t\u200B\u3000";
constexpr std::u32string_view Openers = U"([{‘“（［｛〈《「『【〔";
constexpr std::u32string_view Closers =
    U")]},.:;!?%’”…、。，．：；！？％）］｝〉》」』】〕ー々・ぁぃぅぇぉっゃゅょァィゥェォッャュョ";

bool IsIn(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

/// Han, kana, hangul, their punctuation, and pictographs.
bool IsCjk(char32_t character) {
    return IsIn(character, 0x2E80, 0xD7AF) || IsIn(character, 0xF900, 0xFAFF) ||
           IsIn(character, 0xFE30, 0xFE4F) || IsIn(character, 0xFF00, 0xFFEF) ||
           IsIn(character, 0x1F000, 0x3FFFF);
}

bool IsThaiLeadingVowel(char32_t character) {
    return IsIn(character, 0x0E40, 0x0E44);
}

bool IsThaiFollowingSign(char32_t character) {
    return IsIn(character, 0x0E2F, 0x0E3A) || IsIn(character, 0x0E45, 0x0E4E);
}

} // namespace

// A hyphen lets the line end after it only when no ASCII digit follows, so "-5" stays whole while
// "well-known" may be split.
bool CanBreakBetween(char32_t before, char32_t after) {
    // Comes before the CJK rule, so that after a space even a closing bracket may start a line.
    if (IsOneOf(before, Separators)) {
        return true;
    }
    // One CJK neighbour is enough: a line may end between a Latin letter and a Han one.
    if (IsCjk(before) || IsCjk(after)) {
        return !IsOneOf(before, Openers) && !IsOneOf(after, Closers);
    }
    // Thai has no spaces between words, but a leading vowel always starts a syllable.
    return IsThaiLeadingVowel(after) || (before == '-' && !IsIn(after, '0', '9'));
}

bool AreInseparable(char32_t before, char32_t after) {
    return IsThaiLeadingVowel(before) || IsThaiFollowingSign(after) || IsIn(after, 0x0300, 0x036F);
}

} // namespace Engine
