#pragma once

#include "Engine/Base/Type.h"
#include "Engine/Scene/SceneObject.h"

/// Objects from the JSON of their authored fields, without files. A reference is the name of an
/// asset that was made, or given to `Provide`, earlier in the test.
namespace Testing {

void Provide(const std::string& name, const Ref<Asset>& asset);
void ReadFields(Object& object, std::string_view json);

template <class T>
Ref<T> Author(const std::string& name, std::string_view json) {
    const Ref<T> asset = MakeRef<T>();
    ReadFields(*asset, json);
    Provide(name, asset);
    return asset;
}

/// A component on a new object, which wakes with its fields set.
template <class T>
Handle<T> Spawn(std::string_view json = "{}",
                const Handle<SceneObject>& object = SceneObject::Create()) {
    object->SetActive(false);
    const Handle<T> component = object->AddComponent<T>();
    ReadFields(*component, json);
    object->SetActive(true);
    return component;
}

} // namespace Testing
