#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Text/TextLayout.h"

#include <span>
#include <string>
#include <vector>

/// One line of a link: where a tap counts, and the box of its quads, which an underline is placed
/// from.
struct HrefBound {
    Rect selectBound;
    Rect textBound;
};

/// A link of a laid-out text: the vertices of its text's quads in the mesh, and its boxes there.
struct HrefRange {
    /// The first vertex of its text, and the last.
    int startIndex = 0;
    int endIndex = 0;
    /// The whole href value.
    std::string name;
    /// A box for each line that it runs over.
    std::vector<HrefBound> boxes;

    /// Boxes its quads on each of the `lines` that its text runs over, with four vertices to a
    /// unit as the generator gives them. Each line's hit box grows by `grow` parts of its width and
    /// height, half on either side. No box for a line whose quads the rectangle cut off, nor for
    /// an empty text.
    void Box(std::span<const Vertex> vertices, std::span<const TextLine> lines, Vector2 grow = {});

    /// Whether `point` is in one of its hit boxes.
    bool Contains(Vector2 point) const;
};
