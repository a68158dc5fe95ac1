/*
 * Binds SortMark for Lua: its sorting fields, Init, and a rectangle that scripts can read and
 * replace.
 */
#include "Core.Runtime/Map/SortMark.h"
#include "Engine/Render/Renderer.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void SortMarkWrap::Register(Module& module) {
    // The rectangle goes through GetRect and SetRect instead of a member pointer, so an assignment
    // from a script runs the setter.
    module.Class<SortMark>("SortMark")
        .Function<&SortMark::Init>("Init")
        .Function<&SortMark::GetRect>("GetRect")
        .Variable<&SortMark::com>("com")
        .Variable<&SortMark::sortNodeId>("sortNodeId")
        .Variable<&SortMark::isStatic>("isStatic")
        .Variable<&SortMark::pivotOffset>("pivotOffset")
        .Property(
            "rect", [](SortMark& mark) { return mark.GetRect(); },
            [](SortMark& mark, Boxed<Rect>* value) {
                // The one rectangle that scripts hand in: nil is a mistake of type too.
                if (!value) {
                    // Without this check the null pointer would be dereferenced below. Argument 2
                    // is the assigned value, as the object itself comes first.
                    throw Binding::ArgumentError(2, Binding::Marshal<Rect>::Name() +
                                                        " expected, got nil");
                }
                mark.SetRect(value->value);
            })
        .Variable<&SortMark::originOrder>("originOrder")
        .Variable<&SortMark::sortOffset>("sortOffset")
        .Variable<&SortMark::color>("color");
}
