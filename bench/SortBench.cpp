#include "Core.Runtime/FakeGameClient.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Core.Runtime/Map/SortMark.h"
#include "Core.Runtime/Map/SortMgr.h"
#include "Engine/Math/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

/// The sorter, started once for every benchmark, with a camera that sees what they place.
SortMgr& StartSorter() {
    static const bool started = [] {
        Testing::FakeGameClient::Install().SetDynamicSortOrder(true);
        UnityMain::Instance();
        const Handle<SceneObject> eye = SceneObject::Create("Main Camera");
        eye->GetTransform().SetEulerAngles({45, 0, 0});
        eye->AddComponent<Camera>()->SetEnabled(false);
        return true;
    }();
    (void)started;
    return *SortMgr::Get();
}

/// Puts the camera at `height`, where its view on the ground runs from about 7.8 heights left of
/// it to 7.8 right, and from 2.6 before it to 7.2 behind.
Rect LookFrom(float x, float height, float z) {
    SceneObject::Find("Main Camera")->GetTransform().SetPosition({x, height, z});
    return {x - 7.5f * height, z - 2.5f * height, 15 * height, 9.5f * height};
}

const Ref<Mesh>& Box() {
    static const Ref<Mesh> mesh = [] {
        const Ref<Mesh> box = MakeRef<Mesh>();
        box->SetVertices({{-1, 0, 0}, {1, 1, 0}, {1, 0, 1}});
        box->SetTriangles({0, 1, 2});
        return box;
    }();
    return mesh;
}

/// `count` marks spread evenly over `area`.
std::vector<Handle<SortMark>> Spread(int count, Rect area, bool isStatic) {
    std::vector<Handle<SortMark>> marks;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        const Handle<SceneObject> object = SceneObject::Create("Marked");
        object->GetTransform().SetPosition(
            {area.x + area.width * static_cast<float>(i % side) / side, 0,
             area.y + area.height * static_cast<float>(i / side) / side});
        object->AddComponent<MeshFilter>()->SetMesh(Box());
        object->AddComponent<MeshRenderer>();
        const Handle<SortMark> mark = object->AddComponent<SortMark>();
        mark->isStatic = isStatic;
        mark->Init();
        marks.push_back(mark);
    }
    return marks;
}

void RunUntilOrdered(const std::vector<Handle<SortMark>>& marks) {
    while (!std::ranges::all_of(marks, [](auto& mark) { return mark->color == Color::Blue(); })) {
        Loop::RunFrame();
    }
}

void Remove(const std::vector<Handle<SortMark>>& marks) {
    for (const Handle<SortMark>& mark : marks) {
        Object::Destroy(mark->GetSceneObject());
    }
    Loop::RunFrame();
}

/// Frames of `range(0)` dynamic marks that all move, while passes run on the worker; the time is
/// per mark.
void Frame(benchmark::State& state) {
    StartSorter();
    const Rect view = LookFrom(500, 40, 500);
    const auto count = static_cast<int>(state.range(0));
    const std::vector<Handle<SortMark>> marks = Spread(count, view, false);
    RunUntilOrdered(marks);
    float step = 0.25f;
    for (auto _ : state) {
        step = -step;
        for (const Handle<SortMark>& mark : marks) {
            Transform& transform = mark->GetTransform();
            transform.SetPosition(transform.GetPosition() + Vector3{step, 0, step});
        }
        Loop::RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
    Remove(marks);
}
BENCHMARK(Frame)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// Order passes over `range(0)` static nodes spread over the map, all in view; the time is per
/// node.
void OrderPass(benchmark::State& state) {
    SortMgr& sorter = StartSorter();
    LookFrom(2560, 520, 1370);
    const auto count = static_cast<int>(state.range(0));
    const std::vector<Handle<SortMark>> marks = Spread(count, {100, 100, 4900, 4900}, true);
    RunUntilOrdered(marks);
    for (auto _ : state) {
        sorter.Sort();
    }
    state.SetItemsProcessed(state.iterations() * count);
    Remove(marks);
}
BENCHMARK(OrderPass)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

const Bench::Ratio crowdedFrame("A frame per dynamic mark, 10,000 / 100", "Frame/10000",
                                "Frame/100", Bench::AtMost(1.5));
const Bench::Ratio crowdedPass("An order pass per node, 10,000 / 100", "OrderPass/10000",
                               "OrderPass/100", Bench::AtMost(1.5));

} // namespace
