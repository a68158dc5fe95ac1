#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Base/EnumInfo.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Render/Geometry.h"

#include <optional>

inline namespace Engine {

/// Centred on the origin and one unit across. The quad faces -z; the plane faces up and is ten
/// units across; the cylinder stands along y and is two units tall.
enum class PrimitiveType { Quad, Plane, Cube, Sphere, Cylinder };
ENUM_NAMES(PrimitiveType, Quad, Plane, Cube, Sphere, Cylinder);

/// Vertices, and one list of triangles for each material that draws them. Front faces are
/// clockwise. Vertices beyond the end of a shorter attribute list take that attribute's default.
class Mesh : public Asset {
    DECLARE_TYPE(Mesh, Asset)

public:
    static Ref<Mesh> CreatePrimitive(PrimitiveType type);

    const std::vector<Vector3>& GetVertices() const { return vertices; }
    int GetVertexCount() const { return static_cast<int>(vertices.size()); }

    /// A list of triangles that names a vertex which no longer exists is dropped.
    void SetVertices(const std::vector<Vector3>& value);

    const std::vector<Vector3>& GetNormals() const { return normals; }
    void SetNormals(const std::vector<Vector3>& value);

    const std::vector<Color>& GetColors() const { return colors; }
    void SetColors(const std::vector<Color>& value);

    /// The channels are 0 and 1.
    const std::vector<Vector2>& GetUVs(int channel) const;
    void SetUVs(int channel, const std::vector<Vector2>& value);

    int GetSubMeshCount() const { return 1 + static_cast<int>(extraSubMeshes.size()); }
    const std::vector<int>& GetTriangles(int subMesh = 0) const;

    /// Throws unless each three name vertices that exist. `subMesh` may be one past the last.
    void SetTriangles(const std::vector<int>& value, int subMesh = 0);

    /// Replaces everything.
    void Assign(std::span<const Vertex> newVertices, std::span<const uint32_t> indices);

    /// What a mesh that is built again and again is made of.
    struct Lists {
        std::vector<Vector3> vertices;
        std::vector<Vector2> uv;
        std::vector<int> triangles;
    };

    /// Takes the lists in place of everything, and hands back its own, so that the next build
    /// fills them without allocating or copying. Throws, and changes nothing, unless each three
    /// triangles name vertices that exist.
    void Exchange(Lists& lists);
    void Clear() { Assign({}, {}); }

    /// Averages the faces around each vertex.
    void RecalculateNormals();

    Bounds GetBounds() const { return bounds; }

    /// As it is drawn: the sub-meshes' indices follow each other.
    Geometry& GetGeometry();
    size_t GetFirstIndex(int subMesh) const;

private:
    void OnFieldsSet() override;

    bool NamesTriangles(const std::vector<int>& indices) const {
        return NamesTriangles(indices, vertices.size());
    }
    static bool NamesTriangles(const std::vector<int>& indices, size_t vertexCount);
    void CheckTriangles(const std::vector<int>& indices) const;
    static void CheckTriangles(const std::vector<int>& indices, size_t vertexCount);
    void UpdateBounds();
    void BuildGeometry();

    /// Authored in place of the lists.
    std::optional<PrimitiveType> primitive;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv0;
    std::vector<Vector2> uv1;
    std::vector<int> triangles;
    std::vector<std::vector<int>> extraSubMeshes;

    Bounds bounds;
    Geometry geometry;
    bool isGeometryStale = false;
};

} // namespace Engine
