#pragma once

#include "Engine/Text/TextSettings.h"
#include "Engine/UI/Layout/ILayoutElement.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Layout/LayoutController.h"

inline namespace Engine {

/// Places its active children, and asks for the room that they need. It anchors each child to its
/// own top-left corner.
class LayoutGroup : public LayoutController, public ILayoutElement {
    DECLARE_TYPE(LayoutGroup, LayoutController)

public:
    RectOffset GetPadding() const { return padding; }
    void SetPadding(RectOffset value) { Set(padding, value); }

    /// Where the children go when they do not fill the rectangle.
    TextAnchor GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { Set(childAlignment, value); }

    /// Works out what it asks for. Groups below it have done so already.
    void Measure(int axis);

    /// Places the children. Its own size is final by now.
    virtual void Arrange(int axis) = 0;

    float GetMinWidth() override { return childrenSize[0].min + GetPaddingAlong(0); }
    float GetPreferredWidth() override { return childrenSize[0].preferred + GetPaddingAlong(0); }
    float GetFlexibleWidth() override { return childrenSize[0].flexible; }
    float GetMinHeight() override { return childrenSize[1].min + GetPaddingAlong(1); }
    float GetPreferredHeight() override { return childrenSize[1].preferred + GetPaddingAlong(1); }
    float GetFlexibleHeight() override { return childrenSize[1].flexible; }

protected:
    /// Without the padding.
    virtual LayoutSize MeasureChildren(int axis) = 0;

    // These are as of the last measuring.
    const LayoutSize& GetChildrenSize(int axis) const { return childrenSize[axis != 0]; }
    int GetChildCount() const { return static_cast<int>(children.size()); }

    /// `visit` takes a child and its index.
    template <class Visit>
    void ForEachChild(const Visit& visit) const {
        for (int index = 0; index < GetChildCount(); ++index) {
            if (RectTransform* const child = children[static_cast<std::size_t>(index)].Get()) {
                visit(*child, index);
            }
        }
    }

    /// The size of the rectangle inside the padding.
    float GetRoom(int axis) const;

    /// Where something of that size starts when it is aligned within the room.
    float Align(int axis, float size) const { return (GetRoom(axis) - size) * GetAlignment(axis); }

    /// 0 for left or top, 1 for right or bottom.
    float GetAlignment(int axis) const;

    /// `start` runs from the left or the top of the room.
    void Place(RectTransform& child, int axis, float start, float size) const;

private:
    float GetPaddingAlong(int axis) const;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    std::vector<Handle<RectTransform>> children;
    LayoutSize childrenSize[2];
};

} // namespace Engine
