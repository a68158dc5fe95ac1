/*
 * Measures how the cost of turning on one toggle grows with the size of its group. Each iteration
 * turns on the next toggle in the strip, and the target compares the time per item for 300 items
 * and for 3.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "GamePlay/Widgets/ToggleGroupEx.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// Turning each item of a tab strip on in turn, with the group's callbacks set.
void TurnOnToggle(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const Handle<SceneObject> root = SceneObject::Create("Tabs");
    root->AddComponent<RectTransform>();
    const Handle<ToggleGroupEx> group = root->AddComponent<ToggleGroupEx>();
    for (int i = 0; i < items; ++i) {
        const Handle<SceneObject> item = SceneObject::Create(std::to_string(i));
        item->AddComponent<RectTransform>();
        item->AddComponent<Toggle>()->SetGroup(group);
        item->AddComponent<ToggleEx>();
        item->GetTransform().SetParent(root->GetTransform(), false);
    }
    int heard = 0;
    group->Init([&heard](int index) { heard += index; }, [&heard](int index) { heard -= index; },
                nullptr);
    int next = 0;
    for (auto _ : state) {
        group->TurnOnToggle(next);
        // With three items this goes 0, 1, 2, 0, so a call never repeats the toggle of the call
        // before.
        next = (next + 1) % items;
    }
    benchmark::DoNotOptimize(heard);
    // Counts the whole group although one toggle is turned on: 300 ns for 3 items and 30,000 ns
    // for 300 are both 100 ns per item, so linear growth gives a ratio of 1.
    state.SetItemsProcessed(state.iterations() * items);
    Object::DestroyImmediate(root);
}
BENCHMARK(TurnOnToggle)->Arg(3)->Arg(300);

const Bench::Ratio perItem("turning one of the tabs on, per item, 300 items / 3",
                           "TurnOnToggle/300", "TurnOnToggle/3", Bench::AtMost(1.5));

} // namespace
