/*
 * Derives an atlas path and a sprite name from the text of a sprite's path. Apply looks for a
 * group folder below the icon folder first, then below the general UI folder, and builds the atlas
 * path from the group that FindGroup returns.
 */
#include "Core.Runtime/Resources/AtlasRule.h"

#include "Engine/Content/AssetPath.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr std::string_view uiFolder = "Assets/Art/UI/";
constexpr std::string_view iconFolder = "Assets/Art/UI/Icon/";

/// Letters of other alphabets count too.
bool IsWordByte(unsigned char c) {
    return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
}

struct Group {
    std::string_view name;
    /// What follows the group's folder.
    std::string_view rest;
};

std::optional<Group> FindGroup(std::string_view path, std::string_view parent) {
    // A match without a usable group name does not end the search: the next try starts one byte
    // on, so a later occurrence of the parent can still count.
    for (auto at = path.find(parent); at != path.npos; at = path.find(parent, at + 1)) {
        const std::string_view below = path.substr(at + parent.size());
        const auto slash = below.find('/');
        const std::string_view name = below.substr(0, slash);
        if (slash != below.npos && !name.empty() && std::ranges::all_of(name, IsWordByte)) {
            return Group{name, below.substr(slash + 1)};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<AtlasRule> AtlasRule::Apply(std::string_view spritePath) {
    const auto inAtlas = [&](std::string_view parent, std::string_view prefix, const Group& group) {
        return AtlasRule{
            fmt::format("{0}{1}/Atlas/{2}{1}Atlas.spriteatlas", parent, group.name, prefix),
            std::string(AssetPath::GetName(spritePath))};
    };
    // Icons go first because their paths contain the UI folder too.
    // "Assets/Art/UI/Icon/Item/a.png" has the group "Item" and gives
    // "Assets/Art/UI/Icon/Item/Atlas/IconItemAtlas.spriteatlas". A sprite directly in "Icon/" has
    // no group here and falls through to the UI rule, with "Icon" as its group.
    if (const auto icons = FindGroup(spritePath, iconFolder)) {
        return inAtlas(iconFolder, "Icon", *icons);
    }
    if (const auto group = FindGroup(spritePath, uiFolder);
        group && !group->rest.starts_with("Texture/")) {
        return inAtlas(uiFolder, "", *group);
    }
    return std::nullopt;
}
