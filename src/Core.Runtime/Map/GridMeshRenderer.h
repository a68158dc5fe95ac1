#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Component.h"

#include <span>

inline namespace Engine {
class MeshFilter;
class SceneObject;
} // namespace Engine

/// Draws the city's building grid: a flat quad for each cell whose value is above 0, one cell
/// across, under its scene object, which it centres on its parent. The mesh is its filter's, named
/// "grid"; the material comes with the object. A component of the scene; main thread.
class GridMeshRenderer final : public Component {
    DECLARE_TYPE(GridMeshRenderer, Component)

public:
    /// The object's grid, added when it has none, and set up. None without an object.
    static Handle<GridMeshRenderer> Create(const Handle<SceneObject>& go, Vector3 size,
                                           Vector3 spacing, std::span<const int> property);

    /// Takes `size.x` cells a row and `size.z` rows, row by row, each `spacing.x` by `spacing.z`,
    /// and builds the mesh. A size that does not match the cells, or is less than one cell a side,
    /// is refused with an error in the log, and the mesh stays as it was.
    void Init(Vector3 size, Vector3 spacing, std::span<const int> gridProperty);

    void CreateMesh();

    int sizeX = 0;
    int sizeZ = 0;
    Vector3 spacing;
    std::vector<int> gridProperty;

private:
    Handle<MeshFilter> filter;
    Ref<Mesh> mesh;
    /// The lists of the build before the last, which the next fills.
    Mesh::Lists lists;
};
