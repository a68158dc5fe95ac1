#pragma once

#include <optional>
#include <string>

/// Where the naming rule of the UI folders puts a sprite: each group folder of "Assets/Art/UI/",
/// and of "Assets/Art/UI/Icon/", has one atlas for all but its "Texture" folder.
struct AtlasRule {
    /// Nothing for a sprite that is loaded on its own.
    static std::optional<AtlasRule> Apply(std::string_view spritePath);

    std::string atlasPath;
    std::string spriteName;
};
