#include "GamePlay/Widgets/HrefRange.h"

#include <algorithm>
#include <utility>

void HrefRange::Box(std::span<const Vertex> vertices, Vector2 grow) {
    boxes.clear();
    const int count = static_cast<int>(vertices.size());
    if (startIndex < 0 || startIndex >= count) {
        return;
    }
    const auto close = [&](Vector2 min, Vector2 max) {
        const Rect box = Rect::FromMinMax(min, max);
        const Vector2 margin{box.width * grow.x / 2, box.height * grow.y / 2};
        boxes.push_back({Rect::FromMinMax(min - margin, max + margin), box});
    };
    Vector2 min = vertices[startIndex].position.XY();
    Vector2 max = min;
    float pen = min.x;
    for (int i = startIndex; i <= endIndex && i < count; ++i) {
        const Vector2 point = vertices[i].position.XY();
        // The pen goes back only on the next line, and a quad that starts below the box is on the
        // next line too, however far left the lines start.
        if (i % 4 == 0 && (std::exchange(pen, point.x) > point.x || point.y < min.y)) {
            close(min, max);
            min = max = point;
        }
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    close(min, max);
}

bool HrefRange::Contains(Vector2 point) const {
    return std::ranges::any_of(
        boxes, [&](const HrefBound& bound) { return bound.selectBound.Contains(point); });
}
