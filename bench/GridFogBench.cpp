#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/FogMath.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

/// A grid of `side` by `side` cells, a third of them open, whose colours are all kept.
class Grid {
public:
    explicit Grid(int side) : side(side) {
        const Handle<SceneObject> quad = SceneObject::Create("Fog");
        quad->AddComponent<MeshFilter>();
        quad->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::WithShader("Unlit"));
        fog = quad->AddComponent<FogMath>();
        fog->gridCountX = fog->gridCountY = side;
        std::vector<int> open;
        for (int i = 0; i < side * side; ++i) {
            if ((i % side + i / side) % 3 == 0) {
                open.push_back(i);
            }
        }
        fog->InitGridData(open);
        fog->InitAllGridsColor();
    }

    ~Grid() { Object::DestroyImmediate(&fog->GetSceneObject()); }

    /// The k-th of the fogged cells on a walk across the whole grid.
    int FoggedCell(int k) const {
        const int x = (k * 7) % side;
        const int y = (k * 13 / side) % side;
        return x + y * side + ((x + y) % 3 == 0 ? 1 : 0);
    }

    int side;
    Handle<FogMath> fog;
};

/// Opens one fogged cell, and closes it again the next time; the time is per change.
void ChangeOneCell(benchmark::State& state) {
    const Grid grid(static_cast<int>(state.range(0)));
    int k = 0;
    bool opening = true;
    for (auto _ : state) {
        const std::array cells{grid.FoggedCell(k)};
        if (opening) {
            grid.fog->AddGridData(cells);
        } else {
            grid.fog->RemoveGridData(cells);
            ++k;
        }
        opening = !opening;
    }
}
BENCHMARK(ChangeOneCell)->Arg(80)->Arg(800);

/// A rectangle of 30 by 20 cells that moves over the grid, with its ring.
void MoveRect(benchmark::State& state) {
    const Grid grid(80);
    grid.fog->UpdateFogRect(-1, 28, -1, 18);
    int step = 0;
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            const int x = step % 60 - 1;
            const int y = step / 60 % 70 - 1;
            grid.fog->UpdateFogRect(x, x + 29, y, y + 19);
            ++step;
        }
    }
}
BENCHMARK(MoveRect);

const Bench::Ratio wide("AddGridData or RemoveGridData of one cell, 800 x 800 / 80 x 80",
                        "ChangeOneCell/800", "ChangeOneCell/80", Bench::AtMost(1.3));
const Bench::Counter garbage("Allocations of UpdateFogRect of the last size", "MoveRect",
                             "allocations", Bench::AtMost(0));

} // namespace
