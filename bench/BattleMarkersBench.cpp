// Hurt tags rising over their units, and ground warnings pulsing: each costs a frame the same
// however many there are, and a warm frame allocates nothing. At 20 tags or 5 warnings the frame's
// own cost is shared by few, so those are the dearer per item.
#include "Engine/Base/Collections.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/HurtTag.h"
#include "GamePlay/Battle/WarningArea.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// Runs frames over `count` items that `plant` makes under one root, and counts per item.
template <class Plant>
void RunFrames(benchmark::State& state, Plant plant) {
    Time::SetFrameTime(1 / 60.0f);
    const auto count = static_cast<int>(state.range(0));
    const Handle<SceneObject> root = SceneObject::Create();
    for (int i = 0; i < count; ++i) {
        plant(root->GetTransform(), i);
    }
    Loop::RunFrame();
    Loop::RunFrame();
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            Loop::RunFrame();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    Object::Destroy(root);
    Loop::RunFrame();
}

Handle<SceneObject> Child(Transform& root, std::string name) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name));
    object->GetTransform().SetParent(root);
    return object;
}

/// Each over a unit of its own, rising for longer than the benchmark runs.
void HurtTags(benchmark::State& state) {
    RunFrames(state, [](Transform& root, int i) {
        const Handle<SceneObject> unit = Child(root, "Unit");
        unit->GetTransform().SetPosition({float(i), 0, 0});
        const Handle<HurtTag> tag = Child(root, "Tag")->AddComponent<HurtTag>();
        tag->followTarget = &unit->GetTransform();
        tag->moveTime = 1e9f;
        tag->scaleTime = 1e9f;
        tag->endScale = {2, 2, 2};
        tag->onDisableCallback = [] {};
        tag->StartAnim();
    });
}
BENCHMARK(HurtTags)->Arg(20)->Arg(2'000);

/// Each with a curve and a renderer of its own, started as the scripts start them.
void PulsingWarnings(benchmark::State& state) {
    RunFrames(state, [](Transform& root, int i) {
        const Handle<SceneObject> object = Child(root, "Warning");
        const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        const Handle<WarningArea> warning = object->AddComponent<WarningArea>();
        warning->warningCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
        warning->renderers =
            MakeRef<Array<Handle<Renderer>>>(std::vector<Handle<Renderer>>{renderer});
        warning->colors = MakeRef<Array<Color>>(std::vector{Color::Red()});
        warning->CreateWarning(1, {float(i), 0, 0}, 1, {float(i), 0, 1}, 0);
    });
}
BENCHMARK(PulsingWarnings)->Arg(5)->Arg(500);

const Bench::Ratio tags("Cost per hurt tag and frame, 2,000 / 20", "HurtTags/2000", "HurtTags/20",
                        Bench::AtMost(1.3));
const Bench::Counter tagGarbage("Allocations of a warm frame of 2,000 hurt tags", "HurtTags/2000",
                                "allocations", Bench::AtMost(0));
const Bench::Ratio warnings("Cost per pulsing warning and frame, 500 / 5", "PulsingWarnings/500",
                            "PulsingWarnings/5", Bench::AtMost(1.3));
const Bench::Counter warningGarbage("Allocations of a warm frame of 500 pulsing warnings",
                                    "PulsingWarnings/500", "allocations", Bench::AtMost(0));

} // namespace
