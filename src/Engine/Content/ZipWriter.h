#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

struct zip;
struct zip_source;

inline namespace Engine {

/// Writes a zip archive with UTF-8 names. Nothing reaches the disk before Finish, which replaces
/// an older file in one step. Failures throw std::runtime_error with the reason.
class ZipWriter {
public:
    /// `level` is the deflate level, 1 to 9.
    ZipWriter(const std::filesystem::path& file, int level);

    /// The entry is stamped with the current time. `source` is streamed during Finish.
    void AddFile(const std::string& name, const std::filesystem::path& source);
    /// The entry carries a fixed time, so that the same content gives the same archive.
    void AddBytes(const std::string& name, std::string bytes);

    /// Call once. An archive without entries leaves no file.
    void Finish();

private:
    std::uint64_t Add(const std::string& name, zip_source* source);

    std::filesystem::path file;
    int level;
    std::deque<std::string> contents;
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

} // namespace Engine
