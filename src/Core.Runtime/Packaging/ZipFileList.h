#pragma once

#include "Engine/Base/Ref.h"

#include <cstdint>
#include <vector>

/// The descriptor "zip.json": which archives make up a package.
class ZipFileList : public RefCounted {
public:
    static constexpr const char* fileName = "zip.json";

    /// A missing key keeps its default. Throws when the text is not such a record, or lists no
    /// archive.
    static Ref<ZipFileList> FromJson(std::string_view text);
    std::string ToJson() const;

    /// In packing order.
    std::vector<std::string> zipFiles;
    /// The bytes of all packed files, and of all archives.
    std::int64_t allSize = 0;
    std::int64_t allCompressSize = 0;
    /// Identifies the packing. With a single archive it is that archive's digest.
    std::string md5;
    /// The expansion archive and where to download it; both empty without one.
    std::string obbName;
    std::string obbUrl;
};
