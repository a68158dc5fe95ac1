#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasUpdate.h"
#include "LuaWarps/Bindings/UI/UIWraps.h"

namespace {

std::vector<Vector3> ToVector(const std::array<Vector3, 4>& corners) {
    return {corners.begin(), corners.end()};
}

} // namespace

void CanvasWrap::Register(Module& module) {
    module.Class<RectTransform>("RectTransform")
        .Function<&RectTransform::SetAnchors>("SetAnchors", Params("min", "max"))
        .Function("SetWidth", Params("width"),
                  [](RectTransform& self, float width) { self.SetSize(0, width); })
        .Function("SetHeight", Params("height"),
                  [](RectTransform& self, float height) { self.SetSize(1, height); })
        .Function("GetLocalCorners",
                  [](RectTransform& self) { return ToVector(self.GetLocalCorners()); })
        .Function("GetWorldCorners",
                  [](RectTransform& self) { return ToVector(self.GetWorldCorners()); })
        .Function<&RectTransform::WorldToScreen>("WorldToScreen", Params("point", "camera"),
                                                 Defaults(nullptr))
        .Function<&RectTransform::ScreenToWorld>("ScreenToWorld", Params("point", "camera"),
                                                 Defaults(nullptr))
        .Function<&RectTransform::ScreenToLocal>("ScreenToLocal", Params("point", "camera"),
                                                 Defaults(nullptr))
        .Function<&RectTransform::ContainsScreenPoint>("ContainsScreenPoint",
                                                       Params("point", "camera"), Defaults(nullptr))
        .Property<&RectTransform::GetRect>("rect")
        .Property<&RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Property<&RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Property<&RectTransform::GetPivot, &RectTransform::SetPivot>("pivot")
        .Property<&RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition>(
            "anchoredPosition")
        .Property<&RectTransform::GetAnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>(
            "anchoredPosition3D")
        .Property<&RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta>("sizeDelta")
        .Property<&RectTransform::GetOffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Property<&RectTransform::GetOffsetMax, &RectTransform::SetOffsetMax>("offsetMax");

    module.Enum<RenderMode>("RenderMode");

    module.Class<Canvas>("Canvas")
        .Function<&CanvasUpdate::Flush>("Flush")
        .Property<&Canvas::GetRenderMode, &Canvas::SetRenderMode>("renderMode")
        .Property<&Canvas::GetWorldCamera, &Canvas::SetWorldCamera>("worldCamera")
        .Property<&Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance>("planeDistance")
        .Property<&Canvas::IsPixelPerfect, &Canvas::SetPixelPerfect>("pixelPerfect")
        .Property<&Canvas::IsOverrideSorting, &Canvas::SetOverrideSorting>("overrideSorting")
        .Variable<&Canvas::sortingLayerName>("sortingLayerName")
        .Variable<&Canvas::sortingOrder>("sortingOrder")
        .Property<&Canvas::GetScaleFactor>("scaleFactor")
        .Property<&Canvas::GetReferencePixelsPerUnit>("referencePixelsPerUnit")
        .Property<&Canvas::GetRootCanvas>("rootCanvas")
        .Property<&Canvas::IsRootCanvas>("isRootCanvas")
        .Variable<&CanvasUpdate::willRenderCanvases>("willRenderCanvases");

    module.Class<CanvasGroup>("CanvasGroup")
        .Property<&CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha>("alpha")
        .Property<&CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable>("interactable")
        .Variable<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
        .Property<&CanvasGroup::IsIgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups>(
            "ignoreParentGroups");
}
