/*
 * Text helpers that work byte by byte and change the case of ASCII letters only, whatever the
 * locale. Replacing is a split followed by a join, and the number parsers share one template that
 * trims first and answers bad input with an empty optional. Formatting reads its argument indices
 * with that same template, but throws on a bad pattern.
 */
#include "Engine/Base/Strings.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

inline namespace Engine {
namespace Strings {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Map(std::string_view text, char (*change)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), change);
    return result;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts no leading plus, so one is dropped here. "+-5" keeps its plus and
    // fails, where dropping it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12px" stops at the p and gives nothing, as do empty
    // text and a value out of range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at 0 and remove nothing, looping forever, so it leaves the
    // text as one part.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a part even when empty: "a," gives "a" and "", and empty
    // text gives one empty part.
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != parts.data()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return Map(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Map(text, Upper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Doubled braces are tested before single ones, so "{{0}}" comes out as "{0}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (rest.starts_with('{') || rest.starts_with('}')) {
            // For "{1}" `close` is 2, the index is 1 and three characters are consumed. A lone "}"
            // gives 0 and a missing one `npos`; `substr` clamps the odd lengths these make, and
            // the check below rejects both, as well as "{}".
            const std::size_t close = rest.find('}');
            const auto index = Parse<std::size_t>(rest.substr(1, close - 1));
            if (close == 0 || close == rest.npos || !index || *index >= arguments.size()) {
                throw std::invalid_argument("Bad format pattern: " + std::string(pattern));
            }
            text += arguments[*index];
            rest.remove_prefix(close + 1);
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

} // namespace Strings
} // namespace Engine
