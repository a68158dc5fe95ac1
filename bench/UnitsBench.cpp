// Marching units: a troop's tick walks every soldier to its slot around the moving node, and the
// registry's tick walks every registered sprite unit. Both should cost the same per unit however
// many there are, and a warm troop tick should allocate nothing.
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/ControllerManager.h"
#include "GamePlay/Battle/SoldierController.h"
#include "GamePlay/Battle/TroopController.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

/// A frame's time for every step.
void StartClock() {
    // A static's initializer runs once per process, so the clock is set by whichever benchmark
    // starts first, and neither later ones nor repeated calls of the same one run another frame.
    [[maybe_unused]] static const bool done = [] {
        Time::SetFrameTime(1 / 60.0f);
        Loop::RunFrame();
        return true;
    }();
}

// Builds a unit as two objects, an outer one that the controller is bound to and a child that
// carries the sprite. Both benchmarks use it, so their units differ only in the controller's type.
template <class Unit>
Ref<Unit> MakeUnit() {
    const Handle<SceneObject> unit = SceneObject::Create("Unit");
    const Handle<SceneObject> sprite = SceneObject::Create("Sprite");
    sprite->GetTransform().SetParent(&unit->GetTransform());
    sprite->AddComponent<SpriteRenderer>();
    const auto controller = MakeRef<Unit>();
    controller->delayStop = false;
    controller->SetGameObject(unit);
    return controller;
}

void TroopTick(benchmark::State& state) {
    StartClock();
    const auto count = static_cast<int>(state.range(0));
    const Handle<SceneObject> root = SceneObject::Create("Troop");
    const Handle<SceneObject> position = SceneObject::Create("positionNode");
    position->GetTransform().SetParent(&root->GetTransform());
    SceneObject::Create("rotationNode")->GetTransform().SetParent(&position->GetTransform());
    const auto troop = MakeRef<TroopController>();
    troop->SetGameObject(root);
    // The side of the smallest square grid that holds them all. For 10 soldiers it is ceil(3.16) =
    // 4, so soldier 9 gets column 9 % 4 = 1 and row 9 / 4 = 2; for 1,000 it is 32.
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        troop->AddSoldier(MakeUnit<SoldierController>(),
                          {static_cast<float>(i % side), 0, static_cast<float>(i / side)});
    }
    troop->MoveTo({0, 0, 1e6f});
    // Untimed ticks first, so that what the troop allocates while it gets going stays out of the
    // count below.
    for (int i = 0; i < 3; ++i) {
        troop->Update();
    }
    {
        // The counter has a scope of its own around the loop, which keeps the teardown of the
        // troop out of its count.
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            troop->Update();
        }
    }
    // Counting soldiers instead of ticks makes the reported rate one per unit, comparable between
    // the two sizes.
    state.SetItemsProcessed(state.iterations() * count);
    Object::DestroyImmediate(root);
}
BENCHMARK(TroopTick)->Arg(10)->Arg(1'000);

void RegistryTick(benchmark::State& state) {
    StartClock();
    const auto count = static_cast<int>(state.range(0));
    const auto registry = MakeRef<ControllerManager>();
    registry->InitValues();
    // Kept beside the registry because the scene objects behind the units are destroyed through
    // these references at the end.
    std::vector<Ref<RoleController>> units;
    for (int i = 0; i < count; ++i) {
        units.push_back(MakeUnit<RoleController>());
        units.back()->MoveTo({static_cast<float>(i), 0, 1e6f});
        registry->Add("unit " + std::to_string(i), units.back());
    }
    registry->Update();
    for (auto _ : state) {
        registry->Update();
    }
    state.SetItemsProcessed(state.iterations() * count);
    for (const Ref<RoleController>& unit : units) {
        Object::DestroyImmediate(unit->_go.Get());
    }
}
BENCHMARK(RegistryTick)->Arg(100)->Arg(10'000);

// The names must match what the benchmark library makes of BENCHMARK and Arg, as in
// "TroopTick/1000". If a soldier costs 100 ns in a troop of 10, one of 1,000 may cost 130 ns; a
// tick that compared every pair would cost far more.
const Bench::Ratio troopScaling("Cost per soldier, 1,000 in the troop / 10", "TroopTick/1000",
                                "TroopTick/10", Bench::AtMost(1.3));
const Bench::Counter garbage("Allocations of a warm troop tick", "TroopTick/1000", "allocations",
                             Bench::AtMost(0));
const Bench::Ratio registryScaling("Cost per unit, 10,000 registered / 100", "RegistryTick/10000",
                                   "RegistryTick/100", Bench::AtMost(1.5));

} // namespace
