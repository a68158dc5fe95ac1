/*
 * Builds views over pixels and tests boxes against the planes of a view. Frustum draws its planes
 * from the rows of worldToClip once, and Sees then needs only sums of products.
 */
#include "Engine/Render/View.h"

#include <cmath>

inline namespace Engine {

View View::OfPixels(Ref<RenderTexture> target) {
    // Deep enough for any tilted or displaced part of a flat layout.
    constexpr float depth = 1e5f;
    // Read before the target is moved from in the next statement.
    const auto [width, height] = target->GetSize();
    return {std::move(target), Matrix4x4::Ortho(0, width, 0, height, depth, -depth)};
}

bool View::SeesLayer(int layer) const {
    // The range check comes first because a shift by 32 or more is undefined. A mask of 5 sees
    // layers 0 and 2.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1);
}

Frustum::Frustum(const Matrix4x4& worldToClip) {
    const Vector4 w = worldToClip.GetRow(3);
    for (int lane = 0; lane < laneCount; ++lane) {
        const int plane = lane % 6;
        const Vector4 row = worldToClip.GetRow(plane / 2);
        // Inside means -w <= x <= w, and likewise for y and z, so w + row and w - row are both at
        // least 0 there. Lane 3 takes w - y.
        const Vector4 value = plane % 2 == 0 ? w + row : w - row;
        a[lane] = value.x;
        b[lane] = value.y;
        c[lane] = value.z;
        d[lane] = value.w;
        reachA[lane] = std::abs(value.x);
        reachB[lane] = std::abs(value.y);
        reachC[lane] = std::abs(value.z);
    }
}

bool Frustum::Sees(const Bounds& bounds) const {
    const Vector3 center = bounds.center;
    const Vector3 extents = bounds.GetExtents();
    int behind = 0;
    for (int i = 0; i < laneCount; ++i) {
        const float distance = a[i] * center.x + b[i] * center.y + c[i] * center.z + d[i];
        const float reach = reachA[i] * extents.x + reachB[i] * extents.y + reachC[i] * extents.z;
        // Even the corner farthest along the normal is behind: a distance of -2 and a reach of 1
        // give -1. Only the sign counts, so the planes need no normalizing.
        behind |= distance + reach < 0 ? 1 : 0;
    }
    return behind == 0;
}

Vector3 View::GetDirectionTo(Vector3 point) const {
    return orthographic ? forward : (point - position).Normalized();
}

} // namespace Engine
