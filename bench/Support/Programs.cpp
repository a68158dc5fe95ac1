/*
 * Runs two shell commands in order: one packs the project, the other runs the package and has its
 * output read through a pipe. The run needs what the packing wrote, so a failed packing throws
 * before it starts.
 */
#include "Support/Programs.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

namespace Bench {

std::vector<std::string> PackAndRun(const std::string& program, const std::string& folder,
                                    std::string_view options, std::string_view tag) {
    const std::string pack =
        fmt::format("{} pack {}/project {}/package >/dev/null 2>&1", program, folder, folder);
    if (std::system(pack.c_str()) != 0) {
        throw std::runtime_error("failed: " + pack);
    }
    const std::string command =
        fmt::format("exec {} run {}/package --headless {} --frame-time 0.02 --data {}/data "
                    "2>/dev/null",
                    program, folder, options, folder);
    std::FILE* const output = popen(command.c_str(), "r");
    std::vector<std::string> lines;
    // Reads to the end before pclose, so the program can finish writing. A kept line still has the
    // newline that fgets leaves on it.
    for (char text[4096]; std::fgets(text, sizeof text, output);) {
        if (std::string_view line(text); line.starts_with(tag)) {
            lines.emplace_back(line.substr(tag.size()));
        }
    }
    if (pclose(output) != 0) {
        throw std::runtime_error("failed: " + command);
    }
    return lines;
}

} // namespace Bench
