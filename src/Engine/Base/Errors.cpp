/*
 * Turns null references, bad indexes and bad sizes into exceptions, and hands valid numbers back
 * as std::size_t.
 */
#include "Engine/Base/Errors.h"

#include <fmt/core.h>

inline namespace Engine {

NullReferenceError::NullReferenceError()
    : std::runtime_error("null reference: the object is missing or has been destroyed") {}

void ThrowNullReference() {
    throw NullReferenceError();
}

std::size_t CheckIndex(std::int64_t index, std::size_t count) {
    // A negative index becomes a huge unsigned number, so one comparison catches both ends; with a
    // count of 0 every index throws.
    if (static_cast<std::size_t>(index) >= count) {
        throw std::out_of_range(fmt::format("index {} is out of range (count {})", index, count));
    }
    return static_cast<std::size_t>(index);
}

std::size_t CheckSize(std::int64_t size) {
    // 67108864, itself still accepted.
    constexpr std::int64_t largest = 1 << 26;
    if (size < 0 || size > largest) {
        throw std::length_error(fmt::format("size {} is out of range (0 to {})", size, largest));
    }
    return static_cast<std::size_t>(size);
}

} // namespace Engine
