/*
 * Steps the enabled components phase by phase from flat lists, one per phase, held in one shared
 * schedule. `Add` appends a component to the list of each phase its type runs in and notes its
 * index there, so that `Remove` can blank the slot without a search. `Run` delivers the pending
 * `Start` calls, closes the gaps that removals left, and then walks the list. Slots move only
 * while gaps are closed, which also rewrites the noted indices.
 */
#include "Engine/Scene/ComponentSchedule.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Prefetch.h"
#include "Engine/Scene/Component.h"

#include <array>

inline namespace Engine {

namespace {

struct Schedule {
    struct PhaseList {
        /// A removal leaves a null, so that a pass under way keeps its place.
        std::vector<Component*> components;
        bool hasGaps = false;
        /// Of `components`, those whose class prefetches its steps.
        std::size_t prefetching = 0;
    };
    std::array<PhaseList, phaseCount> phases;
    std::vector<Handle<Component>> starting;
};

// Indexed by `Phase`, so the order here must follow the values of that enum.
constexpr std::array<void (Component::*)(), phaseCount> callbacks = {
    &Component::FixedUpdate, &Component::Update, &Component::LateUpdate, &Component::OnGUI};

} // namespace

void ComponentSchedule::Add(Component& component) {
    auto& schedule = Immortal<Schedule>();
    // Cached so that `Remove` subtracts exactly what was added to `prefetching`, which would
    // otherwise drift.
    component.prefetchesSteps = component.GetType().PrefetchesSteps();
    // A component that is enabled twice before its first start is queued twice; `RunStarts` still
    // calls it once, because it checks `started`.
    if (!component.started) {
        schedule.starting.emplace_back(component);
    }
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        if (component.GetType().RunsIn(static_cast<Phase>(phase))) {
            auto& list = schedule.phases[phase];
            component.places[phase] = static_cast<std::uint32_t>(list.components.size());
            list.components.push_back(&component);
            list.prefetching += component.prefetchesSteps;
        }
    }
}

void ComponentSchedule::Remove(Component& component) {
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        if (component.GetType().RunsIn(static_cast<Phase>(phase))) {
            auto& list = Immortal<Schedule>().phases[phase];
            // Erasing instead would shift the later components and make their `places` wrong.
            list.components[component.places[phase]] = nullptr;
            list.hasGaps = true;
            list.prefetching -= component.prefetchesSteps;
        }
    }
}

void ComponentSchedule::Run(Phase phase) {
    RunStarts();
    CloseGaps(phase);
    const auto index = static_cast<std::size_t>(phase);
    const auto& list = Immortal<Schedule>().phases[index];
    const auto& components = list.components;
    const bool prefetching = list.prefetching > 0;
    // The count is fixed up front: if the second of three components enables a fourth, the pass
    // still ends after index 2. Access goes by index because that `push_back` may reallocate the
    // vector.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (prefetching) {
            // A list only removes in the gaps it leaves, so what lies ahead is what the pass will
            // step, unless a step disables it, which a prefetch may ignore.
            PrefetchAhead<Component::prefetchStages, 1>(
                i, count, [&](std::size_t at) { return components[at]; },
                [](const Component& ahead, int stage) {
                    if (ahead.prefetchesSteps) {
                        ahead.PrefetchStep(stage);
                    }
                });
        }
        // Read at the moment of the call, since an earlier step in this pass may have blanked the
        // slot.
        if (Component* const component = components[i]) {
            Log::Guard([&] { (component->*callbacks[index])(); });
        }
    }
}

void ComponentSchedule::RunStarts() {
    auto& starting = Immortal<Schedule>().starting;
    // The size is read anew each turn, so a component that a `Start` enables is started in this
    // same loop.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* const component = starting[i].Get();
        // `started` is set before the call, so a `Start` that throws is not repeated. A component
        // that is not running keeps it false, and the next `Add` queues it again.
        if (component && component->running && !std::exchange(component->started, true)) {
            Log::Guard([&] { component->Start(); });
        }
    }
    starting.clear();
}

void ComponentSchedule::CloseGaps(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    auto& list = Immortal<Schedule>().phases[index];
    if (!std::exchange(list.hasGaps, false)) {
        return;
    }
    std::erase(list.components, nullptr);
    // The order is kept and the indices are renewed: [A, null, C] becomes [A, C], and the place of
    // C goes from 2 to 1.
    for (std::uint32_t place = 0; Component* const component : list.components) {
        component->places[index] = place++;
    }
}

} // namespace Engine
