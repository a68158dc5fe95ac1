#include "Core.Runtime/Frame/TimeWheel.h"
#include "Engine/Math/Random.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// The whole life of many timers: all are added with random delays of up to ten seconds, every
/// third is cancelled, and the wheel turns until the rest have fired.
void Live(TimeWheel& wheel, Random& random, const Action& handler, int count) {
    constexpr int longestDelayMs = 10'000;
    int lastId = 0;
    for (int i = 0; i < count; ++i) {
        lastId = wheel.Add(random.Range(0, longestDelayMs), handler);
    }
    for (int i = 0; i < count; i += 3) {
        wheel.Remove(lastId - i);
    }
    for (int ms = 0; ms <= longestDelayMs; ms += 100) {
        wheel.Tick(0.1f);
    }
}

void Timers(benchmark::State& state) {
    const auto pending = static_cast<int>(state.range(0));
    TimeWheel wheel;
    Random random(1);
    const Action handler = [] {};

    // Warm, and with its memory as shuffled as a long session leaves it.
    for (int lived = 0; lived < 500'000; lived += pending) {
        Live(wheel, random, handler, pending);
    }
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            Live(wheel, random, handler, pending);
        }
    }
    state.SetItemsProcessed(state.iterations() * pending);
}
BENCHMARK(Timers)->Arg(1'000)->Arg(100'000);

const Bench::Ratio scaling("Cost per timer, 100,000 pending / 1,000", "Timers/100000",
                           "Timers/1000", Bench::AtMost(2));
const Bench::Counter garbage("Allocations of a warm wheel", "Timers/100000", "allocations",
                             Bench::AtMost(0));

} // namespace
