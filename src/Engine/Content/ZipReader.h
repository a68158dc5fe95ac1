#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

inline namespace Engine {

/// Reads a zip archive. Any thread, one at a time. Whatever is wrong with the archive throws
/// std::runtime_error with the reason.
class ZipReader {
public:
    struct Entry {
        /// UTF-8, exactly as stored: it may be absolute or hold "..". A folder's ends in "/".
        std::string name;
        /// Unpacked bytes. Reading fails rather than deliver another amount.
        std::uint64_t size = 0;
        std::uint64_t index = 0;
    };

    static ZipReader OpenFile(const std::filesystem::path& file);
    /// The bytes must outlive the reader.
    static ZipReader OpenBytes(std::string_view bytes);

    const std::vector<Entry>& GetEntries() const { return entries; }

    /// Hands the entry's content to `receive` in pieces. The checksum is tested at the end, so
    /// what was received counts only once this has returned.
    void Read(const Entry& entry, const std::function<void(std::string_view)>& receive);
    std::string ReadAll(const Entry& entry);

private:
    explicit ZipReader(zip* opened);

    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::vector<Entry> entries;
};

} // namespace Engine
