#pragma once

#include "Core.Runtime/Packaging/ZipFileList.h"

/// One packing of a folder into archive parts: the build side of Zip.
class ZipPacker {
public:
    /// The only name whose parts are numbered; any other gives a single archive.
    static constexpr const char* numberedName = "SLG_";
    static constexpr const char* extension = ".obb";

    /// Divides the files under `source` into parts, each closed by the file that brings it to
    /// `blockCellSize` bytes. Writes nothing. Throws if a single archive would not hold them.
    ZipPacker(const std::string& source, std::string name, std::int64_t blockCellSize);

    /// Writes the parts to `targetFolder`, which ends in a slash, and describes them.
    Ref<ZipFileList> Write(const std::string& targetFolder) const;

    /// Deletes every part that lies directly in `folder`, whichever packing it belongs to.
    static void RemoveParts(const std::string& folder);

private:
    struct File {
        std::string path;
        std::string entryName;
        std::int64_t size;
    };

    static std::vector<File> ListFiles(const std::string& source);
    std::string GetPartName(std::size_t index) const;

    std::string name;
    std::vector<std::vector<File>> parts;
};
