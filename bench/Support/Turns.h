#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace Bench {

/// Times two ways of doing a thing in turns of `steps` calls each, within every repetition. The
/// machine that benchmarks run on is shared, and a repetition runs at one of two speeds, as fast as
/// the others or near half as fast, whatever it times; two benchmarks, each with the median of a
/// few repetitions, can so differ by that factor. In turns, both meet the machine in the same mood.
///
/// Sets the counters `<name>_ns` per call of each, and "ratio", the first's time over the second's.
template <class First, class Second>
void TakeTurns(benchmark::State& state, int steps, const std::string& firstName, First first,
               const std::string& secondName, Second second) {
    using Clock = std::chrono::steady_clock;
    Clock::duration firstTime{};
    Clock::duration secondTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        first(steps);
        const auto middle = Clock::now();
        second(steps);
        firstTime += middle - start;
        secondTime += Clock::now() - middle;
    }
    const auto calls = static_cast<double>(state.iterations()) * steps;
    const auto nanoseconds = [calls](Clock::duration time) {
        return std::chrono::duration<double, std::nano>(time).count() / calls;
    };
    state.counters[firstName + "_ns"] = nanoseconds(firstTime);
    state.counters[secondName + "_ns"] = nanoseconds(secondTime);
    state.counters["ratio"] = std::chrono::duration<double>(firstTime) / secondTime;
}

} // namespace Bench
