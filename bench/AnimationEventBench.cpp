// Broadcasting animation events to the callbacks of the few units that are animating, with few and
// with many components registered: the look-up should cost the same however many there are, and
// allocate nothing.
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/AnimationEventListener.h"
#include "GamePlay/Battle/AnimationEventMgr.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Listener : RefCounted {
    void Hear(const std::string& eventName, const std::string&) {
        benchmark::DoNotOptimize(eventName.data());
    }
};

constexpr int animating = 10;

/// Registers `range(0)` listeners with a callback each, then broadcasts to 10 of them, spread over
/// the registry; the time is per broadcast.
void BroadcastEvent(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const Ref<Listener> listener = MakeRef<Listener>();
    const AnimationEventMgr::EventCallback hear(listener.Get(), &Listener::Hear);
    std::vector<Handle<Component>> listeners;
    for (int i = 0; i < count; ++i) {
        const Handle<SceneObject> object = SceneObject::Create();
        listeners.push_back(object->AddComponent<AnimationEventListener>());
        AnimationEventMgr::AddAnimationEvent(listeners.back(), hear);
    }
    std::vector<Handle<Component>> heard;
    for (int i = 0; i < animating; ++i) {
        heard.push_back(listeners[static_cast<std::size_t>(i * count / animating)]);
    }
    const std::string eventName = "attack", eventParam;
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            for (const Handle<Component>& each : heard) {
                AnimationEventMgr::BroadcastEvent(each, eventName, eventParam);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * animating);
    for (const Handle<Component>& each : listeners) {
        AnimationEventMgr::RemoveAnimationEvent(each);
        Object::DestroyImmediate(&each->GetSceneObject());
    }
    Object::CollectDestroyed();
}
BENCHMARK(BroadcastEvent)->Arg(10)->Arg(10'000);

const Bench::Ratio scaling("A broadcast with 10,000 components registered / with 10",
                           "BroadcastEvent/10000", "BroadcastEvent/10", Bench::AtMost(1.3));
const Bench::Counter garbage("Allocations of 10 broadcasts", "BroadcastEvent/10000", "allocations",
                             Bench::AtMost(0));

} // namespace
