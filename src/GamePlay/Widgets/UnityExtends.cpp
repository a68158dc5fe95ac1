/*
 * Wraps common calls on objects, components and graphics in null checks, so that callers need none
 * of their own. The component overloads go through the component's scene object, and the colour
 * helpers replace the graphic's whole colour, alpha included.
 */
#include "GamePlay/Widgets/UnityExtends.h"

#include <algorithm>

const Color UnityExtends::colorBlack{COLOR_MINI_FACTOR, COLOR_MINI_FACTOR, COLOR_MINI_FACTOR, 1};

void UnityExtends::SetActiveGO(const Handle<Component>& component, bool active) {
    if (component) {
        component->GetSceneObject().SetActive(active);
    }
}

void UnityExtends::SetActiveGO(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

Handle<Component> UnityExtends::RequireComponent(const Handle<Component>& component,
                                                 const Type* kind) {
    return component ? RequireComponent(Handle<SceneObject>(component->GetSceneObject()), kind)
                     : nullptr;
}

// Looks before it adds, so a second call finds the component that the first one added. A null
// `kind` gives null, as a missing object does.
Handle<Component> UnityExtends::RequireComponent(const Handle<SceneObject>& object,
                                                 const Type* kind) {
    if (!object || !kind) {
        return nullptr;
    }
    const Handle<Component> found = object->GetComponent(*kind);
    return found ? found : object->AddComponent(*kind);
}

void UnityExtends::SetGray(const Handle<Graphic>& graphic, bool gray) {
    if (graphic) {
        // This is full black, unlike `colorBlack`, whose channels stay at `COLOR_MINI_FACTOR`; the
        // two must not be swapped.
        graphic->SetColor(gray ? Color::Black() : Color::White());
    }
}

void UnityExtends::SetBlack(const Handle<Graphic>& graphic) {
    if (graphic) {
        graphic->SetColor(colorBlack);
    }
}

void UnityExtends::SetBright(const Handle<Graphic>& graphic) {
    if (graphic) {
        graphic->SetColor(Color::White());
    }
}

void UnityExtends::SetBrightness(Graphic& graphic, float brightness) {
    // Brightness 0 becomes `COLOR_MINI_FACTOR`, 0.5 stays as it is, and 2 becomes 1.
    const float b = std::clamp(brightness, COLOR_MINI_FACTOR, 1.0f);
    graphic.SetColor({b, b, b, 1});
}
