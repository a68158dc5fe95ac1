/*
 * Splits an enum's listed names into entries, then finds them by name or value; the first match
 * wins.
 */
#include "Engine/Base/EnumInfo.h"

#include <algorithm>

inline namespace Engine {

void EnumInfo::AddNext(std::string_view& names, int value) {
    // From ", Vertical, Radial" this takes Vertical and leaves ", Radial". The last name has no
    // separator after it and runs to the end.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view next = names.substr(0, names.find_first_of(", "));
    entries.push_back({std::string(next), value});
    names.remove_prefix(next.size());
}

std::optional<int> EnumInfo::Parse(std::string_view text) const {
    const auto found = std::ranges::find(entries, text, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

std::string EnumInfo::NameOf(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? std::to_string(value) : found->name;
}

} // namespace Engine
