// Taking per-frame callbacks off a long list, as objects that end do.

#include "Core.Runtime/Frame/SchedulerService.h"
#include "Support/Targets.h"
#include "Support/Turns.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Mover : RefCounted {
    void Update() { benchmark::DoNotOptimize(this); }
};

/// One list of the scheduler, filled with the callbacks of `count` objects.
class Listed {
public:
    using Change = void (*)(const Action&);

    Listed(std::size_t count, Change add, Change remove) : add(add), remove(remove) {
        for (std::size_t i = 0; i < count; ++i) {
            updates.emplace_back(MakeRef<Mover>().Get(), &Mover::Update);
            add(updates.back());
        }
    }

    /// The objects end in the order they began, and as many begin again: each step removes the
    /// callback listed longest ago and adds it back at the end.
    void Churn(int steps) {
        for (int step = 0; step < steps; ++step) {
            remove(updates[oldest]);
            add(updates[oldest]);
            oldest = oldest + 1 == updates.size() ? 0 : oldest + 1;
        }
    }

private:
    const Change add;
    const Change remove;
    std::vector<Action> updates;
    std::size_t oldest = 0;
};

/// Two of the scheduler's lists, one short and one long.
void RemoveOne(benchmark::State& state) {
    Listed few(1'000, &SchedulerService::AddUpdate, &SchedulerService::RemoveUpdate);
    Listed many(100'000, &SchedulerService::AddLateUpdate, &SchedulerService::RemoveLateUpdate);
    Bench::TakeTurns(
        state, 5'000, "many", [&](int steps) { many.Churn(steps); }, "few",
        [&](int steps) { few.Churn(steps); });
    SchedulerService::Clear();
}
BENCHMARK(RemoveOne);

const Bench::Counter scaling("Removing a per-frame callback, 100,000 listed / 1,000", "RemoveOne",
                             "ratio", Bench::AtMost(1.5));

} // namespace
