#include "Engine/Scene/ComponentSchedule.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Component.h"

#include <array>

inline namespace Engine {

namespace {

struct Schedule {
    struct PhaseList {
        /// A removal leaves a null, so that a pass under way keeps its place.
        std::vector<Component*> components;
        bool hasGaps = false;
    };
    std::array<PhaseList, phaseCount> phases;
    std::vector<Handle<Component>> starting;
};

constexpr std::array<void (Component::*)(), phaseCount> callbacks = {
    &Component::FixedUpdate, &Component::Update, &Component::LateUpdate, &Component::OnGUI};

} // namespace

void ComponentSchedule::Add(Component& component) {
    auto& schedule = Immortal<Schedule>();
    if (!component.started) {
        schedule.starting.emplace_back(component);
    }
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        if (component.GetType().RunsIn(static_cast<Phase>(phase))) {
            auto& components = schedule.phases[phase].components;
            component.places[phase] = static_cast<std::uint32_t>(components.size());
            components.push_back(&component);
        }
    }
}

void ComponentSchedule::Remove(Component& component) {
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        if (component.GetType().RunsIn(static_cast<Phase>(phase))) {
            auto& list = Immortal<Schedule>().phases[phase];
            list.components[component.places[phase]] = nullptr;
            list.hasGaps = true;
        }
    }
}

void ComponentSchedule::Run(Phase phase) {
    RunStarts();
    CloseGaps(phase);
    const auto index = static_cast<std::size_t>(phase);
    const auto& components = Immortal<Schedule>().phases[index].components;
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* const component = components[i]) {
            Log::Guard([&] { (component->*callbacks[index])(); });
        }
    }
}

void ComponentSchedule::RunStarts() {
    auto& starting = Immortal<Schedule>().starting;
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* const component = starting[i].Get();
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
    for (std::uint32_t place = 0; Component* const component : list.components) {
        component->places[index] = place++;
    }
}

} // namespace Engine
