#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace Bench {

/// Gives `object` a rect transform of `size`.
inline Handle<RectTransform> AddRect(const Handle<SceneObject>& object, Vector2 size) {
    const Handle<RectTransform> rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

/// A new object under `parent`, where it keeps its local place.
inline Handle<SceneObject> AddChild(const Handle<SceneObject>& parent, const char* name) {
    const Handle<SceneObject> child = SceneObject::Create(name);
    child->GetTransform().SetParent(parent->GetTransform(), false);
    return child;
}

} // namespace Bench
