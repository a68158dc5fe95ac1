/*
 * Wraps a POSIX descriptor that the constructor opens, the methods use directly and the destructor
 * closes. Failures in the constructor and the methods go through Fail, which reads errno, so
 * nothing that may change errno can come between the failed call and Fail.
 */
#include "Engine/Os/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

inline namespace Engine {

OpenFile::OpenFile(const std::string& path, Mode mode) : path(path) {
    const int flags = mode == Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    descriptor = open(Checked(path), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) {
        Fail("open", path);
    }
}

OpenFile::~OpenFile() {
    close(descriptor);
}

std::string OpenFile::ReadAll() const {
    struct stat status {};
    // A directory can be opened for reading, so the kind of file is checked here.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        Fail("read", path);
    }
    // The size is only a hint: the file may be growing, and the kernel's own files report 0.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[64 * 1024];
    // Only 0, the end of the file, stops the loop; -1 enters the body and throws. Calls
    // interrupted by a signal are repeated.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, block, sizeof block))) {
        if (count < 0) {
            Fail("read", path);
        }
        bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

void OpenFile::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0) {
            Fail("write", path);
        }
        // The system may take less than it was offered: after 4096 of 10000 bytes, the next round
        // offers 5904.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void OpenFile::Flush() const {
    if (fsync(descriptor) != 0) {
        Fail("write", path);
    }
}

void OpenFile::FlushFileSystem() const {
    if (syncfs(descriptor) != 0) {
        Fail("write", path);
    }
}

const char* OpenFile::Checked(const std::string& path) {
    if (IsCutShort(path)) {
        errno = EINVAL;
        Fail("use the path", path);
    }
    return path.c_str();
}

void OpenFile::Fail(const char* action, const std::string& path) {
    // Saved first, because building the message allocates memory and may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            std::string("Cannot ") + action + " " + path);
}

} // namespace Engine
