#pragma once

#include "Engine/Scene/SceneObject.h"

/// Parenting shorthands that the scene-object pools and their users share.
class GameObectExtends {
public:
    /// Keeps the world position. Without a parent the object goes to the top of the scene.
    static void SetParent(SceneObject& object, const Handle<SceneObject>& parent);

    /// Puts the object at its parent's origin.
    static void SetParentAndAlignPos(SceneObject& object, const Handle<SceneObject>& parent);
    static Handle<SceneObject> AddChildAndAlignPos(const Handle<SceneObject>& parent,
                                                   std::string name);

    /// Destroys the object, if there is one.
    static void SafeRelease(const Handle<SceneObject>& object) { Object::Destroy(object); }
};
