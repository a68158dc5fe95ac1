#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "LuaWarps/Bindings/Render/RenderWraps.h"

namespace {

void PublishRenderer(Module& module) {
    module.Library("SortingLayer")
        .Function<&SortingLayer::SetNames>("SetNames", Params("names"))
        .Function<&SortingLayer::GetValue>("GetValue", Params("name"));

    using T = Renderer;
    module.Class<T>("Renderer")
        .Function<&T::SetPropertyBlock>("SetPropertyBlock", Params("block"))
        .Function<&T::GetPropertyBlock>("GetPropertyBlock", Params("block"))
        .Property<&T::GetMaterial, &T::SetSharedMaterial>("material")
        .Property<&T::GetMaterials, &T::SetSharedMaterials>("materials")
        .Property<&T::GetSharedMaterial, &T::SetSharedMaterial>("sharedMaterial")
        .Property<&T::GetSharedMaterials, &T::SetSharedMaterials>("sharedMaterials")
        .Variable<&T::sortingLayerName>("sortingLayerName")
        .Variable<&T::sortingOrder>("sortingOrder")
        .Variable<&T::lightmapIndex>("lightmapIndex")
        .Variable<&T::lightmapScaleOffset>("lightmapScaleOffset")
        .Property<&T::GetBounds>("bounds")
        .Property<&T::IsVisible>("isVisible");

    module.Class<SpriteRenderer>("SpriteRenderer")
        .Variable<&SpriteRenderer::sprite>("sprite")
        .Variable<&SpriteRenderer::color>("color")
        .Variable<&SpriteRenderer::flipX>("flipX")
        .Variable<&SpriteRenderer::flipY>("flipY");
}

void PublishMeshes(Module& module) {
    module.Enum<PrimitiveType>("PrimitiveType");
    module.Class<Mesh>("Mesh")
        .Constructor<>()
        .Function<&Mesh::CreatePrimitive>("CreatePrimitive", Params("type"))
        .Function<&Mesh::GetUVs>("GetUVs", Params("channel"))
        .Function<&Mesh::SetUVs>("SetUVs", Params("channel", "value"))
        .Function<&Mesh::GetTriangles>("GetTriangles", Params("subMesh"), Defaults(0))
        .Function<&Mesh::SetTriangles>("SetTriangles", Params("value", "subMesh"), Defaults(0))
        .Function<&Mesh::Clear>("Clear")
        .Function<&Mesh::RecalculateNormals>("RecalculateNormals")
        .Property<&Mesh::GetVertices, &Mesh::SetVertices>("vertices")
        .Property<&Mesh::GetNormals, &Mesh::SetNormals>("normals")
        .Property<&Mesh::GetColors, &Mesh::SetColors>("colors")
        .Property<&Mesh::GetVertexCount>("vertexCount")
        .Property<&Mesh::GetSubMeshCount>("subMeshCount")
        .Property<&Mesh::GetBounds>("bounds");

    module.Class<MeshFilter>("MeshFilter")
        .Property<&MeshFilter::GetMesh, &MeshFilter::SetMesh>("mesh")
        .Variable<&MeshFilter::sharedMesh>("sharedMesh");

    module.Class<MeshRenderer>("MeshRenderer");
    module.Class<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Variable<&SkinnedMeshRenderer::sharedMesh>("sharedMesh");
}

void PublishRibbons(Module& module) {
    module.Class<RibbonRenderer>("RibbonRenderer")
        .Function<&RibbonRenderer::BakeMesh>("BakeMesh", Params("mesh", "camera", "useTransform"),
                                             Defaults(nullptr, false))
        .Variable<&RibbonRenderer::startWidth>("startWidth")
        .Variable<&RibbonRenderer::endWidth>("endWidth")
        .Variable<&RibbonRenderer::startColor>("startColor")
        .Variable<&RibbonRenderer::endColor>("endColor");

    module.Class<LineRenderer>("LineRenderer")
        .Function<&LineRenderer::GetPosition>("GetPosition", Params("index"))
        .Function<&LineRenderer::SetPosition>("SetPosition", Params("index", "point"))
        .Function<&LineRenderer::SetPositions>("SetPositions", Params("points"))
        .Property<&LineRenderer::GetPositionCount, &LineRenderer::SetPositionCount>("positionCount")
        .Variable<&LineRenderer::useWorldSpace>("useWorldSpace");

    module.Class<TrailRenderer>("TrailRenderer")
        .Function<&TrailRenderer::Clear>("Clear")
        .Property<&TrailRenderer::GetPositionCount>("positionCount")
        .Variable<&TrailRenderer::time>("time")
        .Variable<&TrailRenderer::minVertexDistance>("minVertexDistance")
        .Variable<&TrailRenderer::emitting>("emitting");
}

} // namespace

void RendererWrap::Register(Module& module) {
    PublishRenderer(module);
    PublishMeshes(module);
    PublishRibbons(module);
}
