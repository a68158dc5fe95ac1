#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Bench {

/// Packs `folder`/project into `folder`/package with the program at `program`, runs the package
/// headless at a fixed frame time with its data in `folder`/data, and gives the lines that it
/// prints which start with `tag`, without the tag. Throws when the packing or the run fails.
std::vector<std::string> PackAndRun(const std::string& program, const std::string& folder,
                                    std::string_view options, std::string_view tag);

} // namespace Bench
