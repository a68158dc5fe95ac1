#include "Engine/Render/View.h"

#include <cmath>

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

Frustum::Frustum(const Matrix4x4& worldToClip) {
    const Vector4 w = worldToClip.GetRow(3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 row = worldToClip.GetRow(axis);
        for (const int side : {0, 1}) {
            const Vector4 plane = side == 0 ? w + row : w - row;
            const int i = 2 * axis + side;
            a[i] = plane.x;
            b[i] = plane.y;
            c[i] = plane.z;
            d[i] = plane.w;
        }
    }
}

bool Frustum::Sees(const Bounds& bounds) const {
    const Vector3 center = bounds.center;
    const Vector3 extents = bounds.GetExtents();
    bool isBehind = false;
    for (int i = 0; i < planeCount; ++i) {
        const float reach =
            std::abs(a[i]) * extents.x + std::abs(b[i]) * extents.y + std::abs(c[i]) * extents.z;
        isBehind |= a[i] * center.x + b[i] * center.y + c[i] * center.z + d[i] + reach < 0;
    }
    return !isBehind;
}

Vector3 View::GetDirectionTo(Vector3 point) const {
    return orthographic ? forward : (point - position).Normalized();
}

} // namespace Engine
