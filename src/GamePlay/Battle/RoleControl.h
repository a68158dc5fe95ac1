#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Base/Handle.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <optional>
#include <string>

inline namespace Engine {
class Renderer;
} // namespace Engine

/// A named attach point of a model.
struct HookItem {
    static void Describe(FieldTable<HookItem>& table);

    HookItem() = default;
    HookItem(std::string name, Handle<Transform> t) : Name(std::move(name)), Trf(std::move(t)) {}

    std::string Name;
    Handle<Transform> Trf;
};

/// Sits on a unit's model: finds its attach points by name, and flashes its material when it is
/// hit. Main thread.
class RoleControl final : public Component {
    DECLARE_TYPE(RoleControl, Component)

public:
    /// Whose material flashes.
    Handle<Renderer> modeRenderer;
    /// The scripts' own.
    Color hitColor{0.5f, 0.49f, 0.49f, 1};
    /// How long a flash lasts, in seconds.
    float keepTime = 0.1f;
    /// Read once into the lookup by name; of two with one name, the second and those after it are
    /// left out, with an error.
    Ref<Array<HookItem>> hooks;

    void Awake() override { BuildHooks(); }

    /// Null when no hook has that name.
    Handle<Transform> GetHookTrf(const std::string& name);
    /// A flash that runs already is not stopped: the first to end puts the material back.
    void HitFlash();
    void StopHitFlash();

private:
    void BuildHooks();
    Routine Flash();
    void SetFresnel(float value);

    std::optional<std::map<std::string, Handle<Transform>, std::less<>>> hookDict;
    Routine curFlashCoroutine;
};
