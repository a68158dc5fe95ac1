#include "Engine/Render/Mesh.h"
#include "GamePlay/WorldMap/CTerritoryHelper.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

/// About `count` cells of a square, row by row, with one cell in ten left out at random: an
/// irregular territory with many small holes, whose border grows with its cells.
std::vector<int> Territory(int count) {
    const auto side = static_cast<int>(std::ceil(std::sqrt(count / 0.9)));
    std::vector<int> cells;
    std::uint32_t random = 12345;
    for (int x = 0; x < side && static_cast<int>(cells.size()) < count; ++x) {
        for (int y = 0; y < side && static_cast<int>(cells.size()) < count; ++y) {
            random = random * 1664525u + 1013904223u;
            if (random >> 24 >= 26) {
                cells.push_back(x * 100000 + y);
            }
        }
    }
    return cells;
}

/// Builds the border of `range(0)` cells, sharp or rounded by `range(1)`, again and again into
/// one mesh; the time is per cell.
void BuildBorder(benchmark::State& state) {
    const std::vector<int> cells = Territory(static_cast<int>(state.range(0)));
    const bool isRound = state.range(1) != 0;
    CTerritoryHelper helper;
    helper.SetCfgData(64);
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    helper.CreateTerritory(*mesh, cells, 1, isRound);
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            helper.CreateTerritory(*mesh, cells, 1, isRound);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()));
    state.counters["vertices"] = mesh->GetVertexCount();
}
BENCHMARK(BuildBorder)->ArgsProduct({{1'000, 100'000}, {0, 1}});

const Bench::Ratio sharp("A sharp border's build per cell, 100,000 cells / 1,000",
                         "BuildBorder/100000/0", "BuildBorder/1000/0", Bench::AtMost(1.5));
const Bench::Ratio rounded("A rounded border's build per cell, 100,000 cells / 1,000",
                           "BuildBorder/100000/1", "BuildBorder/1000/1", Bench::AtMost(1.5));
const Bench::Counter garbage("Allocations of a second sharp build of 100,000 cells",
                             "BuildBorder/100000/0", "allocations", Bench::AtMost(0));
const Bench::Counter roundGarbage("Allocations of a second rounded build of 100,000 cells",
                                  "BuildBorder/100000/1", "allocations", Bench::AtMost(0));

} // namespace
