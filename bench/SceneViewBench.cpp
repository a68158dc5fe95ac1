// The nearest-point index of the map and a scene view's pooled instances: a search for the hundred
// nearest keys should cost about the same among a hundred thousand points as among a thousand, and
// a warm instance taken from a view and given back should allocate nothing.
#include "Core.Runtime/FakeGameClient.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Content/Packing/AssetPacker.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/SceneObjectTree.h"
#include "GamePlay/WorldMap/SceneViewBase.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

constexpr const char* tile = "Assets/Map/Tile.prefab";

/// Points spread evenly over a map whose side grows with their number, so that the hundred
/// nearest cover about the same share of it.
void FindNearest(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const float side = std::sqrt(static_cast<float>(count)) * 10;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> anywhere(0, side);
    const auto tree = MakeRef<SceneObjectTree>();
    for (int key = 0; key < count; ++key) {
        tree->AddNode(anywhere(random), anywhere(random), key);
    }
    tree->Find(0, 0, -1);
    std::vector<std::pair<float, float>> queries(256);
    for (auto& query : queries) {
        query = {anywhere(random), anywhere(random)};
    }
    std::size_t next = 0;
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        const auto& [x, y] = queries[next++ % queries.size()];
        benchmark::DoNotOptimize(tree->Find(x, y, -1)->GetCount());
    }
}
BENCHMARK(FindNearest)->Arg(1000)->Arg(100000);

/// Packs one template and readies the resource service.
void UseTemplates() {
    [[maybe_unused]] static const bool done = [] {
        const std::string root = std::filesystem::temp_directory_path() / "SceneViewBench";
        std::filesystem::remove_all(root);
        Platform::Get().persistentDataDirectory = root + "/data";
        Files::Write(root + "/project/" + tile, R"({"children": [{"name": "Grass"}]})");
        AssetPacker::Pack(root + "/project", PathUtils::GetAssetBundlePath(""));
        Testing::FakeGameClient::Install().SetUseReleaseResource(true);
        ResourceHelper::GetInstance()->Setup();
        return true;
    }();
}

void InstantiateAndRelease(benchmark::State& state) {
    UseTemplates();
    const Handle<SceneObject> root = SceneObject::Create("View");
    SceneViewBase& view = *root->AddComponent<SceneViewBase>();
    view.AddPreload(tile, 10);
    const std::string path = tile;
    const Handle<Transform> parent = &SceneObject::Create("Parent")->GetTransform();
    // Warm: the pool, the parent's list of children and the view's own have room.
    view.Release(path, view.Instantiate(path, {1, 0, 1}, {}, {}, parent, false));
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            const Handle<SceneObject> instance =
                view.Instantiate(path, {1, 0, 1}, {0, 0, 0, 1}, {1, 1, 1}, parent, false);
            view.Release(path, instance);
        }
    }
    Object::DestroyImmediate(root);
}
BENCHMARK(InstantiateAndRelease);

const Bench::Ratio scaling("100 nearest among 100,000 / among 1,000", "FindNearest/100000",
                           "FindNearest/1000", Bench::AtMost(2));
const Bench::Counter findGarbage("allocations of a search", "FindNearest/100000", "allocations",
                                 Bench::AtMost(0));
const Bench::Counter poolGarbage("allocations of a warm instance and its release",
                                 "InstantiateAndRelease", "allocations", Bench::AtMost(0));

} // namespace
