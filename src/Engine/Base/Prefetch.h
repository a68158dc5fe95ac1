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

/// What a walk over more items than the caches hold asks for before its step at `at` of `count`:
/// the first line of the item `Nearest << Stages` places on, then, from stage `Stages - 1` down to
/// 0, `fetch(item, stage)` on the item `Nearest << stage` places on, each stage at half the
/// distance of the one before. So each item is asked for at every stage in turn, and a stage may
/// read what the ones before it asked for. `itemAt(index)` gives an item's address, or null for
/// none.
template <int Stages, std::size_t Nearest, class ItemAt, class Fetch>
void PrefetchAhead(std::size_t at, std::size_t count, ItemAt itemAt, Fetch fetch) {
    if (const std::size_t farthest = at + (Nearest << Stages); farthest < count) {
        __builtin_prefetch(itemAt(farthest));
    }
    for (int stage = Stages - 1; stage >= 0; --stage) {
        if (const std::size_t next = at + (Nearest << stage); next < count) {
            if (const auto* const item = itemAt(next)) {
                fetch(*item, stage);
            }
        }
    }
}

} // namespace Engine
