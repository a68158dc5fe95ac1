// Both grid searches against a textbook A*, on a 512 by 512 map of rooms.

#include "Core.Runtime/Map/AStar.h"
#include "Core.Runtime/Map/CellGrid.h"
#include "Core.Runtime/Map/JPS.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <climits>
#include <queue>
#include <random>

namespace {

constexpr int side = 512;
constexpr int room = 16;

// The map and its queries, built once before the benchmarks run and shared by all searches. The
// fixed seed, with numbers cut down by % instead of by a library distribution, gives the same
// rooms on every run.
struct Map {
    /// Each room has a door in its lower and its left wall, but the last room is sealed.
    Map() {
        std::mt19937 random(1);
        for (int index = 0; index < side * side; ++index) {
            // Cells whose x or y is a multiple of 16 are walls, 0, and the others are open, 1:
            // (16, 3) is wall and (17, 3) is open.
            values[index] = index % side % room != 0 && index / side % room != 0;
        }
        // Gives 1 to 15, an offset that never falls on a wall line, so doors miss the corners and
        // queries start on open cells.
        const auto inside = [&] { return 1 + static_cast<int>(random() % (room - 1)); };
        for (int y = 0; y < side; y += room) {
            // The bound is 992, which only the room at (496, 496) reaches. That room gets no
            // doors, and its other two sides are the map's edge.
            for (int x = 0; x < side && x + y < 2 * (side - room); x += room) {
                values[grid.IndexOf({x + inside(), y})] = values[grid.IndexOf({x, y + inside()})] =
                    1;
            }
        }
        const auto anywhere = [&] {
            const auto corner = [&] { return static_cast<int>(random() % (side / room)) * room; };
            return grid.IndexOf({corner() + inside(), corner() + inside()});
        };
        for (int query = 0; query < 20; ++query) {
            queries.push_back({anywhere(), anywhere()});
        }
        // The last cell, (511, 511), lies in the sealed room, so a search from any other room has
        // to exhaust all it can reach before it gives up.
        queries.push_back({anywhere(), side * side - 1});
    }

    // Stays declared before the grid, which is initialised from it.
    std::vector<int> values = std::vector<int>(side * side);
    CellGrid grid{values, side, side};
    std::vector<std::array<int, 2>> queries;
} const map;

// A* without a closed list: a cell is pushed again whenever its cost falls, and outdated entries
// are skipped when popped. The static vectors keep their storage between queries. The size
// returned only gives the caller a result to consume.
std::size_t Textbook(int start, int target) {
    static std::vector<int> costs, parents;
    costs.assign(map.values.size(), INT_MAX);
    parents.assign(map.values.size(), -1);
    const auto estimate = [&](int index) {
        return costs[index] +
               CellGrid::OctileDistance(map.grid.CellOf(index), map.grid.CellOf(target));
    };
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> open;
    costs[start] = 0;
    open.emplace(estimate(start), start);
    while (!open.empty() && open.top().second != target) {
        const auto [score, index] = open.top();
        open.pop();
        // An entry is outdated if its cell has since become cheaper: one pushed at score 30 whose
        // cell now estimates 26 expands nothing. Ways 0 to 8 cover the 3 by 3 block, way 5 being
        // the step {1, 0}; way 4 stays in place and cannot lower a cost.
        for (int way = 0; way < 9 && score == estimate(index); ++way) {
            const Cell step{way % 3 - 1, way / 3 - 1};
            const Cell cell = map.grid.CellOf(index) + step;
            const int cost = costs[index] + CellGrid::OctileDistance({}, step);
            // The order of the tests matters: a neighbour of a border cell can lie off the map, so
            // its cost may be read only once ValueAt has accepted it.
            if (const int next = map.grid.IndexOf(cell);
                map.grid.ValueAt(cell) && cost < costs[next]) {
                costs[next] = cost;
                parents[next] = index;
                open.emplace(estimate(next), next);
            }
        }
    }
    return open.size();
}

// The sealed query comes through here and through Walk too, so both searches must return a path
// object even where there is no way.
std::size_t Jumps(int start, int target) {
    return JPS::SearchPath(map.values, side, start, target, 1, false)->items.size();
}

std::size_t Walk(int start, int target) {
    return AStar::GetPath(map.values, start, target, side, side, 1, false)->items.size();
}

using Search = std::size_t (*)(int, int);

void All(benchmark::State& run, Search search) {
    for (auto _ : run) {
        for (const auto& [start, target] : map.queries) {
            benchmark::DoNotOptimize(search(start, target));
        }
    }
}
BENCHMARK_CAPTURE(All, textbook, &Textbook);
BENCHMARK_CAPTURE(All, jumps, &Jumps);

/// Reports the time of the slowest query.
void Worst(benchmark::State& run, Search search) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : run) {
        std::chrono::duration<double> worst{};
        for (const auto& [start, target] : map.queries) {
            const Clock::time_point begin = Clock::now();
            benchmark::DoNotOptimize(search(start, target));
            // The type is spelled out because the clock's own duration differs from seconds in
            // double, and std::max takes two values of one type.
            worst = std::max<decltype(worst)>(worst, Clock::now() - begin);
        }
        // Manual time makes the slowest query the reported figure; the usual timing would report
        // the sum of all 21.
        run.SetIterationTime(worst.count());
    }
}
BENCHMARK_CAPTURE(Worst, textbook, &Textbook)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Worst, jumps, &Jumps)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Worst, walk, &Walk)->UseManualTime()->Iterations(1);

const Bench::Ratio speedUp("textbook A* / jump point search", "All/textbook", "All/jumps",
                           Bench::AtLeast(3));
const Bench::Ratio worstJumps("worst jump point search / worst textbook", "Worst/jumps",
                              "Worst/textbook", Bench::AtMost(5));
const Bench::Ratio worstWalk("worst greedy walk / worst textbook", "Worst/walk", "Worst/textbook",
                             Bench::AtMost(5));

} // namespace
