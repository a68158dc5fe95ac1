/*
 * Tells tests where the sources and programs are, and makes the scratch directory on the first
 * request for it.
 */
#include "Support/Directories.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {

namespace {

struct Scratch {
    Scratch() {
        // Overwrites the X's in `path` itself, which then holds the real name.
        if (!mkdtemp(path.data())) {
            throw std::runtime_error("cannot create " + path);
        }
    }
    ~Scratch() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "brackenfell-test-XXXXXX";
};

} // namespace

std::string SourceDirectory() {
    return SOURCE_DIRECTORY;
}

std::string BuildDirectory() {
    return BUILD_DIRECTORY;
}

const std::string& ScratchDirectory() {
    static const Scratch scratch;
    return scratch.path;
}

} // namespace Testing
