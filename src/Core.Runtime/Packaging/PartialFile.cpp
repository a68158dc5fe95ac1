/*
 * Writes a download under a name claimed in a process-wide set, then moves it over the target. The
 * claim is released last, after the destructor has dealt with the file.
 */
#include "Core.Runtime/Packaging/PartialFile.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Os/Files.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace {

struct Claims {
    std::mutex mutex;
    std::set<std::string> paths;
};

} // namespace

PartialFile::ClaimedName::ClaimedName(std::string wanted)
    : path(std::filesystem::path(wanted).lexically_normal()) {
    auto& claims = Immortal<Claims>();
    const std::scoped_lock lock(claims.mutex);
    // If "a.bmp" is taken, "a.bmp~" is tried next, then "a.bmp~~".
    while (!claims.paths.insert(path).second) {
        path += '~';
    }
}

PartialFile::ClaimedName::~ClaimedName() {
    auto& claims = Immortal<Claims>();
    const std::scoped_lock lock(claims.mutex);
    claims.paths.erase(path);
}

PartialFile::PartialFile(std::string target, std::string_view suffix)
    : target(std::move(target)), name(this->target + std::string(suffix)) {
    Files::CreateFolderOf(name.path);
    file.emplace(name.path, OpenFile::Create);
}

PartialFile::~PartialFile() {
    if (file) {
        Files::Remove(name.path);
    }
}

void PartialFile::Commit() {
    // The stream is reset only after the replacement, so if that throws, the destructor still
    // deletes the file.
    Files::Replace(name.path, target);
    file.reset();
}
