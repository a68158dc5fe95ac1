/*
 * Publishes what the UI draws with: the canvas scaler, the Graphic family, the mesh builder and
 * the effects that alter a mesh. Most bindings point straight at engine members, but MeshBuilder
 * gets small lambdas, because scripts pass and receive loose values where the engine stores whole
 * Vertex records. Vertex reads share one helper that checks the index first.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/Shadow.h"
#include "LuaWarps/Bindings/UI/UIWraps.h"

namespace {

// The subscript uses what CheckIndex returns, not the raw script index, so new per-vertex readers
// should also go through here. The result is a reference, to be read at once and not kept while
// the mesh changes.
const Vertex& At(const MeshBuilder& mesh, int index) {
    return mesh.GetVertices()[CheckIndex(index, mesh.GetVertices().size())];
}

} // namespace

void GraphicWrap::Register(Module& module) {
    module.Class<UIComponent>("UIComponent")
        .Property<&UIComponent::GetRectTransform>("rectTransform");

    module.Enum<ScaleMode>("ScaleMode");
    module.Enum<ScreenMatchMode>("ScreenMatchMode");

    module.Class<CanvasScaler>("CanvasScaler")
        .Property<&CanvasScaler::GetScaleMode, &CanvasScaler::SetScaleMode>("scaleMode")
        .Property<&CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor>("scaleFactor")
        .Property<&CanvasScaler::GetReferenceResolution, &CanvasScaler::SetReferenceResolution>(
            "referenceResolution")
        .Property<&CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode>(
            "screenMatchMode")
        .Property<&CanvasScaler::GetMatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight>(
            "matchWidthOrHeight")
        .Property<&CanvasScaler::GetReferencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit>("referencePixelsPerUnit");

    // No members are bound; the entry just makes the type known to scripts.
    module.Class<RectClip>("RectClip");

    // `tint` has a getter only, and FadeTint is the bound call that takes a target and a time.
    // `color` and `material` go through setters, whereas `raycastTarget` is a bare field.
    module.Class<Graphic>("Graphic")
        .Function<&Graphic::FadeTint>("FadeTint", Params("target", "seconds"))
        .Function<&Graphic::SetNativeSize>("SetNativeSize")
        .Function<&Graphic::SetVerticesDirty>("SetVerticesDirty")
        .Function<&Graphic::SetLayoutDirty>("SetLayoutDirty")
        .Function<&Graphic::SetAllDirty>("SetAllDirty")
        .Property<&Graphic::GetColor, &Graphic::SetColor>("color")
        .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
        .Variable<&Graphic::raycastTarget>("raycastTarget")
        .Property<&Graphic::GetTint>("tint")
        .Property<&Graphic::GetMainTexture>("mainTexture")
        .Property<&Graphic::GetCanvas>("canvas")
        .Property<&Graphic::GetDefaultMaterial>("defaultMaterial");

    module.Class<MaskableGraphic>("MaskableGraphic")
        .Variable<&MaskableGraphic::maskable>("maskable");

    module.Enum<ImageType>("ImageType");
    module.Enum<FillMethod>("FillMethod");

    // The accessors of `overrideSprite` are not a matching pair: writing calls SetOverrideSprite,
    // but reading calls GetShownSprite. A script should not take a non-null read as proof that an
    // override was set. `hasBorder`, `pixelsPerUnit` and the preferred sizes are read-only.
    module.Class<Image>("Image")
        .Property<&Image::GetSprite, &Image::SetSprite>("sprite")
        .Property<&Image::GetImageType, &Image::SetImageType>("type")
        .Property<&Image::IsPreserveAspect, &Image::SetPreserveAspect>("preserveAspect")
        .Property<&Image::IsFillCenter, &Image::SetFillCenter>("fillCenter")
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod")
        .Property<&Image::GetFillAmount, &Image::SetFillAmount>("fillAmount")
        .Property<&Image::GetFillOrigin, &Image::SetFillOrigin>("fillOrigin")
        .Property<&Image::IsFillClockwise, &Image::SetFillClockwise>("fillClockwise")
        .Property<&Image::HasBorder>("hasBorder")
        .Property<&Image::GetPixelsPerUnit>("pixelsPerUnit")
        .Property<&Image::GetPreferredWidth>("preferredWidth")
        .Property<&Image::GetPreferredHeight>("preferredHeight")
        .Property<&Image::GetShownSprite, &Image::SetOverrideSprite>("overrideSprite");

    module.Class<RawImage>("RawImage")
        .Property<&RawImage::GetTexture, &RawImage::SetTexture>("texture")
        .Property<&RawImage::GetUvRect, &RawImage::SetUvRect>("uvRect");

    // GetPosition and GetColor return copies, since a lambda's deduced return type drops the
    // reference. Changing a returned position therefore leaves the mesh as it was. The bound way
    // to alter vertices is to Clear and add them again.
    module.Class<MeshBuilder>("MeshBuilder")
        .Function<&MeshBuilder::Clear>("Clear")
        .Function<&MeshBuilder::AddTriangle>("AddTriangle", Params("a", "b", "c"))
        .Function("AddVertex", Params("position", "color", "uv"),
                  [](MeshBuilder& self, Vector3 position, Color color, Vector2 uv) {
                      // The braces fill the vertex in the order position, color, uv, so reordering
                      // those members would break this call. The color is stored as Color32 and
                      // GetColor converts it back, so a script may not read exactly the value it
                      // passed.
                      self.AddVertex({position, Color32::From(color), uv});
                  })
        .Function("GetPosition", Params("index"),
                  [](MeshBuilder& self, int index) { return At(self, index).position; })
        .Function("GetColor", Params("index"),
                  [](MeshBuilder& self, int index) { return At(self, index).color.ToColor(); })
        .Constructor<>()
        .Property<&MeshBuilder::GetVertexCount>("vertexCount");

    // Bound on the base type, ModifyMesh takes a MeshBuilder, the same type scripts can construct
    // and fill above.
    module.Class<MeshModifier>("MeshModifier")
        .Function<&MeshModifier::ModifyMesh>("ModifyMesh", Params("mesh"))
        .Property<&MeshModifier::GetGraphic>("graphic");

    // All three settings go through setters, so Shadow's own code sees each change.
    module.Class<Shadow>("Shadow")
        .Property<&Shadow::GetEffectColor, &Shadow::SetEffectColor>("effectColor")
        .Property<&Shadow::GetEffectDistance, &Shadow::SetEffectDistance>("effectDistance")
        .Property<&Shadow::IsUseGraphicAlpha, &Shadow::SetUseGraphicAlpha>("useGraphicAlpha");
}
