#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Everyday work on texts. Case and white space are ASCII's, and nothing depends on the locale.
namespace Strings {

constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Keeps empty parts, so there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Every occurrence, from left to right. An empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A view into `text`.
std::string_view Trim(std::string_view text);

/// The whole text must be the number, apart from white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// For patterns that come from content or scripts: "{0}" is the first argument, "{{" and "}}" are
/// braces. Throws std::invalid_argument for a stray brace or a missing argument.
std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

} // namespace Strings
} // namespace Engine
