#pragma once

#include <array>
#include <cstdint>
#include <string>

inline namespace Engine {

/// A random 128-bit id (version 4, variant 1), unique without a registry. Any thread.
class Guid {
public:
    /// Fresh on each call, from a generator of the calling thread's own.
    static Guid New();

    /// 36 characters, lower-case hexadecimal digits grouped 8-4-4-4-12 by hyphens.
    std::string ToString() const;

    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

} // namespace Engine
