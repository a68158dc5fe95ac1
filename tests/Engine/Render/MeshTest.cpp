#include "Props.h"
#include "Support/Pictures.h"

using namespace Testing;

TEST(Mesh, DrawsSubMeshesWhoseIndicesNeedThirtyTwoBits) {
    OpenScreen();
    AddFlatCamera();
    const auto shape = AddShape(PrimitiveType::Quad, "Unlit", Color::Red());
    shape->SetSharedMaterials({shape->GetSharedMaterial(), Material::WithShader("Unlit")});
    const auto filter = shape->GetComponent<MeshFilter>();
    const Ref<Mesh> shared = filter->sharedMesh;

    constexpr int first = 70000;
    std::vector<Vector3> vertices(first);
    vertices.insert(vertices.end(), {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}});
    filter->GetMesh()->SetVertices(vertices);
    filter->GetMesh()->SetTriangles({first, first + 1, first + 2});
    filter->GetMesh()->SetTriangles({first + 2, first + 3, first}, 1);

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(PixelIs(picture, 5, 58, Color::Red()));
    EXPECT_TRUE(PixelIs(picture, 58, 5, Color::White()));
    EXPECT_EQ(shared->GetVertexCount(), 4);
}

TEST(Mesh, NeverHoldsAnIndexWithoutAVertex) {
    const Ref<Mesh> mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
    for (const std::vector<int>& triangles : {std::vector{0, 1}, {0, 1, 4}, {0, 1, -1}}) {
        EXPECT_THROW(mesh->SetTriangles(triangles), std::invalid_argument);
    }
    mesh->SetVertices(std::vector<Vector3>(3));
    EXPECT_TRUE(mesh->GetGeometry().GetIndices().empty());
}

TEST(Mesh, RecalculatedNormalsPointOutOfClockwiseFaces) {
    const Ref<Mesh> cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    const std::vector<Vector3> outward = cube->GetNormals();
    cube->RecalculateNormals();
    EXPECT_EQ(cube->GetNormals(), outward);
}
