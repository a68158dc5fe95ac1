#pragma once

#include <map>
#include <string>

namespace Testing {

/// Contents by project path: {{"Assets/Hero.prefab", R"({"children": [{"name": "Hand"}]})"}}.
using Project = std::map<std::string, std::string>;

/// Packs the files into `BundleDirectory()`, in place of what was there. Throws as the packer does.
void PackProject(const Project& project);

/// The application's default asset-bundle root, with its trailing slash.
std::string BundleDirectory();

} // namespace Testing
