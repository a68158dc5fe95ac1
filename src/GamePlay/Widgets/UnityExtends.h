#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"

/// Small helpers over scene objects, components and UI graphics, which the scripts call as members
/// of those classes. Each forgives an object that is gone, except `SetBrightness`. Main thread.
class UnityExtends {
public:
    static constexpr float COLOR_MINI_FACTOR = 0.02745098f;
    static const Color colorBlack;

    static void SetActiveGO(const Handle<Component>& component, bool active);
    static void SetActiveGO(const Handle<SceneObject>& object, bool active);

    /// The object's component of that kind, added when it has none; empty for a gone object.
    static Handle<Component> RequireComponent(const Handle<Component>& component, const Type* kind);
    static Handle<Component> RequireComponent(const Handle<SceneObject>& object, const Type* kind);

    template <class T>
    static Handle<T> RequireComponent(const Handle<SceneObject>& object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }
    template <class T>
    static Handle<T> RequireComponent(const Handle<Component>& component) {
        return component ? RequireComponent<T>(Handle<SceneObject>(component->GetSceneObject()))
                         : nullptr;
    }

    /// Grey is a black tint, which the grey drawing turns into grey; white is the normal look.
    static void SetGray(const Handle<Graphic>& graphic, bool gray);
    static void SetBlack(const Handle<Graphic>& graphic);
    static void SetBright(const Handle<Graphic>& graphic);
    /// Never darker than `COLOR_MINI_FACTOR`, so that a dark graphic still reads as not grey.
    static void SetBrightness(Graphic& graphic, float brightness);
};
