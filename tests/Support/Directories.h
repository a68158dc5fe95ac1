#pragma once

#include <string>

namespace Testing {

/// The checkout, for fixtures: `SourceDirectory() + "/tests/..."`.
std::string SourceDirectory();

/// Where the programs of this build are.
std::string BuildDirectory();

/// An empty directory of this process's own, removed when it ends. The platform's persistent data
/// directory lies inside.
const std::string& ScratchDirectory();

} // namespace Testing
