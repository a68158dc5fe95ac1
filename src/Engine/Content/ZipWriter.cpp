/*
 * Collects entries in a libzip archive that is written out when Finish closes it. AddFile and
 * AddBytes wrap their content in a source, and Add hands that over and sets the compression. A
 * writer destroyed without a successful Finish discards the archive.
 */
#include "Engine/Content/ZipWriter.h"

#include "Engine/Content/ZipError.h"

#include <ctime>

inline namespace Engine {

ZipWriter::ZipWriter(const std::filesystem::path& file, int level)
    : file(file), level(level), archive(nullptr, zip_discard) {
    int code = ZIP_ER_OK;
    archive.reset(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        throw ZipError(file.string(), code);
    }
}

void ZipWriter::AddFile(const std::string& name, const std::filesystem::path& source) {
    const auto index = Add(name, zip_source_file(archive.get(), source.c_str(), 0, -1));
    zip_file_set_mtime(archive.get(), index, std::time(nullptr), 0);
}

void ZipWriter::AddBytes(const std::string& name, std::string bytes) {
    // Noon on 1 January 2000, as MS-DOS stored it.
    constexpr zip_uint16_t time = 12 << 11;
    // Years count from 1980 in bits 9 and up, so 20 is 2000; then come month and day.
    constexpr zip_uint16_t date = 20 << 9 | 1 << 5 | 1;
    // The source only points at these bytes until Finish, and a deque grows without moving its
    // strings.
    const std::string& kept = contents.emplace_back(std::move(bytes));
    const auto index = Add(name, zip_source_buffer(archive.get(), kept.data(), kept.size(), 0));
    zip_file_set_dostime(archive.get(), index, time, date, 0);
}

std::uint64_t ZipWriter::Add(const std::string& name, zip_source* source) {
    const zip_int64_t added =
        source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        // A failed add leaves the source with the caller.
        zip_source_free(source);
        throw ZipError(name, zip_get_error(archive.get()));
    }
    const auto index = static_cast<std::uint64_t>(added);
    zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, level);
    return index;
}

void ZipWriter::Finish() {
    // A failed close leaves the archive open and owned, so it is still discarded.
    if (zip_close(archive.get()) != 0) {
        throw ZipError(file.string(), zip_get_error(archive.get()));
    }
    // Closing has freed it.
    static_cast<void>(archive.release());
}

} // namespace Engine
