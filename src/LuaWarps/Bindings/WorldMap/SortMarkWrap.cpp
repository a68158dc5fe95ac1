#include "Core.Runtime/Map/SortMark.h"
#include "Engine/Render/Renderer.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void SortMarkWrap::Register(Module& module) {
    module.Class<SortMark>("SortMark")
        .Function<&SortMark::Init>("Init")
        .Function<&SortMark::GetRect>("GetRect")
        .Variable<&SortMark::com>("com")
        .Variable<&SortMark::sortNodeId>("sortNodeId")
        .Variable<&SortMark::isStatic>("isStatic")
        .Variable<&SortMark::pivotOffset>("pivotOffset")
        .Property<&SortMark::GetRect, &SortMark::SetRect>("rect")
        .Variable<&SortMark::originOrder>("originOrder")
        .Variable<&SortMark::sortOffset>("sortOffset")
        .Variable<&SortMark::color>("color");
}
