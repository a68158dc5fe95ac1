#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"

/// Props for the tests of drawing.
namespace Testing {

template <class T>
Handle<T> Place(Vector3 position = {}) {
    const Handle<SceneObject> object = SceneObject::Create();
    object->GetTransform().SetPosition(position);
    return object->AddComponent<T>();
}

/// On a screen of 64 by 64, a unit is 16 pixels and the origin lies in the middle.
inline Handle<Camera> AddFlatCamera() {
    const auto camera = Place<Camera>({0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = 2;
    return camera;
}

/// One unit across.
inline Handle<SpriteRenderer> AddSquare(Color color, Vector3 position = {}) {
    const auto square = Place<SpriteRenderer>(position);
    square->sprite = MakeRef<Sprite>(Texture2D::GetWhite(), Rect{0, 0, 1, 1}, Vector2{0.5, 0.5}, 1);
    square->color = color;
    return square;
}

inline Handle<MeshRenderer> AddShape(PrimitiveType type, const char* shader, Color color,
                                     Vector3 position = {}) {
    const auto shape = Place<MeshRenderer>(position);
    shape->GetSceneObject().AddComponent<MeshFilter>()->sharedMesh = Mesh::CreatePrimitive(type);
    shape->SetSharedMaterial(Material::WithShader(shader));
    shape->GetSharedMaterial()->SetMainColor(color);
    return shape;
}

/// Red and green below, blue and white above.
inline Ref<Texture2D> MakeFourColors() {
    auto texture = MakeRef<Texture2D>(2, 2);
    texture->filterMode = FilterMode::Point;
    texture->SetPixels(std::vector{Color::Red(), Color::Green(), Color::Blue(), Color::White()});
    return texture;
}

} // namespace Testing
