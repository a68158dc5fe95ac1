#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

inline namespace Engine {

/// An empty `Ref`, or a `Handle` without a live object, was used.
class NullReferenceError : public std::runtime_error {
public:
    NullReferenceError();
};

[[noreturn]] void ThrowNullReference();

/// Returns `index`, or throws `std::out_of_range` unless it is in [0, count).
std::size_t CheckIndex(std::int64_t index, std::size_t count);

/// Returns `size`, or throws `std::length_error` when it is negative or more than any collection
/// of a game holds. For sizes that come from outside.
std::size_t CheckSize(std::int64_t size);

} // namespace Engine
