#pragma once

#include "Engine/Scene/SceneObject.h"

#include <optional>

inline namespace Engine {

/// Where a copy stands when it wakes.
struct Placement {
    /// Without one the copy is a root of the active scene.
    Handle<Transform> parent;
    /// Whether the copy takes the original's world pose; otherwise it takes its local values.
    bool keepWorldPose = false;
    /// In world space; each holds over the original's.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// Copies a tree, a template or a live one, with its authored fields. References into the tree
/// lead into the copy. The copy keeps the original's name, and wakes before this returns.
Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Placement& where = {});

/// Copies the component's whole scene object, and returns the component's twin.
Handle<Component> InstantiateComponent(const Component& original, const Placement& where = {});

template <class T>
    requires std::is_base_of_v<Component, T>
Handle<T> Instantiate(const Handle<T>& original, const Placement& where = {}) {
    return InstantiateComponent(*original, where).template As<T>();
}

} // namespace Engine
