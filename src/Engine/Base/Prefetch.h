#pragma once

#include <cstddef>

inline namespace Engine {

/// Asks the processor for every cache line of the `size` bytes at `start`, for a walk over more
/// objects than its caches hold. Reads nothing there. With a size known as the caller is compiled,
/// the loop unrolls.
inline void PrefetchLines(const void* start, std::size_t size) {
    const auto* const bytes = static_cast<const char*>(start);
#pragma GCC unroll 8
    for (std::size_t offset = 0; offset < size; offset += 64) {
        __builtin_prefetch(bytes + offset);
    }
    __builtin_prefetch(bytes + size - 1);
}

/// The same for the whole of `*object`, alive or not.
template <class T>
void PrefetchWhole(const T* object) {
    PrefetchLines(object, sizeof(T));
}

} // namespace Engine
