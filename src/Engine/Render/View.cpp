#include "Engine/Render/View.h"

inline namespace Engine {

View View::OfPixels(Ref<RenderTexture> target) {
    // Deep enough for any tilted or displaced part of a flat layout.
    constexpr float depth = 1e5f;
    const auto [width, height] = target->GetSize();
    return {std::move(target), Matrix4x4::Ortho(0, width, 0, height, depth, -depth)};
}

bool View::SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1);
}

bool View::Sees(const Bounds& bounds) const {
    const Vector4 center = Vector4::FromXYZ(bounds.center, 1);
    const Vector3 extents = bounds.GetExtents();
    const auto isBehind = [&](Vector4 plane) {
        const Vector3 reach{std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)};
        return Vector4::Dot(plane, center) + Vector3::Dot(reach, extents) < 0;
    };
    const Vector4 w = worldToClip.GetRow(3);
    for (int axis = 0; axis < 3; ++axis) {
        if (isBehind(w + worldToClip.GetRow(axis)) || isBehind(w - worldToClip.GetRow(axis))) {
            return false;
        }
    }
    return true;
}

Vector3 View::GetDirectionTo(Vector3 point) const {
    return orthographic ? forward : (point - position).Normalized();
}

} // namespace Engine
