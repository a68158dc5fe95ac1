/*
 * Turns a list of cell values into one mesh of flat quads. Create finds or adds the component and
 * calls Init, which checks the size against the cells, stores them, places the object and calls
 * CreateMesh. CreateMesh works from the stored fields alone, so it can run again after they
 * change.
 */
#include "Core.Runtime/Map/GridMeshRenderer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

DEFINE_TYPE(GridMeshRenderer) {
    table.Field<&GridMeshRenderer::sizeX>("sizeX")
        .Field<&GridMeshRenderer::sizeZ>("sizeZ")
        .Field<&GridMeshRenderer::spacing>("spacing")
        .Field<&GridMeshRenderer::gridProperty>("gridProperty")
        .Requires<MeshFilter>();
}

Handle<GridMeshRenderer> GridMeshRenderer::Create(const Handle<SceneObject>& go, Vector3 size,
                                                  Vector3 spacing, std::span<const int> property) {
    if (!go) {
        return nullptr;
    }
    const Handle<GridMeshRenderer> grid = go->GetOrAddComponent<GridMeshRenderer>();
    // Init may refuse the size; the component is returned all the same, with its former cells and
    // mesh.
    grid->Init(size, spacing, property);
    return grid;
}

void GridMeshRenderer::Init(Vector3 size, Vector3 spacing, std::span<const int> gridProperty) {
    const int columns = TruncateToInt(size.x);
    const int rows = TruncateToInt(size.z);
    // Also where the product matches, a row of less than a cell has no columns to count by, and a
    // negative one would run backwards.
    if (size.x * size.z != static_cast<float>(gridProperty.size()) || columns < 1 || rows < 1) {
        Log::Error("city size wrong!!{}*{}!={}", size.x, size.z, gridProperty.size());
        return;
    }
    this->spacing = spacing;
    sizeX = columns;
    sizeZ = rows;
    this->gridProperty.assign(gridProperty.begin(), gridProperty.end());
    // With positive spacing the cells grow from the object's origin towards +x and +z, so half the
    // extent is taken off: 10 cells of spacing 2 give -10.
    GetTransform().SetLocalPosition(
        {-0.5f * size.x * spacing.x, 0.005f, -0.5f * size.z * spacing.z});
    CreateMesh();
}

void GridMeshRenderer::CreateMesh() {
    if (!mesh) {
        filter = GetComponent<MeshFilter>();
        mesh = filter->GetMesh();
        if (!mesh) {
            mesh = MakeRef<Mesh>();
            filter->SetMesh(mesh);
        }
        mesh->SetName("grid");
    }
    lists.vertices.clear();
    lists.uv.clear();
    lists.triangles.clear();
    // Keeps the division below from dividing by 0 while sizeX still has its initial value.
    const int columns = std::max(sizeX, 1);
    for (std::size_t i = 0; i < gridProperty.size(); ++i) {
        if (gridProperty[i] <= 0) {
            continue;
        }
        const auto cell = static_cast<int>(i);
        // With 3 columns, cell 7 is in row 2, column 1.
        const int row = cell / columns;
        const int column = cell - row * columns;
        const Vector3 p{spacing.x * static_cast<float>(column), 0,
                        spacing.z * static_cast<float>(row)};
        const auto b = static_cast<int>(lists.vertices.size());
        lists.vertices.insert(lists.vertices.end(),
                              {p, p + Vector3{spacing.x, 0, 0}, p + Vector3{0, 0, spacing.z},
                               p + Vector3{spacing.x, 0, spacing.z}});
        lists.uv.insert(lists.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // The two triangles share the edge between b + 1 and b + 2 and wind the same way, so both
        // face the same side.
        lists.triangles.insert(lists.triangles.end(), {b + 2, b + 1, b, b + 2, b + 3, b + 1});
    }
    // The lists come back holding older data, which is why each build clears them before filling
    // them.
    mesh->Exchange(lists);
}
