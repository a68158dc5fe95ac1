/*
 * Publishes the endless grid layout to scripts: calls that set the amount, refresh the data and
 * locate an item, plus two callback fields.
 */
#include "GamePlay/UIExpand/InfinityGridLayoutGroup.h"
#include "LuaWarps/Bindings/UIExpand/TableViewWraps.h"

void InfinityGridLayoutGroupWrap::Register(Module& module) {
    // No argument here has a default, so a script states both count and init, and both index and
    // delay. The callbacks are plain fields: a script assigns them instead of passing them to a
    // call.
    module.Class<InfinityGridLayoutGroup>("InfinityGridLayoutGroup")
        .Function<&InfinityGridLayoutGroup::SetAmount>("SetAmount", Params("count", "init"))
        .Function<&InfinityGridLayoutGroup::RefreshDataProvider>("RefreshDataProvider")
        .Function<&InfinityGridLayoutGroup::LocateRenderItemAtIndex>("LocateRenderItemAtIndex",
                                                                     Params("index", "delay"))
        .Variable<&InfinityGridLayoutGroup::updateChildrenCallback>("updateChildrenCallback")
        .Variable<&InfinityGridLayoutGroup::updateOverCallback>("updateOverCallback");
}
