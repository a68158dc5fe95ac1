/*
 * Checks that a mesh keeps its index and vertex lists consistent, draws from them correctly, and
 * can be replaced or authored as a whole. Setters refuse triangles that name no vertex, and
 * shrinking the vertices drops triangles that no longer fit. A filter's GetMesh yields a mesh of
 * its own, so edits through it leave the shared one alone. The last test follows a shader,
 * material and prefab from source text through a bundle to the screen.
 */
#include "Engine/Content/AssetBundle.h"
#include "Engine/Scene/Instantiate.h"
#include "Props.h"
#include "Support/Pictures.h"
#include "Support/TestProject.h"

#include <gmock/gmock.h>

using namespace Testing;

TEST(Mesh, DrawsSubMeshesWhoseIndicesNeedThirtyTwoBits) {
    OpenScreen();
    AddFlatCamera();
    const auto shape = AddShape(PrimitiveType::Quad, "Unlit", Color::Red());
    shape->SetSharedMaterials({shape->GetSharedMaterial(), Material::WithShader("Unlit")});
    const auto filter = shape->GetComponent<MeshFilter>();
    const Ref<Mesh> shared = filter->sharedMesh;

    // Beyond what 16 bits can hold: 70000 would wrap to 4464, one of the zero vertices in front,
    // and the triangles would collapse to nothing.
    constexpr int first = 70000;
    std::vector<Vector3> vertices(first);
    vertices.insert(vertices.end(), {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}});
    filter->GetMesh()->SetVertices(vertices);
    filter->GetMesh()->SetTriangles({first, first + 1, first + 2});
    // The second argument picks the submesh, and with it the second material, which is left white.
    filter->GetMesh()->SetTriangles({first + 2, first + 3, first}, 1);

    const Bitmap picture = DrawFrame();
    // The first triangle fills the upper left half of the screen, the second the lower right.
    EXPECT_TRUE(PixelIs(picture, 5, 58, Color::Red()));
    EXPECT_TRUE(PixelIs(picture, 58, 5, Color::White()));
    EXPECT_EQ(shared->GetVertexCount(), 4);
}

TEST(Mesh, NeverHoldsAnIndexWithoutAVertex) {
    const Ref<Mesh> mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
    // Not a multiple of three, one past the quad's last vertex 3, and negative.
    for (const std::vector<int>& triangles : {std::vector{0, 1}, {0, 1, 4}, {0, 1, -1}}) {
        EXPECT_THROW(mesh->SetTriangles(triangles), std::invalid_argument);
    }
    // The quad's triangles use vertex 3, which is gone when three remain, so they are dropped.
    mesh->SetVertices(std::vector<Vector3>(3));
    EXPECT_TRUE(mesh->GetGeometry().GetIndices().empty());

    // Index 3 with three vertices fails, and a failed exchange must leave both the mesh and the
    // caller's lists as they were.
    Mesh::Lists lists{{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {0, 1, 3}};
    EXPECT_THROW(mesh->Exchange(lists), std::invalid_argument);
    EXPECT_EQ(mesh->GetVertexCount(), 3);
    EXPECT_EQ(lists.vertices.size(), 3u);
}

TEST(Mesh, AnExchangeHandsBackTheListsItReplaces) {
    const Ref<Mesh> mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
    Mesh::Lists lists{{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 0}}, {0, 1, 2}};
    mesh->Exchange(lists);
    EXPECT_EQ(mesh->GetTriangles(), (std::vector{0, 1, 2}));
    EXPECT_EQ(mesh->GetBounds().GetMax(), (Vector3{1, 1, 0}));
    // The quad's normals belonged to the old vertices and must not outlive them, while the bounds
    // follow the new ones.
    EXPECT_TRUE(mesh->GetNormals().empty());
    EXPECT_EQ(lists.vertices.size(), 4u) << "the quad's";
    EXPECT_EQ(lists.triangles.size(), 6u);
}

TEST(Mesh, RecalculatedNormalsPointOutOfClockwiseFaces) {
    const Ref<Mesh> cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    const std::vector<Vector3> outward = cube->GetNormals();
    cube->RecalculateNormals();
    // The normals that come with the cube serve as the reference; faces taken as counterclockwise
    // would turn each one inward.
    EXPECT_EQ(cube->GetNormals(), outward);
}

TEST(Mesh, AnAuthoredShapeDrawsWithItsAuthoredMaterial) {
    OpenScreen();
    AddFlatCamera();
    // The prefab names the material and the material names the shader, each by its path in the
    // project. The colours add up to (1, 0.4, 0.2), which shows that a colour, a vector and a
    // number all arrive.
    PackProject({{"Assets/Sum.shader", R"(@shader Game/Sum
                    @pass
                    @fragment
                    uniform vec4 _A, _B;
                    uniform float _Blue;
                    void main() { o_Color = _A + _B + vec4(0, 0, _Blue, 0); })"},
                 {"Assets/Sum.mat", R"({"shader": "Assets/Sum.shader",
                    "properties": {"_A": "#ff0000", "_B": [0, 0.4, 0], "_Blue": 0.2}})"},
                 {"Assets/Ball.prefab", R"({"components": [
                    {"type": "MeshFilter", "mesh": "builtin/Meshes/Sphere.mesh"},
                    {"type": "MeshRenderer", "materials": ["Assets/Sum.mat"]}]})"}});
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(BundleDirectory() + "assets.bundle");
    // The loaded prefab itself is not part of the scene; its copy is what gets drawn.
    Instantiate(
        Handle<SceneObject>(bundle->LoadAsset("Ball", TypeOf<SceneObject>()).As<SceneObject>()));
    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(PixelIs(picture, 32, 38, {1, 0.4f, 0.2f}));
    // The sphere's radius is 8 pixels and this one is about 8.5 from the centre, so it is black
    // where a square would cover it.
    EXPECT_TRUE(PixelIs(picture, 38, 38, Color::Black()));

    const Project broken{{"Assets/a.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})"}};
    // A bad index is caught when packing, before any bundle is loaded, and the message names the
    // field at fault.
    EXPECT_THAT([&] { PackProject(broken); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("triangles")));
}
