#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Render/RenderTexture.h"

inline namespace Engine {

class Camera;

/// A way of looking at the world, and the picture that it is drawn into.
struct View {
    /// Looks along z at the target's pixels, (0, 0) at the bottom left.
    static View OfPixels(Ref<RenderTexture> target);

    Ref<RenderTexture> target;
    Matrix4x4 worldToClip;
    Vector3 position;
    Vector3 right = Vector3::Right();
    Vector3 up = Vector3::Up();
    Vector3 forward = Vector3::Forward();
    bool orthographic = true;
    int cullingMask = -1;
    /// Without it, things cover each other only in the order in which they are drawn.
    bool usesDepth = false;
    /// Null unless the view is a camera's.
    const Camera* camera = nullptr;

    bool SeesLayer(int layer) const;

    /// Along the line of sight through `point`, away from the eye.
    Vector3 GetDirectionTo(Vector3 point) const;
};

/// The six planes that bound what a view sees, worked out once for all the boxes it tests.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& worldToClip);

    /// False only if the box is certainly out of sight.
    bool Sees(const Bounds& bounds) const;

private:
    // Eight lanes, the last two repeating the first, so that a test runs as whole vectors.
    static constexpr int laneCount = 8;

    // By component, so that a test reads each term of all planes from a run of its own. The
    // reach of a box along a plane's normal takes the normal's magnitudes.
    float a[laneCount], b[laneCount], c[laneCount], d[laneCount];
    float reachA[laneCount], reachB[laneCount], reachC[laneCount];
};

} // namespace Engine
