/*
 * Publishes a single toggle and a toggle group to scripts. Both are set up through Init with up to
 * three handlers; the group then takes items and is driven by index.
 */
#include "GamePlay/Widgets/ToggleGroupEx.h"
#include "LuaWarps/Bindings/UIExpand/ScreenWraps.h"

void ToggleExWrap::Register(Module& module) {
    // Only the first handler is required; the other two default to null, so Init(f) passes f,
    // null, null. _Toggle has no setter, so a script can use the toggle but not swap it.
    module.Class<ToggleEx>("ToggleEx")
        .Function<&ToggleEx::Init>("Init", Params("handler", "disableHandler", "clickHandler"),
                                   Defaults(nullptr, nullptr))
        .Function<&ToggleEx::OnPointerClick>("OnPointerClick", Params("eventData"))
        .Variable<&ToggleEx::clickSound>("clickSound")
        .Property<&ToggleEx::GetToggle>("_Toggle");
}

// The aliases name the two overloads of SetAllTogglesEnable. Without the casts its address would
// be ambiguous and could not serve as a template argument.
void ToggleGroupExWrap::Register(Module& module) {
    using Enable = void (ToggleGroupEx::*)(bool);
    using EnableBits = void (ToggleGroupEx::*)(int);
    // SetAllTogglesEnable is published twice under one name, for a boolean and for an integer of
    // bits. C++ converts between the two silently, but Lua has separate types for them: true
    // matches the first form and 5 the second.
    module.Class<ToggleGroupEx>("ToggleGroupEx")
        .Function<&ToggleGroupEx::Init>("Init", Params("handler", "disableHandler", "clickHandler"),
                                        Defaults(nullptr, nullptr))
        .Function<&ToggleGroupEx::AddItem>("AddItem", Params("go"))
        .Function<&ToggleGroupEx::OnSelecteChanged>("OnSelecteChanged", Params("index"))
        .Function<&ToggleGroupEx::OnUnSelecteChanged>("OnUnSelecteChanged", Params("index"))
        .Function<&ToggleGroupEx::TurnOnToggle>("TurnOnToggle", Params("index"))
        .Function<&ToggleGroupEx::TurnOnToggleNoCallback>("TurnOnToggleNoCallback", Params("index"))
        .Function<static_cast<Enable>(&ToggleGroupEx::SetAllTogglesEnable)>("SetAllTogglesEnable",
                                                                            Params("able"))
        .Function<static_cast<EnableBits>(&ToggleGroupEx::SetAllTogglesEnable)>(
            "SetAllTogglesEnable", Params("bits"))
        .Variable<&ToggleGroupEx::clickSound>("clickSound");
}
