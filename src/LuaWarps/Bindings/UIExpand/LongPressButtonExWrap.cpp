/*
 * Publishes the long press button with one call, whose timing arguments may be left out.
 */
#include "GamePlay/Widgets/LongPressButtonEx.h"
#include "LuaWarps/Bindings/UIExpand/ButtonWraps.h"

void LongPressButtonExWrap::Register(Module& module) {
    // Defaults fill the last parameters: delay 0.5 and interval 0.2; action is required.
    module.Class<LongPressButtonEx>("LongPressButtonEx")
        .Function<&LongPressButtonEx::AddLongPressEvent>(
            "AddLongPressEvent", Params("action", "delay", "interval"), Defaults(0.5f, 0.2f));
}
