#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Math/Vector4.h"
#include "Engine/UI/MeshBuilder.h"

inline namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

/// Which part of a picture shows.
struct ImageFill {
    FillMethod method;
    float amount;

    /// Where it starts. Horizontal: left, right. Vertical: bottom, top. Radial90: the corners, and
    /// Radial180: the edges, both clockwise from the bottom (left). Radial360: bottom, right, top,
    /// left.
    int origin;
    bool clockwise;
};

/// A picture that its border cuts into nine.
struct SpriteSlices {
    /// The picture's own size and its border (left, bottom, right, top), in units of the canvas.
    Vector2 size;
    Vector4 border;
    Rect uv;
    bool hasCenter;
};

/// The ways of laying a picture over a rectangle.
class ImageMesh {
public:
    ImageMesh(MeshBuilder& builder, const Rect& area, Color32 color)
        : builder(builder), area(area), color(color) {}

    /// The corners keep their size, unless the area is too small for them; the rest stretches.
    void AddSliced(const SpriteSlices& slices) const { AddGrid(slices, false); }

    /// The same, but the rest repeats, from the bottom left.
    void AddTiled(const SpriteSlices& slices) const { AddGrid(slices, true); }

    void AddFilled(const ImageFill& fill, const Rect& uv) const;

private:
    void AddGrid(const SpriteSlices& slices, bool repeats) const;
    void AddBar(const ImageFill& fill, const Rect& uv) const;
    void AddFan(const ImageFill& fill, const Rect& uv) const;

    MeshBuilder& builder;
    Rect area;
    Color32 color;
};

} // namespace Engine
