#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Render/Vertex.h"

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

    /// Boxes its quads line by line. A line ends where the pen goes back, and where a quad starts
    /// below the box, wherever the lines start. Each line's hit box grows by `grow` parts of its
    /// width and height, half on either side. No boxes when its text is not among `vertices`, as
    /// when the rectangle cut it off.
    void Box(std::span<const Vertex> vertices, Vector2 grow = {});

    /// Whether `point` is in one of its hit boxes.
    bool Contains(Vector2 point) const;
};
