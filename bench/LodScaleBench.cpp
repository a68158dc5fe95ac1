#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/LodScaleManager.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int configurationCount = 8;

/// Rescales `range(0)` map objects, spread over a few configurations, as a zoom does: each pass
/// with a new field of view, so that every object takes a new scale. The time is per object.
void Scale(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (int id = 0; id < configurationCount; ++id) {
        LodScaleManager::SetFovRatio(id, 0.001f * static_cast<float>(id + 1), 0.01f);
        LodScaleManager::SetLodRatio(id, 3, -0.0001f, 0.02f);
    }
    std::vector<Handle<SceneObject>> objects;
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        objects.push_back(SceneObject::Create());
        ids.push_back(LodScaleManager::New(objects.back(), i % configurationCount, 1));
    }
    float fov = 20;
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            fov = fov < 40 ? fov + 0.5f : 20;
            LodScaleManager::Scale(45, 3, 300, fov);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    for (const int id : ids) {
        LodScaleManager::Remove(id);
    }
    for (const Handle<SceneObject>& object : objects) {
        Object::DestroyImmediate(object);
    }
    Object::CollectDestroyed();
}
BENCHMARK(Scale)->Arg(100)->Arg(10'000);

const Bench::Ratio scaling("Cost per object of a pass, 10,000 objects / 100", "Scale/10000",
                           "Scale/100", Bench::AtMost(1.2));
const Bench::Counter garbage("Allocations of a pass over 10,000 objects", "Scale/10000",
                             "allocations", Bench::AtMost(0));

} // namespace
