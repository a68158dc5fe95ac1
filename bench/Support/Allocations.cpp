/*
 * Replaces the global operator new and delete with malloc and free plus a count per thread, which
 * AllocationCounter reads when made and again when destroyed, to report the difference per
 * iteration.
 */
#include "Support/Allocations.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

// The array and non-throwing forms are defined in terms of these.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Bench {

std::size_t CountAllocations() {
    return allocations;
}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - before);
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

} // namespace Bench
