#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

inline namespace Engine {
class Renderer;
} // namespace Engine

/// A named attach point of a unit's model.
struct HookItem {
    static void Describe(FieldTable<HookItem>& table);

    HookItem() = default;
    HookItem(std::string name, Handle<Transform> t) : Name(std::move(name)), Trf(std::move(t)) {}

    std::string Name;
    Handle<Transform> Trf;
};

/// On a unit's model: finds its attach points by name, and flashes its material when it is hit.
/// Owned by its scene object; main thread.
class RoleControl final : public Component {
    DECLARE_TYPE(RoleControl, Component)

public:
    /// The renderer whose own material flashes.
    Handle<Renderer> modeRenderer;
    /// For the scripts; nothing here reads it.
    Color hitColor{0.5f, 0.49f, 0.49f, 1};
    /// How long a flash lasts, in seconds of scaled time.
    float keepTime = 0.1f;
    /// Read into the table of names at the start, or at the first `GetHookTrf` before it; later
    /// changes do nothing.
    std::vector<HookItem> hooks;

    /// None when no hook has that name.
    Handle<Transform> GetHookTrf(const std::string& name);
    /// Turns "_FresnelON" on for `keepTime`. A flash under way goes on, and its end turns the new
    /// one off.
    void HitFlash();
    void StopHitFlash();

    void Start() override { BuildHookDict(); }

private:
    /// Enters the hooks in their order, and throws at the first name that is taken; those after it
    /// are left out.
    void BuildHookDict();
    Routine Flash();

    std::optional<std::unordered_map<std::string, Handle<Transform>>> hookDict;
    Routine curFlashCoroutine;
};
