/*
 * Builds the primitive shapes out of rectangular patches. AddPatch samples a function over u and v
 * from 0 to 1 and joins the samples into clockwise triangles; the shapes differ in that function
 * and in the size of the grid. BuildPrimitive adds one or more patches to an empty geometry and
 * returns it.
 */
#include "Engine/Render/Primitives.h"

inline namespace Engine {

namespace {

constexpr int segments = 24;

/// Adds a grid over a surface. Seen from the front, u runs to the right and v upwards.
template <class Surface>
void AddPatch(Geometry& geometry, int columns, int rows, Surface vertexAt) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Both ends are included, so 24 by 12 cells take 25 by 13 = 325 vertices. On a round shape the
    // first and last columns coincide but differ in u, which lets a texture close at the seam.
    // Neither count may be zero, as both divide.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv{static_cast<float>(column) / static_cast<float>(columns),
                             static_cast<float>(row) / static_cast<float>(rows)};
            const auto here = static_cast<uint32_t>(vertices.size());
            // The vertex above is not added yet, but the next row brings it. For a single cell,
            // here is 0 and above is 2, giving 0, 2, 3 and 3, 1, 0.
            const uint32_t above = here + columns + 1;
            vertices.push_back(vertexAt(uv));
            vertices.back().uv0 = uv;
            if (row < rows && column < columns) {
                indices.insert(indices.end(), {here, above, above + 1, above + 1, here + 1, here});
            }
        }
    }
    geometry.Append(vertices, indices);
}

void AddSquare(Geometry& geometry, Vector3 normal, float distance, float size) {
    // Up must not be parallel to the normal, or the cross product would be zero; this works for
    // normals along an axis.
    const Vector3 up = normal.y == 0 ? Vector3::Up() : Vector3::Forward();
    const Vector3 right = Vector3::Cross(normal, up);
    AddPatch(geometry, 1, 1, [&](Vector2 uv) {
        const Vector3 offset = right * (uv.x - 0.5f) + up * (uv.y - 0.5f);
        return Vertex{.position = normal * distance + offset * size, .normal = normal};
    });
}

Vector3 GetOutward(float turns) {
    return {std::cos(turns * 2 * Pi), 0, std::sin(turns * 2 * Pi)};
}

void AddSphere(Geometry& geometry) {
    // u covers a full turn and v half of one, so half as many rows make every cell 15 degrees each
    // way. v = 0 is the bottom pole and v = 1 the top.
    AddPatch(geometry, segments, segments / 2, [](Vector2 uv) {
        const Vector3 normal =
            GetOutward(uv.x) * std::sin(uv.y * Pi) + Vector3::Down() * std::cos(uv.y * Pi);
        return Vertex{.position = normal / 2, .normal = normal};
    });
}

void AddCylinder(Geometry& geometry) {
    AddPatch(geometry, segments, 1, [](Vector2 uv) {
        const Vector3 normal = GetOutward(uv.x);
        return Vertex{.position = normal / 2 + Vector3::Up() * (uv.y * 2 - 1), .normal = normal};
    });
    for (const Vector3 end : {Vector3::Up(), Vector3::Down()}) {
        AddPatch(geometry, segments, 1, [&](Vector2 uv) {
            // The top shrinks from 0.5 to 0 as v rises and the bottom grows from 0 to 0.5, so both
            // ends face outwards.
            const float radius = (end.y > 0 ? 1 - uv.y : uv.y) / 2;
            return Vertex{.position = end + GetOutward(uv.x) * radius, .normal = end};
        });
    }
}

} // namespace

Geometry BuildPrimitive(PrimitiveType type) {
    Geometry geometry;
    switch (type) {
    case PrimitiveType::Quad: AddSquare(geometry, Vector3::Back(), 0, 1); break;
    case PrimitiveType::Plane: AddSquare(geometry, Vector3::Up(), 0, 10); break;
    case PrimitiveType::Cube:
        // Six separate squares make 24 vertices, because corners cannot be shared between faces
        // with different normals.
        for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
            AddSquare(geometry, axis, 0.5f, 1);
            AddSquare(geometry, -axis, 0.5f, 1);
        }
        break;
    case PrimitiveType::Sphere: AddSphere(geometry); break;
    case PrimitiveType::Cylinder: AddCylinder(geometry); break;
    }
    return geometry;
}

} // namespace Engine
