#pragma once

#include <cstddef>

namespace benchmark {
class State;
}

namespace Bench {

/// How often this thread has called operator new.
std::size_t CountAllocations();

/// Made just before a benchmark's loop, it reports this thread's allocations per iteration as the
/// counter "allocations" when it goes out of scope.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state(state) {}
    ~AllocationCounter();

private:
    benchmark::State& state;
    std::size_t before = CountAllocations();
};

} // namespace Bench
