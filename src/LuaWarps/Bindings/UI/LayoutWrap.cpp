/*
 * Publishes automatic layout to scripts: the Layout functions that act on a rect, then the
 * components that describe sizes, arrange children or fit a rect to its content. The component
 * settings are all properties, so every script write runs the component's setter and none reaches
 * a field directly.
 */
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Layout/LineLayout.h"
#include "Engine/UI/Layout/SizeFitter.h"
#include "LuaWarps/Bindings/UI/UIWraps.h"

void LayoutWrap::Register(Module& module) {
    // Registered as a Library rather than a Class: there is no object to call on, and each
    // function takes the rect it works on. GetPreferredWidth here asks about a rect, while
    // LayoutElement's `preferredWidth` below is a setting on one component.
    module.Library("Layout")
        .Function<&Layout::MarkDirty>("MarkDirty", Params("rect"))
        .Function<&Layout::RebuildNow>("RebuildNow", Params("rect"))
        .Function<&Layout::GetPreferredWidth>("GetPreferredWidth", Params("rect"))
        .Function<&Layout::GetPreferredHeight>("GetPreferredHeight", Params("rect"));

    module.Class<LayoutElement>("LayoutElement")
        .Property<&LayoutElement::IsIgnoreLayout, &LayoutElement::SetIgnoreLayout>("ignoreLayout")
        .Property<&LayoutElement::GetMinWidth, &LayoutElement::SetMinWidth>("minWidth")
        .Property<&LayoutElement::GetPreferredWidth, &LayoutElement::SetPreferredWidth>(
            "preferredWidth")
        .Property<&LayoutElement::GetFlexibleWidth, &LayoutElement::SetFlexibleWidth>(
            "flexibleWidth")
        .Property<&LayoutElement::GetMinHeight, &LayoutElement::SetMinHeight>("minHeight")
        .Property<&LayoutElement::GetPreferredHeight, &LayoutElement::SetPreferredHeight>(
            "preferredHeight")
        .Property<&LayoutElement::GetFlexibleHeight, &LayoutElement::SetFlexibleHeight>(
            "flexibleHeight")
        .Property<&LayoutElement::GetLayoutPriority, &LayoutElement::SetLayoutPriority>(
            "layoutPriority");

    module.Class<LayoutGroup>("LayoutGroup")
        .Property<&LayoutGroup::GetPadding, &LayoutGroup::SetPadding>("padding")
        .Property<&LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment>(
            "childAlignment");

    // The width and height switches are independent, so a script can control one axis and leave
    // the other alone.
    module.Class<LineLayout>("LineLayout")
        .Property<&LineLayout::GetSpacing, &LineLayout::SetSpacing>("spacing")
        .Property<&LineLayout::IsControlWidth, &LineLayout::SetControlWidth>("controlWidth")
        .Property<&LineLayout::IsControlHeight, &LineLayout::SetControlHeight>("controlHeight")
        .Property<&LineLayout::IsExpandWidth, &LineLayout::SetExpandWidth>("expandWidth")
        .Property<&LineLayout::IsExpandHeight, &LineLayout::SetExpandHeight>("expandHeight");

    // RowLayout and ColumnLayout bind no members of their own; spacing and the control and expand
    // switches are bound on LineLayout.
    module.Class<RowLayout>("RowLayout");
    module.Class<ColumnLayout>("ColumnLayout");

    module.Enum<GridConstraint>("GridConstraint");

    // `spacing` is bound to GridLayout's own accessors, apart from LineLayout's property of the
    // same name, so a change to one does not carry over to the other.
    module.Class<GridLayout>("GridLayout")
        .Property<&GridLayout::GetCellSize, &GridLayout::SetCellSize>("cellSize")
        .Property<&GridLayout::GetSpacing, &GridLayout::SetSpacing>("spacing")
        .Property<&GridLayout::GetConstraint, &GridLayout::SetConstraint>("constraint")
        .Property<&GridLayout::GetConstraintCount, &GridLayout::SetConstraintCount>(
            "constraintCount");

    module.Enum<FitMode>("FitMode");

    module.Class<SizeFitter>("SizeFitter")
        .Property<&SizeFitter::GetHorizontalFit, &SizeFitter::SetHorizontalFit>("horizontalFit")
        .Property<&SizeFitter::GetVerticalFit, &SizeFitter::SetVerticalFit>("verticalFit");
}
