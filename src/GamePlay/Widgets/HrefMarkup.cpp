#include "GamePlay/Widgets/HrefMarkup.h"

#include "Engine/Base/Utf.h"

#include <algorithm>

namespace {

/// What may not stand in a link's value: ASCII's white space, and Unicode's other spaces and
/// separators.
bool IsWhiteSpace(char32_t c) {
    return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\u0085' || c == U'\u00A0' ||
           c == U'\u1680' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' ||
           c == U'\u2029' || c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

/// Where a value that starts at `position` stops: at white space, a ">" or the end of the text.
template <class Char>
std::size_t FindValueEnd(std::basic_string_view<Char> text, std::size_t position) {
    std::basic_string_view<Char> rest = text.substr(position);
    while (!rest.empty()) {
        std::basic_string_view<Char> after = rest;
        const char32_t c = Utf::Take(after);
        if (c == U'>' || IsWhiteSpace(c)) {
            break;
        }
        rest = after;
    }
    return text.size() - rest.size();
}

template <class Char>
std::optional<HrefMatch> FindIn(std::basic_string_view<Char> text, std::size_t from) {
    static constexpr Char openUnits[] = {'<', 'a', ' ', 'h', 'r', 'e', 'f', '='};
    static constexpr Char closeUnits[] = {'<', '/', 'a', '>'};
    constexpr std::basic_string_view<Char> open(openUnits, std::size(openUnits));
    constexpr std::basic_string_view<Char> close(closeUnits, std::size(closeUnits));
    for (std::size_t begin = text.find(open, from); begin != text.npos;) {
        const std::size_t valueBegin = begin + open.size();
        const std::size_t valueEnd = FindValueEnd(text, valueBegin);
        if (valueEnd > valueBegin && valueEnd < text.size() && text[valueEnd] == '>') {
            const std::size_t textEnd = text.find(close, valueEnd + 1);
            if (textEnd == text.npos) {
                // Nor does any later link close.
                return std::nullopt;
            }
            return HrefMatch{.begin = begin,
                             .valueBegin = valueBegin,
                             .valueEnd = valueEnd,
                             .textBegin = valueEnd + 1,
                             .textEnd = textEnd,
                             .end = textEnd + close.size()};
        }
        // A link that starts inside the value would stop where this one did: its own "<a href="
        // holds a space, which the value cannot.
        const std::size_t next = std::max(begin + 1, valueEnd >= 2 ? valueEnd - 2 : 0);
        begin = text.find(open, next);
    }
    return std::nullopt;
}

} // namespace

std::optional<HrefMatch> HrefMatch::Find(std::string_view text, std::size_t from) {
    return FindIn(text, from);
}

std::optional<HrefMatch> HrefMatch::Find(std::u16string_view text, std::size_t from) {
    return FindIn(text, from);
}
