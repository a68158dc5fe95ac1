#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

inline namespace Engine {
class Sprite;
} // namespace Engine

/// A row of buff icons above a unit, centred on the bar's origin along its local x axis, that keeps
/// facing `lookTarget`. Each icon is a copy of `baseBuffIcon` under the bar, with a sprite of its
/// own. A script may destroy an icon that it was handed: the next layout leaves it out. A component
/// of the battle's templates; main thread.
class BuffBar final : public Component {
    DECLARE_TYPE(BuffBar, Component)

public:
    /// The bar turns its forward axis to it every frame.
    Handle<Transform> lookTarget;
    /// The template of one icon, which carries a sprite renderer.
    Handle<SceneObject> baseBuffIcon;
    /// Of one icon, along the bar's local x axis.
    float width = 0.22f;
    /// Between two icons.
    float space = 0.01f;
    /// In the order they were added.
    std::vector<Handle<SceneObject>> buffIcons;

    /// The new icon, laid out with the others; none without `baseBuffIcon`.
    Handle<SceneObject> AddBuffIcon(const Ref<Sprite>& sp);
    /// Destroys the icon; the others move at once.
    void RemoveBuffIcon(const Handle<SceneObject>& go);
    void RefreshBuffPos();

    void Update() override;
};
