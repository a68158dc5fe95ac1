/*
 * Gathers the children that take part in a group, keeps what they ask for on each axis, and gives
 * subclasses the means to place them. `Measure` has to run before `Arrange`, which reads the child
 * list and the sizes stored here.
 */
#include "Engine/UI/Layout/LayoutGroup.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Snapshot.h"

inline namespace Engine {

DEFINE_TYPE(LayoutGroup) {
    table.Field<&LayoutGroup::padding>("padding").Field<&LayoutGroup::childAlignment>(
        "childAlignment");
}

void LayoutGroup::Measure(int axis) {
    children.clear();
    for (const SceneObject* child : GetSceneObject().GetChildren()) {
        RectTransform* const rect = RectTransform::Of(*child);
        const LayoutElement* const element = FindEnabled<LayoutElement>(*child);
        // A disabled element is not found, so its ignore flag has no effect. Children without a
        // rectangle are left out too.
        if (rect && child->IsActiveSelf() && !(element && element->IsIgnoreLayout())) {
            children.push_back(rect);
        }
    }
    // Comes after the loop because `MeasureChildren` walks the list just filled.
    childrenSize[axis != 0] = MeasureChildren(axis);
}

float LayoutGroup::GetRoom(int axis) const {
    return GetRectTransform().GetRect().GetSize()[axis] - GetPaddingAlong(axis);
}

float LayoutGroup::GetAlignment(int axis) const {
    const int anchor = Clamp(static_cast<int>(childAlignment), 0, 8);
    // The anchor is read as row * 3 + column: 5 is column 2 of row 1, which gives 1 across and 0.5
    // down.
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) / 2;
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) const {
    // One axis at a time: the child's other one is measured later, and must stay as it is.
    Vector2 min = child.GetAnchorMin();
    Vector2 max = child.GetAnchorMax();
    min[axis] = max[axis] = axis == 0 ? 0 : 1;
    // The anchors must meet in one point before the size is set, since `SetSize` subtracts the
    // span between them.
    child.SetAnchors(min, max);
    child.SetSize(axis, size);

    Vector2 position = child.GetAnchoredPosition();
    if (axis == 0) {
        // With left padding 10, start 20, size 100 and a pivot of 0.5, x is 80.
        position.x = static_cast<float>(padding.left) + start + size * child.GetPivot().x;
    } else {
        // y grows upwards, so distances from the top count as negative, and the pivot is measured
        // from the upper edge.
        position.y = -(static_cast<float>(padding.top) + start + size * (1 - child.GetPivot().y));
    }
    child.SetAnchoredPosition(position);
}

float LayoutGroup::GetPaddingAlong(int axis) const {
    return axis == 0 ? padding.GetHorizontal() : padding.GetVertical();
}

} // namespace Engine
