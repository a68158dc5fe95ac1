#pragma once

#include <string>
#include <string_view>

inline namespace Engine {

/// A file that is open for as long as the object lives. Nothing is buffered, so a full disk is
/// noticed by the write that meets it. Failures throw std::system_error with the path.
class OpenFile {
public:
    enum Mode {
        Read,
        /// Empties an existing file, and refuses a symbolic link.
        Create,
    };

    OpenFile(const std::string& path, Mode mode);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// Only regular files can be read: a device or a pipe might never end.
    std::string ReadAll() const;
    void WriteAll(std::string_view bytes) const;

    /// Waits until the file is on the disk.
    void Flush() const;
    /// Waits until everything on this file's file system is: one call in place of thousands.
    void FlushFileSystem() const;

    /// The system would stop reading at a NUL and use another file than the one named.
    static bool IsCutShort(std::string_view path) { return path.find('\0') != path.npos; }
    /// The path for a system call; throws if it would be cut short.
    static const char* Checked(const std::string& path);
    /// Throws for the system call that has just failed.
    [[noreturn]] static void Fail(const char* action, const std::string& path);

private:
    std::string path;
    int descriptor;
};

} // namespace Engine
