/*
 * Opens a zip archive through libzip from a path or from memory, and lists its entries once at
 * construction. Read then unpacks one entry by its index and checks the amount against the listed
 * size, and ReadAll gathers the pieces into a string. Failures leave as ZipError.
 */
#include "Engine/Content/ZipReader.h"

#include "Engine/Content/ZipError.h"

#include <array>

inline namespace Engine {

ZipReader ZipReader::OpenFile(const std::filesystem::path& file) {
    int code = ZIP_ER_OK;
    zip* opened = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!opened) {
        throw ZipError(file.string(), code);
    }
    return ZipReader(opened);
}

ZipReader ZipReader::OpenBytes(std::string_view bytes) {
    // The library would take no bytes at all for a new archive.
    if (bytes.empty()) {
        throw ZipError("archive", ZIP_ER_NOZIP);
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip* opened = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!opened) {
        // A successful open takes the source over, so it is freed here only after a failure, where
        // it may also be null.
        zip_source_free(source);
        throw ZipError("archive", zip_error_code_zip(&error));
    }
    return ZipReader(opened);
}

// The archive is owned before the loop starts, so a throw below still discards it.
ZipReader::ZipReader(zip* opened) : archive(opened, zip_discard) {
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(opened, 0));
    for (std::uint64_t index = 0; index < count; ++index) {
        zip_stat_t facts;
        if (zip_stat_index(opened, index, ZIP_FL_ENC_RAW, &facts) != 0) {
            throw ZipError("archive", zip_get_error(opened));
        }
        entries.push_back({facts.name ? facts.name : "", facts.size, index});
    }
}

void ZipReader::Read(const Entry& entry, const std::function<void(std::string_view)>& receive) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(archive.get(), entry.index, 0), zip_fclose);
    if (!file) {
        throw ZipError(entry.name, zip_get_error(archive.get()));
    }
    std::array<char, 64 * 1024> buffer;
    std::uint64_t remaining = entry.size;
    while (const zip_int64_t result = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (result < 0) {
            throw ZipError(entry.name, zip_file_get_error(file.get()));
        }
        const auto count = static_cast<std::size_t>(result);
        // Tested before the hand-over, so the receiver never gets more than the listed size: for
        // 100000 bytes, pieces of 65536 and 34464 would leave 0, and one more byte would throw.
        if (count > remaining) {
            throw ZipError(entry.name, ZIP_ER_INCONS);
        }
        remaining -= count;
        receive({buffer.data(), count});
    }
    if (remaining != 0) {
        throw ZipError(entry.name, ZIP_ER_EOF);
    }
}

std::string ZipReader::ReadAll(const Entry& entry) {
    std::string content;
    Read(entry, [&](std::string_view piece) { content += piece; });
    return content;
}

} // namespace Engine
