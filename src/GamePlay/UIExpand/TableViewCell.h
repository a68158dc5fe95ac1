#pragma once

#include "Engine/Base/Variant.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace UIExpand {

/// The root of one row of a recycling list view. The view owns it, through the scene: it never
/// destroys a cell, but hides it with the cell's canvas group and gives it another index. Scripts
/// fill it and may keep their own data on it. Main thread.
class TableViewCell : public Component {
    DECLARE_TYPE(TableViewCell, Component)

public:
    void Awake() override;

    /// Fetches the rectangle again.
    void InitRect();

    int GetIndex() const { return index; }
    void SetIndex(int value) { index = value; }

    /// Of the rectangle as it is now.
    Vector2 GetCellSize() const;
    void SetHeight(float height);
    float GetHeight() const;
    void SetOffsetY(float offset);

    /// A hidden cell stays active and in place; it only stops being drawn and taking pointers.
    void SetVisible(bool visible);

    /// Added to the object when it has none.
    CanvasGroup& GetCanvasGroup();

    Handle<RectTransform> _rectTransform;
    /// The data index it shows.
    int index = 0;
    /// Native code never reads it.
    Variant UserData;

private:
    RectTransform& GetRect();

    Handle<CanvasGroup> _canvasGroup;
};

} // namespace UIExpand
