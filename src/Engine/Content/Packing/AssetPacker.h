#pragma once

#include <string>

inline namespace Engine {

/// Turns a project's Assets/ into bundles, their manifest and the resource map
/// (docs/content-formats.md). Main thread; needs no window and no sound device.
class AssetPacker {
public:
    static constexpr const char* resourceMapName = "ResourceMap.json";

    /// Loads every asset as the game would, and writes nothing unless all are sound: a broken one
    /// throws with its file, the field and the reason. A project need not have an Assets folder.
    static void Pack(const std::string& projectDirectory, const std::string& outputDirectory);
};

} // namespace Engine
