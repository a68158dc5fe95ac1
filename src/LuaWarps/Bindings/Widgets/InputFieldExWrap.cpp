/*
 * Publishes the extended input field to scripts, with two calls that set callbacks and the two
 * selection events.
 */
#include "GamePlay/Widgets/InputFieldEx.h"
#include "LuaWarps/Bindings/Widgets/InputWraps.h"

void InputFieldExWrap::Register(Module& module) {
    // The callbacks go in through setters and cannot be read back here. OnSelect and OnDeselect
    // need an event argument, as neither has a default.
    module.Class<InputFieldEx>("InputFieldEx")
        .Function<&InputFieldEx::SetActivateInputFieldCallBack>("SetActivateInputFieldCallBack",
                                                                Params("callback"))
        .Function<&InputFieldEx::SetInvalidInputFieldCallBack>("SetInvalidInputFieldCallBack",
                                                               Params("callback"))
        .Function<&InputFieldEx::OnSelect>("OnSelect", Params("eventData"))
        .Function<&InputFieldEx::OnDeselect>("OnDeselect", Params("eventData"));
}
