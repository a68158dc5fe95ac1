#pragma once

#include <string_view>

inline namespace Engine {

/// The parts of a path such as "Assets/Art/hero.png". The results are views into it.
namespace AssetPath {

inline constexpr std::string_view projectRoot = "Assets/";
inline constexpr std::string_view builtinRoot = "builtin/";
inline constexpr std::string_view sceneExtension = ".scene";

/// Whether a reference names a file, rather than an object or a built-in asset by its name.
constexpr bool IsPath(std::string_view reference) {
    return reference.starts_with(projectRoot) || reference.starts_with(builtinRoot);
}

/// "Assets/Art"
constexpr std::string_view GetFolder(std::string_view path) {
    const auto slash = path.rfind('/');
    return path.substr(0, slash == path.npos ? 0 : slash);
}

/// "hero"
constexpr std::string_view GetName(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

} // namespace AssetPath
} // namespace Engine
