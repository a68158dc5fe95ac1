#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Math/Vector2.h"

inline namespace Engine {

class Camera;

/// A component that can let pointers through the graphics on and below its object.
class IRaycastFilter {
public:
    /// Asked for a point that lies in a graphic's rectangle; false lets it through. May run
    /// scripts.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Handle<Camera> eventCamera) = 0;

protected:
    ~IRaycastFilter() = default;
};

} // namespace Engine
