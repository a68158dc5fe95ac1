#pragma once

#include "Engine/Content/Packing/ProjectFiles.h"

inline namespace Engine {

/// Packs the sprites that a .spriteatlas file lists.
class AtlasPacker {
public:
    /// Adds the atlas's pages as pictures with many sprites, rewrites the atlas as the list of
    /// those, and points the settings of each packed picture at it. Throws `AuthoringError`.
    static void Pack(ProjectFiles& files, const std::string& atlasPath);
};

} // namespace Engine
