/*
 * Gives a list cell its size, position and visibility, keeping its rect and canvas group once
 * found. Awake fetches both, and the setters fetch what is still lacking, while the size getters
 * look the rect up anew and give zero without one.
 */
#include "GamePlay/UIExpand/TableViewCell.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "GamePlay/Widgets/UnityExtends.h"

namespace UIExpand {

DEFINE_TYPE(TableViewCell) {}

void TableViewCell::Awake() {
    // The table view's animations read _rectTransform directly, without the fetch in GetRect, so
    // it has to be filled here.
    InitRect();
    GetCanvasGroup();
}

void TableViewCell::InitRect() {
    _rectTransform = RectTransform::Of(GetSceneObject());
}

Vector2 TableViewCell::GetCellSize() const {
    const RectTransform* const rect = RectTransform::Of(GetSceneObject());
    return rect ? rect->GetRect().GetSize() : Vector2();
}

void TableViewCell::SetHeight(float height) {
    RectTransform& rect = GetRect();
    rect.SetSizeDelta({rect.GetSizeDelta().x, height});
}

float TableViewCell::GetHeight() const {
    const RectTransform* const rect = RectTransform::Of(GetSceneObject());
    // Reads the same size delta that SetHeight writes, whereas GetCellSize measures the resulting
    // rect.
    return rect ? rect->GetSizeDelta().y : 0;
}

void TableViewCell::SetOffsetY(float offset) {
    RectTransform& rect = GetRect();
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + Vector2(0, offset));
}

// A hidden cell stays active but takes no input, so its layout and tweens can go on.
void TableViewCell::SetVisible(bool visible) {
    CanvasGroup& group = GetCanvasGroup();
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetInteractable(visible);
    group.blocksRaycasts = visible;
}

CanvasGroup& TableViewCell::GetCanvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = UnityExtends::RequireComponent<CanvasGroup>(Handle<Component>(this));
    }
    return *_canvasGroup;
}

RectTransform& TableViewCell::GetRect() {
    if (!_rectTransform) {
        InitRect();
    }
    return *_rectTransform;
}

} // namespace UIExpand
