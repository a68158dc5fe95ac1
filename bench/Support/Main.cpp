/*
 * Registers targets, runs the benchmarks and judges the figures. Ratio and Counter objects at
 * namespace scope append to the list behind Targets() as the program starts; main then lets
 * Results store figures by benchmark name, and Report passes them to each target's measure
 * function. The exit code is 1 when a benchmark failed or a target was missed, and 2 when an
 * argument was not recognized.
 */
#include "Support/Targets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Bench {
namespace {

using Figure = std::optional<double>;

/// Prints one line per benchmark and keeps its figures.
class Results : public benchmark::ConsoleReporter {
public:
    Results() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed = true;
                ConsoleReporter::ReportRuns({run});
            } else if (run.aggregate_name == "median" || run.repetitions <= 1) {
                // With five repetitions the single runs have repetitions == 5 and are passed over,
                // so only the median is kept; with one repetition the run itself counts.
                Keep(run);
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    /// Nothing for a benchmark that did not run.
    Figure Find(const std::string& benchmark, const std::string& figure) const {
        const auto found = figures.find({benchmark, figure});
        return found == figures.end() ? Figure() : found->second;
    }

    bool failed = false;

private:
    void Keep(const Run& run) {
        const std::string& arguments = run.run_name.args;
        // Gives names such as "BuildBorder/100000/0", the spelling that targets must use to find
        // their figures.
        const std::string name =
            run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
        for (const auto& [counter, value] : run.counters) {
            figures[{name, counter}] = value;
        }
        // Must follow the loop that stores the rate. 2,000,000 items per second become 5e-7
        // seconds per item; without a rate, a time of 250 ns is divided by 1e9 to give 2.5e-7
        // seconds per iteration.
        const Figure rate = Find(name, "items_per_second");
        figures[{name, "seconds"}] =
            rate ? 1 / *rate : run.GetAdjustedRealTime() / GetTimeUnitMultiplier(run.time_unit);
    }

    std::map<std::pair<std::string, std::string>, double> figures;
};

struct Target {
    std::string label;
    Limit limit;
    std::function<Figure(const Results&)> measure;
};

std::vector<Target>& Targets() {
    // Built on the first call, so targets in other source files can register in whatever order
    // their initializers run.
    static std::vector<Target> targets;
    return targets;
}

/// Returns false when the target was missed.
bool Report(const Target& target, const Results& results) {
    const Figure figure = target.measure(results);
    if (!figure) {
        // A benchmark left out by a filter does not fail the program; one that stopped with an
        // error does, through Results::failed.
        fmt::print("{:<64} not measured\n", target.label);
        return true;
    }
    const auto [limit, isCeiling] = target.limit;
    const bool met = isCeiling ? *figure <= limit : *figure >= limit;
    fmt::print("{:<64} {:>9.4g}  (at {} {})  {}\n", target.label, *figure,
               isCeiling ? "most" : "least", limit, met ? "ok" : "MISSED");
    return met;
}

} // namespace

Ratio::Ratio(std::string label, std::string benchmark, std::string baseline, Limit limit) {
    // The lambda copies both names, because it runs in Report, after the constructor's parameters
    // are gone.
    Targets().push_back({std::move(label), limit, [=](const Results& results) {
                             const Figure time = results.Find(benchmark, "seconds");
                             const Figure baselineTime = results.Find(baseline, "seconds");
                             return time && baselineTime ? *time / *baselineTime : Figure();
                         }});
}

Counter::Counter(std::string label, std::string benchmark, std::string counter, Limit limit) {
    Targets().push_back({std::move(label), limit,
                         [=](const Results& results) { return results.Find(benchmark, counter); }});
}

} // namespace Bench

int main(int argc, char** argv) {
    // Interleaving spreads the machine's moods evenly over both sides of a ratio. The command line
    // comes after these defaults and overrides them.
    std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults) {
        arguments.push_back(option.data());
    }
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }

    Bench::Results results;
    benchmark::RunSpecifiedBenchmarks(&results);
    fmt::print("\n");
    bool passed = !results.failed;
    for (const Bench::Target& target : Bench::Targets()) {
        // &= does not short-circuit, so targets after a miss are still measured and printed.
        passed &= Report(target, results);
    }
    return passed ? 0 : 1;
}
