#pragma once

#include "Engine/Base/Object.h"

#include <string_view>
#include <vector>

inline namespace Engine {

class AssetSource;

using Assets = std::vector<Ref<Object>>;

/// A file that is being made into assets.
struct AssetFile {
    const std::string& path;
    std::string_view bytes;
    /// Holds the file, and resolves its references.
    AssetSource& source;
};

/// How files of one extension give assets of one class. A picture has two formats: it gives a
/// texture, and sprites.
struct AssetFormat {
    std::string_view extension;
    const Type& type;
    /// Throws the reason. An asset that it leaves unnamed takes the file's name.
    Assets (*read)(const AssetFile& file);

    /// The formats of the file, the main one first.
    static std::vector<const AssetFormat*> FindAll(std::string_view path);

    /// Whether the file is an asset or a scene.
    static bool IsLoadable(std::string_view path);
};

} // namespace Engine
