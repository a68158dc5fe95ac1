/*
 * Packs a folder into one or more archives and describes the result in a ZipFileList. The
 * constructor lists the files and divides them into parts without writing; Write then creates one
 * archive for each part and adds up both sizes. The identity comes last, because it may be the
 * digest of an archive that must already be on disk.
 */
#include "Core.Runtime/Packaging/ZipPacker.h"

#include "Engine/Base/Hashes.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ZipWriter.h"
#include "Engine/Os/Files.h"

#include <algorithm>
#include <chrono>

namespace fs = std::filesystem;

namespace {

constexpr int zipLevel = 3;

std::string Identify(const ZipFileList& list, const std::string& targetFolder) {
    if (list.zipFiles.size() == 1) {
        return Files::Md5Hex(targetFolder + list.zipFiles.front());
    }
    // Finer than seconds: two packings with one identity would leave the older one installed.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Hashes::Md5Hex(std::to_string(now.count()));
}

} // namespace

ZipPacker::ZipPacker(const std::string& source, std::string name, std::int64_t blockCellSize)
    : name(std::move(name)) {
    std::int64_t alreadyUseSize = 0;
    for (File& file : ListFiles(source)) {
        // The size is tested before a file is added, so a part may exceed the limit but no file is
        // split. With a limit of 100 and files of 60, 50 and 30, the first part holds 110 and the
        // second 30.
        if (parts.empty() || alreadyUseSize >= blockCellSize) {
            parts.emplace_back();
            alreadyUseSize = 0;
        }
        alreadyUseSize += file.size;
        parts.back().push_back(std::move(file));
    }
    // Without numbers all parts would share one file name. The parameter `name` has been moved
    // from, so the member is read through `this`.
    if (parts.size() > 1 && this->name != numberedName) {
        throw std::length_error(
            fmt::format("{} needs {} parts, but only those of \"{}\" are numbered", source,
                        parts.size(), numberedName));
    }
}

std::vector<ZipPacker::File> ZipPacker::ListFiles(const std::string& source) {
    std::vector<File> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string path = Strings::Replace(entry.path().string(), "\\", "/");
        // `source` must be spelled with forward slashes, as the path is by now, or its files are
        // skipped.
        if (!path.starts_with(source)) {
            Log::Warning("Invalid Path:{}", path);
            continue;
        }
        // Works with or without a slash at the end of `source`: under "res", "res/ui/a.lua"
        // becomes "ui/a.lua".
        files.push_back({entry.path(), path.substr(path.find_first_not_of('/', source.size())),
                         static_cast<std::int64_t>(entry.file_size())});
    }
    // Directory iteration has no fixed order; sorting gives the same division for the same files.
    std::ranges::sort(files, {}, &File::entryName);
    return files;
}

std::string ZipPacker::GetPartName(std::size_t index) const {
    // Counting starts at 1: index 0 gives "SLG_1.obb".
    return name + (name == numberedName ? std::to_string(index + 1) : "") + extension;
}

Ref<ZipFileList> ZipPacker::Write(const std::string& targetFolder) const {
    const auto list = MakeRef<ZipFileList>();
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const std::string path = targetFolder + list->zipFiles.emplace_back(GetPartName(index));
        ZipWriter writer(path, zipLevel);
        for (const File& file : parts[index]) {
            writer.AddFile(file.entryName, file.path);
            list->allSize += file.size;
        }
        writer.Finish();
        list->allCompressSize += static_cast<std::int64_t>(fs::file_size(path));
    }
    list->md5 = Identify(*list, targetFolder);
    return list;
}

void ZipPacker::RemoveParts(const std::string& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            fs::remove(entry);
        }
    }
}
