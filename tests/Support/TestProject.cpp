/*
 * Writes a project, given as a map, to a scratch directory and packs it into the application's
 * bundle directory.
 */
#include "Support/TestProject.h"

#include "Engine/Content/Packing/AssetPacker.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Support/Directories.h"

#include <filesystem>

namespace Testing {

void PackProject(const Project& project) {
    const std::string directory = ScratchDirectory() + "/TestProject";
    // Both directories are cleared first, so that nothing from an earlier project gets into this
    // one.
    std::filesystem::remove_all(directory);
    std::filesystem::remove_all(BundleDirectory());
    for (const auto& [path, bytes] : project) {
        Files::Write(directory + "/" + path, bytes);
    }
    AssetPacker::Pack(directory, BundleDirectory());
}

std::string BundleDirectory() {
    return Platform::Get().persistentDataDirectory + "/Android/AssetBundle/";
}

} // namespace Testing
