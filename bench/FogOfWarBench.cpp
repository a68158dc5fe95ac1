#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "GamePlay/WorldMap/FOWLogicMgr.h"
#include "GamePlay/WorldMap/FOWSystem.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// A fog without a render object, which the benchmarks need not draw.
Ref<FOWLogicMgr> StartFog() {
    const Ref<FOWLogicMgr> fog = FOWLogicMgr::Instance();
    FOWSystem::Instance();
    return fog;
}

/// One pass, with one square revealer `range(0)` world units wide around the fog's square.
void Pass(benchmark::State& state) {
    const Ref<FOWLogicMgr> fog = StartFog();
    const float half = static_cast<float>(state.range(0)) / 2;
    fog->AddRectRevealer({-half, 0, -half}, {half, 0, half}, FOWCityState::All, 1);
    FOWSystem& system = *FOWSystem::Existing();
    for (auto _ : state) {
        system.RenderImmediately();
    }
    fog->Dispose();
}
BENCHMARK(Pass)->Arg(8)->Arg(1'000'000);

/// `range(0)` circles across the fog; the time is per revealer.
void FacadeUpdate(benchmark::State& state) {
    const Ref<FOWLogicMgr> fog = StartFog();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        fog->AddTempRevealer({static_cast<float>(i % 8) - 4, 0, static_cast<float>(i / 8 % 8) - 4},
                             0.5f, FOWCityState::All, i);
    }
    for (auto _ : state) {
        fog->Update(16);
    }
    state.SetItemsProcessed(state.iterations() * count);
    fog->Dispose();
}
BENCHMARK(FacadeUpdate)->Arg(10)->Arg(1000);

/// Whole frames of a fog whose worker draws a picture every 0.3 seconds, which most frames fade
/// and some upload, while the troop moves each frame.
void Frame(benchmark::State& state) {
    Time::SetFrameTime(1 / 60.0f);
    const Ref<FOWLogicMgr> fog = StartFog();
    for (int i = 0; i < 1000; ++i) {
        fog->AddTempRevealer({0, 0, 0}, 0.5f, FOWCityState::All, i);
    }
    float angle = 0;
    const auto frame = [&] {
        angle += 0.01f;
        fog->UpdateTroopRevealer({std::cos(angle), 0, std::sin(angle)}, 1);
        fog->Update(16);
        Loop::RunFrame();
    };
    // The troop's revealer and the texture are made in the first frames.
    while (!FOWSystem::Existing()->GetTexture()) {
        frame();
    }
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            frame();
        }
    }
    fog->Dispose();
}
BENCHMARK(Frame);

const Bench::Ratio widePass("A pass with a rectangle 10^6 units wide / one the texture's size",
                            "Pass/1000000", "Pass/8", Bench::AtMost(1.2));
const Bench::Ratio crowded("FOWLogicMgr.Update per revealer, 1,000 / 10", "FacadeUpdate/1000",
                           "FacadeUpdate/10", Bench::AtMost(1.3));
const Bench::Counter garbage("Allocations of a fog's frame, with an upload or without", "Frame",
                             "allocations", Bench::AtMost(0));

} // namespace
