/*
 * Converts a bundle between a zip archive and a map of files in memory. The bundle's name travels
 * in a JSON header entry beside the files: Parse takes it out of the map and Write puts it back.
 * Both count unpacked sizes against the same limit, header included.
 */
#include "Engine/Content/BundleFile.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ZipReader.h"
#include "Engine/Content/ZipWriter.h"

#include <nlohmann/json.hpp>

inline namespace Engine {

namespace {

const std::string headerName = "bundle.json";

/// A bundle is held in memory, unpacked.
class SizeLimit {
public:
    void Count(std::uint64_t size) {
        // Comparing with what remains, instead of adding up a total, cannot overflow however large
        // the size is.
        if (size > remaining) {
            throw std::length_error("a bundle cannot hold more than 1 GiB");
        }
        remaining -= size;
    }

private:
    std::uint64_t remaining = 1 << 30;
};

} // namespace

BundleFile BundleFile::Parse(std::string_view bytes) {
    BundleFile bundle;
    SizeLimit limit;
    ZipReader archive = ZipReader::OpenBytes(bytes);
    for (const ZipReader::Entry& entry : archive.GetEntries()) {
        // Counted before unpacking, so an entry over the limit takes no memory.
        limit.Count(entry.size);
        bundle.files[entry.name] = archive.ReadAll(entry);
    }
    // Removes the header from the map, leaving just the project's files.
    const auto header = bundle.files.extract(headerName);
    if (!header) {
        throw std::runtime_error("the archive has no " + headerName);
    }
    bundle.name = NamingFile(headerName, [&] {
        return RequireMember(ContentDocument(header.mapped()).GetRoot(), "name").AsText();
    });
    return bundle;
}

void BundleFile::Write(const std::string& path) const {
    constexpr int level = 6;
    // A bare file name has an empty parent path; making it absolute first gives the current
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    ZipWriter archive(path, level);
    SizeLimit limit;
    const auto add = [&](const std::string& entryName, const std::string& bytes) {
        limit.Count(bytes.size());
        archive.AddBytes(entryName, bytes);
    };
    // The header comes first and the map is sorted, which fixes the order of the entries.
    add(headerName,
        nlohmann::ordered_json{{"version", ContentDocument::version}, {"name", name}}.dump());
    for (const auto& [file, bytes] : files) {
        add(file, bytes);
    }
    archive.Finish();
}

} // namespace Engine
