/*
 * Searches the built-in files by going through the table from GetAll, by exact path for one file
 * or by prefix for several.
 */
#include "Engine/Os/BuiltinFiles.h"

inline namespace Engine {

std::optional<std::string_view> BuiltinFiles::Find(std::string_view path) {
    for (const BuiltinFile& file : GetAll()) {
        if (file.path == path) {
            return file.bytes;
        }
    }
    return std::nullopt;
}

std::vector<BuiltinFile> BuiltinFiles::List(std::string_view prefix) {
    std::vector<BuiltinFile> files;
    for (const BuiltinFile& file : GetAll()) {
        if (file.path.starts_with(prefix)) {
            // Copies two views and none of the contents.
            files.push_back(file);
        }
    }
    return files;
}

} // namespace Engine
