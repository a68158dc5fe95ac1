#pragma once

#include <map>
#include <string>
#include <string_view>

inline namespace Engine {

/// What a bundle's file holds (docs/content-formats.md). Any thread; failures throw the reason.
struct BundleFile {
    /// Unpacks and checks every entry.
    static BundleFile Parse(std::string_view bytes);

    /// Creates missing folders. The same content always gives the same bytes.
    void Write(const std::string& path) const;

    std::string name;
    /// By project path.
    std::map<std::string, std::string> files;
};

} // namespace Engine
