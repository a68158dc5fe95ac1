/*
 * Times two uses of LodScaleManager: rescaling everything registered, and removing entries in
 * random order. Both register fresh scene objects under ids that New hands out, and both give the
 * ids back before they destroy the objects, because the manager is static and its entries would
 * carry over into the next run. The targets compare the cost per object at a small and a large
 * count, and forbid allocations in the large pass.
 */
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/LodScaleManager.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int configurationCount = 8;

// Sets ids 0 to 7, the very values that i % configurationCount yields below, so no object is
// registered under a configuration that was not set. Each gets its own field-of-view factor, from
// 0.001 to 0.008.
void SetConfigurations() {
    for (int id = 0; id < configurationCount; ++id) {
        LodScaleManager::SetFovRatio(id, 0.001f * static_cast<float>(id + 1), 0.01f);
        LodScaleManager::SetLodRatio(id, 3, -0.0001f, 0.02f);
    }
}

std::vector<Handle<SceneObject>> MakeObjects(int count) {
    std::vector<Handle<SceneObject>> objects;
    for (int i = 0; i < count; ++i) {
        objects.push_back(SceneObject::Create());
    }
    return objects;
}

void Destroy(const std::vector<Handle<SceneObject>>& objects) {
    for (const Handle<SceneObject>& object : objects) {
        Object::DestroyImmediate(object);
    }
    Object::CollectDestroyed();
}

/// Rescales `range(0)` map objects, spread over a few configurations, as a zoom does: each pass
/// with a new field of view, so that every object takes a new scale. The time is per object.
void Scale(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    SetConfigurations();
    const std::vector<Handle<SceneObject>> objects = MakeObjects(count);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(LodScaleManager::New(objects[i], i % configurationCount, 1));
    }
    float fov = 20;
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            // Runs from 20.5 up to 40 in halves, then starts over at 20. Halves are exact in a
            // float, so 40 is hit precisely, and no two passes in a row see the same value.
            fov = fov < 40 ? fov + 0.5f : 20;
            LodScaleManager::Scale(45, 3, 300, fov);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    for (const int id : ids) {
        LodScaleManager::Remove(id);
    }
    Destroy(objects);
}
BENCHMARK(Scale)->Arg(100)->Arg(10'000);

/// Removes `range(0)` registered objects in a random order, as leaving a district of the map
/// does. The time is per id.
void Remove(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    SetConfigurations();
    const std::vector<Handle<SceneObject>> objects = MakeObjects(count);
    // Sized up front because each iteration overwrites the ids by index.
    std::vector<int> ids(objects.size());
    // Lives outside the loop, so each iteration removes in another order.
    std::mt19937 random(7);
    for (auto _ : state) {
        // Removal empties the registration, so every iteration has to register the objects anew.
        // That and the shuffle happen while the clock stands still, which leaves only the removals
        // in the time.
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            ids[i] = LodScaleManager::New(objects[i], i % configurationCount, 1);
        }
        std::ranges::shuffle(ids, random);
        state.ResumeTiming();
        for (const int id : ids) {
            LodScaleManager::Remove(id);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    Destroy(objects);
}
BENCHMARK(Remove)->Arg(200)->Arg(20'000);

const Bench::Ratio scaling("Cost per object of a pass, 10,000 objects / 100", "Scale/10000",
                           "Scale/100", Bench::AtMost(1.2));
const Bench::Ratio removal("Cost per id of a removal in random order, 20,000 / 200", "Remove/20000",
                           "Remove/200", Bench::AtMost(3));
const Bench::Counter garbage("Allocations of a pass over 10,000 objects", "Scale/10000",
                             "allocations", Bench::AtMost(0));

} // namespace
