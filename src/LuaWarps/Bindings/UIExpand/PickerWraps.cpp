/*
 * Publishes the picker wheel, the nested table view, the hex maze, the zooming scroll view and the
 * UI prefab to scripts. Most members are bound straight from member pointers; the maze goes
 * through a lambda that checks its argument first. Two Registers add a second type after their
 * class: the picker its scale enum, the prefab its element record.
 */
#include "LuaWarps/Bindings/UIExpand/PickerWraps.h"
#include "GamePlay/UIExpand/HexMazeCreator.h"
#include "GamePlay/UIExpand/NestedTableView.h"
#include "GamePlay/UIExpand/ScaleableScrollRect.h"
#include "GamePlay/UIExpand/UIPrefab.h"
#include "GamePlay/UIExpand/UIVerticalScroller.h"

#include <optional>
#include <stdexcept>

void UIVerticalScrollerWrap::Register(Module& module) {
    using Picker = UIVerticalScroller;
    // The three drag handlers are published with their event argument, so a script can pass a drag
    // on to the wheel. The layout and scale settings are bound as fields, without a setter that
    // could react to a change.
    module.Class<Picker>("UIVerticalScroller")
        .Function<&Picker::SetRenderCallBack>("SetRenderCallBack", Params("callback"))
        .Function<&Picker::GetCurSelectIndex>("GetCurSelectIndex")
        .Function<&Picker::OnDrag>("OnDrag", Params("eventData"))
        .Function<&Picker::OnBeginDrag>("OnBeginDrag", Params("eventData"))
        .Function<&Picker::OnEndDrag>("OnEndDrag", Params("eventData"))
        .Variable<&Picker::baseGo>("baseGo")
        .Variable<&Picker::count>("count")
        .Variable<&Picker::itemHeight>("itemHeight")
        .Variable<&Picker::isRectTransform>("isRectTransform")
        .Variable<&Picker::attenSpend>("attenSpend")
        .Variable<&Picker::scaleOffset>("scaleOffset")
        .Variable<&Picker::isUseScale>("isUseScale")
        .Variable<&Picker::scaleType>("scaleType")
        .Variable<&Picker::scaleCount>("scaleCount");
    // The enum goes into the scope opened under the class's name, so this string must stay the
    // same as the one given to Class above.
    module.Open("UIVerticalScroller").Enum<Picker::ScaleType>("ScaleType");
}

void NestedTableViewWrap::Register(Module& module) {
    // SetTableViewRoot and the field tableViewRoot are both published; assigning the field does
    // not run the setter.
    module.Class<NestedTableView>("NestedTableView")
        .Function<&NestedTableView::SetTableViewRoot>("SetTableViewRoot", Params("tableView"))
        .Function<&NestedTableView::OnBeginDrag>("OnBeginDrag", Params("eventData"))
        .Function<&NestedTableView::OnDrag>("OnDrag", Params("eventData"))
        .Function<&NestedTableView::OnEndDrag>("OnEndDrag", Params("eventData"))
        .Variable<&NestedTableView::tableViewRoot>("tableViewRoot")
        .Variable<&NestedTableView::thisIsUpAndDown>("thisIsUpAndDown")
        .Variable<&NestedTableView::thisScrollRect>("thisScrollRect");
}

void HexMazeCreatorWrap::Register(Module& module) {
    // A lambda stands in for the member pointer because CreateMaze takes a list by reference,
    // which cannot express a missing one.
    module.Class<HexMazeCreator>("HexMazeCreator")
        .Function("CreateMaze", Params("_positions"),
                  [](HexMazeCreator& maze, const std::optional<std::vector<int>>& _positions) {
                      // The optional tells a missing list from an empty one: no list stops here,
                      // while an empty list has a value and goes on to CreateMaze.
                      if (!_positions) {
                          // Throwing before the call leaves the maze untouched by it, and the
                          // dereference below is reached only with a value.
                          throw std::invalid_argument("the maze has no keys to lay out");
                      }
                      // The list is passed on by reference to the optional's content, which lives
                      // as long as this call.
                      maze.CreateMaze(*_positions);
                  })
        .Variable<&HexMazeCreator::createCall>("createCall")
        .Variable<&HexMazeCreator::isCreateBox>("isCreateBox");
}

void UIExpand_ScaleableScrollRectWrap::Register(Module& module) {
    using UIExpand::ScaleableScrollRect;
    // Zoom limits, threshold and rate are bound as fields, so a script's write to MinScaler or
    // MaxScaler gets no range check here. The two handlers are fields as well, next to the pointer
    // events.
    module.Class<ScaleableScrollRect>("ScaleableScrollRect")
        .Function<&ScaleableScrollRect::SetPivot>("SetPivot", Params("pivot"))
        .Function<&ScaleableScrollRect::Zoom>("Zoom", Params("scaleMultiple"))
        .Function<&ScaleableScrollRect::OnScroll>("OnScroll", Params("eventData"))
        .Function<&ScaleableScrollRect::OnBeginDrag>("OnBeginDrag", Params("eventData"))
        .Function<&ScaleableScrollRect::OnDrag>("OnDrag", Params("eventData"))
        .Function<&ScaleableScrollRect::OnEndDrag>("OnEndDrag", Params("eventData"))
        .Function<&ScaleableScrollRect::OnPointerDown>("OnPointerDown", Params("eventData"))
        .Variable<&ScaleableScrollRect::Threshold>("Threshold")
        .Variable<&ScaleableScrollRect::Rate>("Rate")
        .Variable<&ScaleableScrollRect::MaxScaler>("MaxScaler")
        .Variable<&ScaleableScrollRect::MinScaler>("MinScaler")
        .Variable<&ScaleableScrollRect::OnZoomHandler>("OnZoomHandler")
        .Variable<&ScaleableScrollRect::OnPointerDownHandler>("OnPointerDownHandler");
}

void UIExpand_UIPrefabWrap::Register(Module& module) {
    using UIExpand::UIElementInfo;
    using UIExpand::UIPrefab;
    // Both properties have a getter and no setter, so scripts can read them but not replace them.
    // The script name RectTransform is served by GetRect.
    module.Class<UIPrefab>("UIPrefab")
        .Function<&UIPrefab::GetComponentByIndex>("GetComponentByIndex", Params("index"))
        .Property<&UIPrefab::GetRect>("RectTransform")
        .Property<&UIPrefab::GetUIElements>("UIElements");
    // The element type is added with Record instead of Class, and its two fields are its whole
    // script surface.
    module.Record<UIElementInfo>("UIElementInfo")
        .Variable<&UIElementInfo::CustomName>("CustomName")
        .Variable<&UIElementInfo::Component>("Component");
}
