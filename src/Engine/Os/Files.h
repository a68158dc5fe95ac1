#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// Whole files, and names that come from outside. Failures throw std::system_error with the path.
/// Any thread.
namespace Files {

/// Whether there is a regular file at `path`. Never throws.
bool Exists(const std::string& path);

/// Only regular files can be read: a device or a pipe might never end.
std::string Read(const std::string& path);

/// Nothing when there is no such file; other failures throw.
std::optional<std::string> ReadIfExists(const std::string& path);

/// The file's digest, in lower-case hexadecimal. The file is never in memory as a whole.
std::string Md5Hex(const std::string& path);

/// Creates the missing folders on the way to the file `path`.
void CreateFolderOf(const std::string& path);

/// For tidying up: a file that is not there, or cannot be removed, is no error.
void Remove(const std::string& path) noexcept;

/// Creates missing folders. Whatever happens, a power cut included, the file is either as it was
/// or whole.
void Write(const std::string& path, std::string_view bytes);

/// `Write` for a path that a caller chose, whose folder must be there: a missing one is the
/// caller's mistake, reported as such, and not made.
void WriteIntoExistingFolder(const std::string& path, std::string_view bytes);

/// Flushes the finished file `from` to the disk and renames it to `to`, replacing what was there.
void Replace(const std::string& from, const std::string& to);

/// Whether `name` names something below any folder that it is joined to: it is not absolute, does
/// not name the folder itself, and holds no ".." part and no NUL. Backslashes count as separators.
bool StaysInside(std::string_view name);

/// `root`/`name`; throws std::invalid_argument unless the name stays inside.
std::string JoinInside(std::string_view root, std::string_view name);

} // namespace Files
} // namespace Engine
