/*
 * Times rebuilding one grid's mesh with every cell marked, and lets a cell of the 100,000-cell
 * grid cost at most 1.3 times one of the 100-cell grid.
 */
#include "Core.Runtime/Map/GridMeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// Builds the mesh of `range(0)` marked cells, 100 a row; the time is per cell.
void BuildMesh(benchmark::State& state) {
    const auto cells = static_cast<int>(state.range(0));
    const Handle<SceneObject> city = SceneObject::Create("City");
    const std::vector<int> marked(static_cast<std::size_t>(cells), 1);
    // The count must be a multiple of 100, since the division drops the rest: 100,000 cells give
    // 1,000 rows.
    const Handle<GridMeshRenderer> grid = GridMeshRenderer::Create(
        city, {100, 0, static_cast<float>(cells / 100)}, {1, 0, 1}, marked);
    for (auto _ : state) {
        grid->CreateMesh();
    }
    state.SetItemsProcessed(state.iterations() * cells);
    Object::DestroyImmediate(city);
}
BENCHMARK(BuildMesh)->Arg(100)->Arg(100'000);

const Bench::Ratio scaling("A grid mesh's build per cell, 100,000 cells / 100", "BuildMesh/100000",
                           "BuildMesh/100", Bench::AtMost(1.3));

} // namespace
