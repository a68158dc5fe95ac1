#pragma once

#include "Engine/Math/Vector2.h"

inline namespace Engine {

/// An axis-aligned rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return FromPositionSize(min, max - min);
    }

    constexpr float GetXMax() const { return x + width; }
    constexpr float GetYMax() const { return y + height; }
    constexpr Vector2 GetMin() const { return {x, y}; }
    constexpr Vector2 GetMax() const { return {GetXMax(), GetYMax()}; }
    constexpr Vector2 GetSize() const { return {width, height}; }
    constexpr Vector2 GetCenter() const { return GetMin() + GetSize() / 2; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// The least edges belong to the rectangle, the greatest do not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < GetXMax() && point.y >= y && point.y < GetYMax();
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.GetXMax() > x && other.x < GetXMax() && other.GetYMax() > y &&
               other.y < GetYMax();
    }

    /// Empty, with no negative size, when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min = Vector2::Max(GetMin(), other.GetMin());
        return FromMinMax(min, Vector2::Max(min, Vector2::Min(GetMax(), other.GetMax())));
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// Padding inside the edges of a rectangle.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    /// Floats, because layout works in them and their sums cannot overflow.
    constexpr float GetHorizontal() const {
        return static_cast<float>(left) + static_cast<float>(right);
    }
    constexpr float GetVertical() const {
        return static_cast<float>(top) + static_cast<float>(bottom);
    }

    constexpr bool operator==(const RectOffset&) const = default;
};

} // namespace Engine
