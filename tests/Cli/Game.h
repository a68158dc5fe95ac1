#pragma once

#include "Support/Directories.h"
#include "Support/TestProject.h"

#include <sys/types.h>

#include <optional>
#include <string_view>
#include <vector>

namespace Testing {

using Arguments = std::vector<std::string>;

/// One run of the real program. It is killed if it outlives this object.
class Program {
public:
    /// With a `fileSizeLimit` every write beyond that size fails, as on a full disk.
    explicit Program(const Arguments& arguments, std::optional<std::size_t> fileSizeLimit = {});
    Program(const Program&) = delete;
    ~Program();

    /// Reads on until `part` has been printed on either stream. False if the program ends first.
    bool WaitFor(std::string_view part);
    void Signal(int number) const;

    /// The exit code, or minus the signal that ended it.
    int Finish();

    /// What has been read so far.
    std::string out;
    std::string errors;

private:
    bool ReadMore();

    pid_t id;
    int pipes[2];
};

/// A project, its package and a data directory, all in the scratch directory.
struct Game {
    /// Writes the files into the project and packs it; returns the exit code.
    int Pack(const Project& files);

    /// `run`, headless on a small screen and with these directories, and then `more`.
    Arguments Run(const Arguments& more = {}) const;

    std::string project = ScratchDirectory() + "/my project";
    std::string package = ScratchDirectory() + "/package #1";
    std::string data = ScratchDirectory() + "/data";
    std::string packErrors;
};

} // namespace Testing
