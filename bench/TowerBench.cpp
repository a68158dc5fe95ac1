// Tower-defence pieces at scale: the health bars of a wave of units, each hit and trailing every
// frame while it follows its unit, should cost the same per bar however many there are, and a warm
// frame should allocate nothing; an effect's step should cost the same per listener however many
// parts listen to it, and registering a listener again should cost the same however many others
// there are, copying none of them.
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "GamePlay/Battle/StepDrivenParticleSystemController.h"
#include "GamePlay/Battle/TDHPBar.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

Handle<RectTransform> AddFill(const Handle<SceneObject>& bar, Handle<Image>& image) {
    const Handle<SceneObject> fill = SceneObject::Create("Fill");
    const Handle<RectTransform> rect = fill->AddComponent<RectTransform>();
    rect->SetParent(&bar->GetTransform());
    image = fill->AddComponent<Image>();
    return rect;
}

/// A bar over a unit of its own, as a wave's units have.
Handle<TDHPBar> MakeBar(int index) {
    const Handle<SceneObject> unit = SceneObject::Create("Unit");
    unit->GetTransform().SetPosition(
        {static_cast<float>(index % 50), 0, static_cast<float>(index)});
    const Handle<SceneObject> object = SceneObject::Create("Bar");
    object->AddComponent<RectTransform>();
    const Handle<TDHPBar> bar = object->AddComponent<TDHPBar>();
    bar->fill1 = AddFill(object, bar->fille1Img);
    bar->fill2 = AddFill(object, bar->fille2Img);
    bar->fill3 = AddFill(object, bar->fille3Img);
    bar->followTarget = &unit->GetTransform();
    return bar;
}

/// Every bar is hit twice a second, and so trails, while its unit moves. `step` is one frame of
/// them all; the time is per bar and frame.
template <class Step>
void RunBars(benchmark::State& state, Step step) {
    Time::SetFrameTime(1 / 60.0f);
    const auto count = static_cast<int>(state.range(0));
    std::vector<Handle<TDHPBar>> bars;
    for (int i = 0; i < count; ++i) {
        bars.push_back(MakeBar(i));
    }
    Loop::RunFrame();
    int frameCount = 0;
    const auto frame = [&] {
        ++frameCount;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // A bar is hit twice a second, and its unit walks on.
            if ((frameCount + i) % 30 == 0) {
                bars[i]->SetValue(static_cast<float>(1000 - frameCount % 1000), 50, 1050);
            }
            Transform& unit = *bars[i]->followTarget;
            unit.SetPosition(unit.GetPosition() + Vector3(0, 0, 0.01f));
        }
        step(bars);
    };
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            frame();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    for (const Handle<TDHPBar>& bar : bars) {
        Object::DestroyImmediate(&bar->followTarget->GetSceneObject());
        Object::DestroyImmediate(&bar->GetSceneObject());
    }
    Loop::RunFrame();
}

/// The bars' own part of a frame: the values and the trailing step.
void HealthBars(benchmark::State& state) {
    RunBars(state, [](const std::vector<Handle<TDHPBar>>& bars) {
        for (const Handle<TDHPBar>& bar : bars) {
            bar->Update();
        }
    });
}
BENCHMARK(HealthBars)->Arg(20)->Arg(2'000);

/// Whole frames, in which the engine also lays out and rebuilds the fills' meshes.
void HealthBarFrames(benchmark::State& state) {
    RunBars(state, [](const std::vector<Handle<TDHPBar>>&) { Loop::RunFrame(); });
}
BENCHMARK(HealthBarFrames)->Arg(20)->Arg(2'000);

struct Part : RefCounted {
    void Step(float dt) { benchmark::DoNotOptimize(elapsed += dt); }

    float elapsed = 0;
};

/// An effect without particles, so that only the listeners count, with `count` of them.
struct ListenedEffect {
    explicit ListenedEffect(int count) {
        for (int i = 0; i < count; ++i) {
            parts.push_back(MakeRef<Part>());
            controller->RegUpdateEvent({parts.back().Get(), &Part::Step});
        }
    }
    ~ListenedEffect() { Object::DestroyImmediate(effect); }

    const Handle<SceneObject> effect = SceneObject::Create("Effect");
    const Handle<StepDrivenParticleSystemController> controller =
        effect->AddComponent<StepDrivenParticleSystemController>();
    std::vector<Ref<Part>> parts;
};

/// The time is per listener.
void EffectListeners(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const ListenedEffect listened(count);
    const Handle<StepDrivenParticleSystemController>& controller = listened.controller;
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            controller->OnUpdate(1 / 60.0f);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(EffectListeners)->Arg(10)->Arg(1'000);

/// Registers the last listener again, which takes it out and adds it last once more.
void EffectRegistration(benchmark::State& state) {
    const ListenedEffect listened(static_cast<int>(state.range(0)));
    const Handle<StepDrivenParticleSystemController>& controller = listened.controller;
    const StepDrivenParticleSystemController::UpdateEvent last(listened.parts.back().Get(),
                                                               &Part::Step);
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            controller->RegUpdateEvent(last);
        }
    }
}
BENCHMARK(EffectRegistration)->Arg(10)->Arg(1'000);

const Bench::Ratio barScaling("Cost per health bar and frame, 2,000 bars / 20", "HealthBars/2000",
                              "HealthBars/20", Bench::AtMost(1.3));
const Bench::Counter barGarbage("Allocations of a warm frame of 2,000 bars", "HealthBarFrames/2000",
                                "allocations", Bench::AtMost(0));
const Bench::Ratio listenerScaling("Cost per listener of an effect's step, 1,000 listeners / 10",
                                   "EffectListeners/1000", "EffectListeners/10",
                                   Bench::AtMost(1.3));
const Bench::Counter stepGarbage("Allocations of a step with 1,000 listeners",
                                 "EffectListeners/1000", "allocations", Bench::AtMost(0));
const Bench::Ratio registrationScaling("Registering an effect's last listener again, 1,000 / 10",
                                       "EffectRegistration/1000", "EffectRegistration/10",
                                       Bench::AtMost(1.3));
const Bench::Counter registrationGarbage("Allocations of registering again among 1,000 listeners",
                                         "EffectRegistration/1000", "allocations",
                                         Bench::AtMost(0));

} // namespace
