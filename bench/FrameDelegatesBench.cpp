// Taking per-frame callbacks off a long list, as objects that end do.

#include "Core.Runtime/Frame/SchedulerService.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

struct Mover : RefCounted {
    void Update() { benchmark::DoNotOptimize(this); }
};

/// One list of the scheduler, filled with the callbacks of `count` objects.
class Listed {
public:
    using Add = void (*)(const Action&);
    using Remove = void (*)(const Action&);

    Listed(std::size_t count, Add add, Remove remove) : add(add), remove(remove) {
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
    const Add add;
    const Remove remove;
    std::vector<Action> updates;
    std::size_t oldest = 0;
};

/// The short list and the long one take turns within a repetition, so that both meet the shared
/// machine in the same mood.
void RemoveOne(benchmark::State& state) {
    Listed few(1'000, &SchedulerService::AddUpdate, &SchedulerService::RemoveUpdate);
    Listed many(100'000, &SchedulerService::AddLateUpdate, &SchedulerService::RemoveLateUpdate);
    constexpr int turn = 5'000;
    using Clock = std::chrono::steady_clock;
    Clock::duration fewTime{};
    Clock::duration manyTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        few.Churn(turn);
        const auto middle = Clock::now();
        many.Churn(turn);
        fewTime += middle - start;
        manyTime += Clock::now() - middle;
    }
    const auto steps = static_cast<double>(state.iterations()) * turn;
    state.counters["few_ns"] = std::chrono::duration<double, std::nano>(fewTime).count() / steps;
    state.counters["many_ns"] = std::chrono::duration<double, std::nano>(manyTime).count() / steps;
    state.counters["ratio"] = std::chrono::duration<double>(manyTime) / fewTime;
    SchedulerService::Clear();
}
BENCHMARK(RemoveOne);

const Bench::Counter scaling("Removing a per-frame callback, 100,000 listed / 1,000", "RemoveOne",
                             "ratio", Bench::AtMost(1.5));

} // namespace
