/*
 * Gives UI components access to their rectangle and calls a hook on the components of a whole
 * branch of the scene.
 */
#include "Engine/UI/UIComponent.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Snapshot.h"

#include <stdexcept>

inline namespace Engine {

DEFINE_TYPE(UIComponent) {
    table.Requires<RectTransform>();
}

RectTransform& UIComponent::GetRectTransform() const {
    RectTransform* const rect = RectTransform::Of(GetSceneObject());
    if (!rect) {
        throw std::logic_error(fmt::format("'{}' has no RectTransform", GetName()));
    }
    return *rect;
}

void UIComponent::Broadcast(void (UIComponent::*hook)()) const {
    // The walk ends before the first hook runs, so a hook may alter the hierarchy without
    // disturbing it.
    Snapshot<UIComponent> listeners;
    GetSceneObject().WalkDown(false, [&](const SceneObject& object) {
        listeners.Add(object);
        return false;
    });
    listeners.ForEach([hook](UIComponent& listener) { (listener.*hook)(); });
}

} // namespace Engine
