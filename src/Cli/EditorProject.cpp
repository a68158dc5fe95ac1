/*
 * Keeps an unpacked copy of the package in the persistent data directory and points the data
 * directory and the version root at it. The copy of the descriptor inside it serves as a stamp:
 * while it equals the package's, the folder is reused with its edits, otherwise it is rebuilt.
 */
#include "Cli/EditorProject.h"

#include "Core.Runtime/Packaging/Zip.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"

#include <filesystem>

namespace {

void Unpack(const ZipFileList& list, const std::string& package, const std::string& folder) {
    for (const std::string& part : list.zipFiles) {
        const std::string result = Zip::UnZip(Files::JoinInside(package, part), folder);
        if (result != Zip::succeeded) {
            throw std::runtime_error(result);
        }
    }
}

} // namespace

void EditorProject::Open() {
    const std::string package = Platform::Get().streamingAssetsDirectory;
    const std::string project = PathUtils::GetPersistentPath("Editor");
    const std::string descriptor = Files::Read(package + "/" + ZipFileList::fileName);
    const std::string copy = project + "/" + ZipFileList::fileName;
    // The stamp is removed first and written last, so an unpacking that breaks off leaves none
    // that matches, and the next call starts over.
    if (Files::ReadIfExists(copy) != descriptor) {
        Files::Remove(copy);
        std::filesystem::remove_all(project);
        Unpack(*ZipFileList::FromJson(descriptor), package, project);
        Files::Write(copy, descriptor);
    }
    Platform::Get().dataDirectory = project;
    PathUtils::SetVersoinRoot(project + "/");
}
