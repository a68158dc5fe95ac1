// Taking per-frame callbacks off a long list, as objects that end do.

#include "Core.Runtime/Frame/SchedulerService.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Mover : RefCounted {
    void Update() { benchmark::DoNotOptimize(this); }
};

/// The objects end in the order they began, and as many begin again: each step removes the
/// callback listed longest ago and adds it back at the end.
void RemoveOne(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Action> updates;
    for (std::size_t i = 0; i < count; ++i) {
        updates.emplace_back(MakeRef<Mover>().Get(), &Mover::Update);
        SchedulerService::AddUpdate(updates.back());
    }
    SchedulerService::OnUpdate();
    std::size_t oldest = 0;
    for (auto _ : state) {
        SchedulerService::RemoveUpdate(updates[oldest]);
        SchedulerService::AddUpdate(updates[oldest]);
        oldest = oldest + 1 == count ? 0 : oldest + 1;
    }
    SchedulerService::Clear();
}
BENCHMARK(RemoveOne)->Arg(1'000)->Arg(100'000);

const Bench::Ratio scaling("Removing a per-frame callback, 100,000 listed / 1,000",
                           "RemoveOne/100000", "RemoveOne/1000", Bench::AtMost(1.5));

} // namespace
