/*
 * Checks that destroying a component which holds callbacks costs about the same among 10,000 as
 * among 100. Each iteration adds a Relay to every holder with the clock paused, then times
 * destroying and collecting them. The holders stay from one iteration to the next, so only the
 * components' end is measured.
 */
#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Listener : RefCounted {
    void Hear() { benchmark::DoNotOptimize(this); }
};

/// Holds five callbacks for others, which its end lets go of.
class Relay final : public Component {
    DECLARE_TYPE(Relay, Component)

public:
    Action onStart, onStep, onStop, onHit, onMiss;
};
DEFINE_TYPE(Relay) {
    table.Callbacks<&Relay::onStart, &Relay::onStep, &Relay::onStop, &Relay::onHit,
                    &Relay::onMiss>();
}

/// Destroys `range(0)` components, each with five callbacks and an object of its own, which stays;
/// the time is per component.
void DestroyComponents(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const Ref<Listener> listener = MakeRef<Listener>();
    // Bound to the listener's bare pointer; the reference above lives until the function returns,
    // longer than any relay.
    const Action hear(listener.Get(), &Listener::Hear);
    std::vector<Handle<Relay>> relays;
    relays.reserve(static_cast<std::size_t>(count));
    std::vector<Handle<SceneObject>> holders;
    for (int i = 0; i < count; ++i) {
        holders.push_back(SceneObject::Create());
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (const Handle<SceneObject>& holder : holders) {
            const Handle<Relay> relay = holder->AddComponent<Relay>();
            // All five callbacks are set, so that no relay has an empty one to skip when it ends.
            relay->onStart = relay->onStep = relay->onStop = relay->onHit = relay->onMiss = hear;
            relays.push_back(relay);
        }
        state.ResumeTiming();
        for (const Handle<Relay>& relay : relays) {
            Object::DestroyImmediate(relay);
        }
        // Inside the timed part, so the cost of collecting counts towards each component.
        Object::CollectDestroyed();
        // Keeps the reserved memory, so refilling the list does not allocate.
        relays.clear();
    }
    state.SetItemsProcessed(state.iterations() * count);
    for (const Handle<SceneObject>& holder : holders) {
        Object::DestroyImmediate(holder);
    }
    Object::CollectDestroyed();
}
BENCHMARK(DestroyComponents)->Arg(100)->Arg(10'000);

const Bench::Ratio scaling("Destroying one of 10,000 components with five callbacks / of 100",
                           "DestroyComponents/10000", "DestroyComponents/100", Bench::AtMost(1.2));

} // namespace
