/*
 * Handles whole files on top of OpenFile and vets names before they are joined to a folder. Write
 * goes through WriteIntoExistingFolder, which fills a temporary file beside the target; Replace
 * then flushes it and renames it over the target, so a reader meets the old bytes or the new ones.
 */
#include "Engine/Os/Files.h"

#include "Engine/Base/Hashes.h"
#include "Engine/Base/Strings.h"
#include "Engine/Os/OpenFile.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>

inline namespace Engine {
namespace Files {
namespace {

std::filesystem::path FolderOf(const std::string& path) {
    // Made absolute first, since a bare name has no parent: "save.dat" in the working directory
    // /game gives /game.
    return std::filesystem::absolute(OpenFile::Checked(path)).parent_path();
}

/// In the same folder, because a rename cannot cross file systems.
std::string TemporaryNameIn(const std::filesystem::path& folder) {
    static std::atomic<unsigned> count;
    // The process number keeps programs apart and the atomic counter keeps threads apart, as in
    // ".writing-812-1".
    return folder / (".writing-" + std::to_string(getpid()) + "-" + std::to_string(++count));
}

} // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return !OpenFile::IsCutShort(path) && std::filesystem::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
    return OpenFile(path, OpenFile::Read).ReadAll();
}

std::optional<std::string> ReadIfExists(const std::string& path) {
    // ENOTDIR means that a part of the way is a file, so nothing can exist below it. After other
    // errors Read runs into the cause and throws it.
    if (access(OpenFile::Checked(path), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    return Read(path);
}

std::string Md5Hex(const std::string& path) {
    std::ifstream file(OpenFile::Checked(path), std::ios::binary);
    if (!file) {
        OpenFile::Fail("open", path);
    }
    return Hashes::Md5Hex(file);
}

void CreateFolderOf(const std::string& path) {
    std::filesystem::create_directories(FolderOf(path));
}

void Remove(const std::string& path) noexcept {
    if (!OpenFile::IsCutShort(path)) {
        unlink(path.c_str());
    }
}

void Write(const std::string& path, std::string_view bytes) {
    CreateFolderOf(path);
    WriteIntoExistingFolder(path, bytes);
}

void WriteIntoExistingFolder(const std::string& path, std::string_view bytes) {
    const std::filesystem::path folder = FolderOf(path);
    // Named after the file, not after the temporary one beside it.
    if (access(folder.c_str(), F_OK) != 0) {
        OpenFile::Fail("write", path);
    }
    const std::string temporary = TemporaryNameIn(folder);
    try {
        // The temporary OpenFile closes at the end of this statement, before Replace opens the
        // file again.
        OpenFile(temporary, OpenFile::Create).WriteAll(bytes);
        Replace(temporary, path);
    } catch (const std::exception&) {
        // Remove cannot throw, so the first error is the one passed on.
        Remove(temporary);
        throw;
    }
}

void Replace(const std::string& from, const std::string& to) {
    // Must come before the rename, or a power cut could leave the new name on a file whose bytes
    // never reached the disk.
    OpenFile(from, OpenFile::Read).Flush();
    if (rename(from.c_str(), OpenFile::Checked(to)) != 0) {
        OpenFile::Fail("write", to);
    }
}

// Only whole parts count: "a\..\b" is refused and "..a" is accepted. "./" is refused because no
// part of it goes down.
bool StaysInside(std::string_view name) {
    const std::string path = Strings::Replace(name, "\\", "/");
    const std::vector<std::string> parts = Strings::Split(path, '/');
    const auto goesDown = [](const std::string& part) { return !part.empty() && part != "."; };
    return !path.starts_with('/') && !OpenFile::IsCutShort(path) &&
           std::ranges::count(parts, "..") == 0 && std::ranges::any_of(parts, goesDown);
}

std::string JoinInside(std::string_view root, std::string_view name) {
    if (!StaysInside(name)) {
        throw std::invalid_argument("The name \"" + std::string(name) + "\" leaves its folder");
    }
    return std::filesystem::path(root) / name;
}

} // namespace Files
} // namespace Engine
