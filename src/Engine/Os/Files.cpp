#include "Engine/Os/Files.h"

#include "Engine/Base/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

inline namespace Engine {
namespace Files {
namespace {

[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(),
                            std::string("Cannot ") + action + " " + path);
}

/// The system would stop reading at a NUL and use another file than the one named.
bool IsCutShort(std::string_view path) {
    return path.find('\0') != path.npos;
}

const char* Checked(const std::string& path) {
    if (IsCutShort(path)) {
        Fail("use the path", path, EINVAL);
    }
    return path.c_str();
}

class OpenFile {
public:
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    OpenFile(const std::string& path, int flags)
        : path(path), descriptor(open(Checked(path), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {
        if (descriptor < 0) {
            Fail("open", path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            Fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        }
        // The size is only a hint: the file may be growing, and the kernel's own files report 0.
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        char block[64 * 1024];
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, block, sizeof block))) {
            if (count < 0) {
                Fail("read", path);
            }
            bytes.append(block, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
            if (count < 0) {
                Fail("write", path);
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Flush() const {
        if (fsync(descriptor) != 0) {
            Fail("write", path);
        }
    }

private:
    std::string path;
    int descriptor;
};

/// In the same folder, because a rename cannot cross file systems.
std::string TemporaryNameIn(const std::filesystem::path& folder) {
    static std::atomic<unsigned> count;
    return folder / (".writing-" + std::to_string(getpid()) + "-" + std::to_string(++count));
}

} // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return !IsCutShort(path) && std::filesystem::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> ReadIfExists(const std::string& path) {
    if (access(Checked(path), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    return Read(path);
}

void Write(const std::string& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::absolute(Checked(path)).parent_path();
    std::filesystem::create_directories(folder);
    const std::string temporary = TemporaryNameIn(folder);
    try {
        OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).WriteAll(bytes);
        Replace(temporary, path);
    } catch (const std::exception&) {
        unlink(temporary.c_str());
        throw;
    }
}

void Replace(const std::string& from, const std::string& to) {
    OpenFile(from, O_RDONLY).Flush();
    if (rename(from.c_str(), Checked(to)) != 0) {
        Fail("write", to);
    }
}

bool StaysInside(std::string_view name) {
    const std::string path = Strings::Replace(name, "\\", "/");
    const std::vector<std::string> parts = Strings::Split(path, '/');
    const auto goesDown = [](const std::string& part) { return !part.empty() && part != "."; };
    return !path.starts_with('/') && !IsCutShort(path) && std::ranges::count(parts, "..") == 0 &&
           std::ranges::any_of(parts, goesDown);
}

std::string JoinInside(std::string_view root, std::string_view name) {
    if (!StaysInside(name)) {
        throw std::invalid_argument("The name \"" + std::string(name) + "\" leaves its folder");
    }
    return std::filesystem::path(root) / name;
}

} // namespace Files
} // namespace Engine
