#include "Core.Runtime/Pools/GameObectExtends.h"

void GameObectExtends::SetParent(SceneObject& object, const Handle<SceneObject>& parent) {
    object.GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr);
}

void GameObectExtends::SetParentAndAlignPos(SceneObject& object,
                                            const Handle<SceneObject>& parent) {
    SetParent(object, parent);
    object.GetTransform().SetLocalPosition(Vector3::Zero());
}

Handle<SceneObject> GameObectExtends::AddChildAndAlignPos(const Handle<SceneObject>& parent,
                                                          std::string name) {
    const Handle<SceneObject> child = SceneObject::Create(std::move(name));
    SetParentAndAlignPos(*child, parent);
    return child;
}
