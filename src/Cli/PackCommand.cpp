/*
 * Builds a package in a staging folder and then moves it into place. The project is laid out as a
 * version root, zipped into numbered parts and joined by its settings; only then does `Publish`
 * remove the earlier package's files and rename the new ones in.
 */
#include "Cli/PackCommand.h"

#include "Core.Runtime/Packaging/Zip.h"
#include "Core.Runtime/Packaging/ZipPacker.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Content/Packing/AssetPacker.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/ProjectSettings.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// Lays out what the archives unpack into.
void BuildVersionRoot(const fs::path& project, const fs::path& root) {
    if (!Files::Exists(project / "Lua/Main.lua")) {
        throw std::runtime_error(project.string() + " is not a project: it has no Lua/Main.lua");
    }
    fs::create_directories(root);
    AssetPacker::Pack(project, root / "AssetBundle");
    fs::copy(project / "Lua", root / "Lua", fs::copy_options::recursive);
    if (fs::is_directory(project / "builtin")) {
        fs::copy(project / "builtin", root / "builtin", fs::copy_options::recursive);
    }
}

// A project may have no settings. `Publish` then still removes those of an earlier package.
void CopySettings(const fs::path& project, const fs::path& folder) {
    const fs::path settings = project / ProjectSettings::fileName;
    if (Files::Exists(settings)) {
        // Better that the author hears of a mistake now than the player later.
        ProjectSettings::Load(settings);
        fs::copy_file(settings, folder / ProjectSettings::fileName);
    }
}

/// The descriptor moves last, so that it never names a part that is not there yet.
void Publish(const fs::path& folder, const fs::path& package) {
    fs::remove(package / ZipFileList::fileName);
    ZipPacker::RemoveParts(package);
    fs::remove(package / ProjectSettings::fileName);
    // The listing is complete before the first rename, because changing a directory while
    // iterating over it may or may not show in the iteration.
    const std::vector<fs::path> files(fs::directory_iterator(folder), {});
    for (const fs::path& file : files) {
        if (file.filename() != ZipFileList::fileName) {
            fs::rename(file, package / file.filename());
        }
    }
    fs::rename(folder / ZipFileList::fileName, package / ZipFileList::fileName);
}

} // namespace

void PackCommand::Execute() const {
    // Inside the package's folder, because a rename cannot cross file systems.
    const fs::path staging = fs::absolute(package) / ".packing";
    // Creating the folder comes first because `equivalent` needs paths that exist. It compares the
    // folders themselves, so another spelling or a link is caught too.
    const bool isNew = fs::create_directories(package);
    if (fs::equivalent(project, package)) {
        throw std::runtime_error("The package needs a folder of its own");
    }
    // Set up after the check above, so a refused project folder is not tidied. Errors are ignored
    // because this may run while another exception is on its way. A folder made by this call goes
    // again if nothing was published into it.
    const ScopeExit tidy([&] {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        if (isNew && fs::is_empty(package, ignored)) {
            fs::remove(package, ignored);
        }
    });
    // What an interrupted run left here would otherwise mix with the new files.
    fs::remove_all(staging);

    BuildVersionRoot(project, staging / "root");
    Zip::ZipAll(staging / "root/", staging / "package/", ZipPacker::numberedName);
    CopySettings(project, staging / "package");
    Publish(staging / "package", package);
    Log::Message("Packed {} into {}", project, package);
}
