/*
 * Declares the function that builds new geometry for a primitive type.
 */
#pragma once

#include "Engine/Render/Mesh.h"

inline namespace Engine {

Geometry BuildPrimitive(PrimitiveType type);

} // namespace Engine
