#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

inline namespace Engine {

struct BuiltinFile {
    /// Relative to builtin/, such as "Shaders/Lit.shader".
    std::string_view path;
    std::string_view bytes;
};

/// The files of the builtin/ folder, which the build compiles into the program. Any thread.
class BuiltinFiles {
public:
    static std::optional<std::string_view> Find(std::string_view path);

    /// The files whose paths start with `prefix`, in the order of their paths.
    static std::vector<BuiltinFile> List(std::string_view prefix = {});

private:
    static std::span<const BuiltinFile> GetAll();
};

} // namespace Engine
