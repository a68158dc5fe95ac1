#pragma once

#include <map>
#include <string>

inline namespace Engine {

/// The bytes of a project's assets, by project path.
using ProjectFiles = std::map<std::string, std::string>;

} // namespace Engine
