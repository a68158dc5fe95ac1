#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

inline namespace Engine {

/// The one vertex format of everything that is drawn.
struct Vertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
    Vector3 normal{0, 0, -1};
};

/// The part of a vertex that sprites and most shaders read: a batch whose shader reads no more
/// gives the graphics driver about half the bytes to copy and fetch.
struct SlimVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
};

} // namespace Engine
