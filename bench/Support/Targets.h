#pragma once

#include <string>

/// Benchmark programs share one main(). It runs their benchmarks, interleaved and repeated, then
/// prints each target below against the median results and exits with 1 if one was missed.
///
///     const Bench::Ratio scaling("crowded / sparse", "Timers/100000", "Timers/1000",
///     Bench::AtMost(2)); const Bench::Counter garbage("allocations", "Timers/1000", "allocations",
///     Bench::AtMost(0));
namespace Bench {

struct Limit {
    double value;
    bool isCeiling;
};

constexpr Limit AtMost(double value) {
    return {value, true};
}
constexpr Limit AtLeast(double value) {
    return {value, false};
}

/// A target for the time of one benchmark divided by that of another: wall time per iteration, or
/// the time per item of a benchmark that calls SetItemsProcessed.
struct Ratio {
    Ratio(std::string label, std::string benchmark, std::string baseline, Limit limit);
};

/// A target for one of a benchmark's counters.
struct Counter {
    Counter(std::string label, std::string benchmark, std::string counter, Limit limit);
};

} // namespace Bench
