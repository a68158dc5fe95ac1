#include "GamePlay/Widgets/HrefRange.h"

#include <algorithm>

void HrefRange::Box(std::span<const Vertex> vertices, std::span<const TextLine> lines,
                    Vector2 grow) {
    boxes.clear();
    // The layout's lines say which quads stand together: their corners cannot, as a raised glyph
    // such as "^" ends above the next one's top.
    const int first = startIndex / 4;
    const int last = std::min((endIndex + 1) / 4, static_cast<int>(vertices.size() / 4));
    // The lines come in the order of the text: each link looks only at its own, however many
    // the text has.
    const auto from = std::ranges::partition_point(
        lines, [&](const TextLine& line) { return line.end <= first; });
    for (const TextLine& line : std::ranges::subrange(from, lines.end())) {
        if (line.begin >= last) {
            break;
        }
        const int begin = std::max(first, line.begin);
        const int end = std::min(last, line.end);
        if (begin >= end) {
            continue;
        }
        const std::span<const Vertex> quads =
            vertices.subspan(begin * std::size_t{4}, (end - begin) * std::size_t{4});
        Vector2 min = quads.front().position.XY();
        Vector2 max = min;
        for (const Vertex& vertex : quads) {
            min = Vector2::Min(min, vertex.position.XY());
            max = Vector2::Max(max, vertex.position.XY());
        }
        const Vector2 margin = Vector2::Scale(max - min, grow) / 2;
        boxes.push_back({Rect::FromMinMax(min - margin, max + margin), Rect::FromMinMax(min, max)});
    }
}

bool HrefRange::Contains(Vector2 point) const {
    return std::ranges::any_of(
        boxes, [&](const HrefBound& bound) { return bound.selectBound.Contains(point); });
}
