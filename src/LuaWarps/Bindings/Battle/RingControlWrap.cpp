/*
 * Publishes RingControl to Lua. Colour, degree and size can each be changed through a setter or
 * through the field of the same name, but only the setter runs RingControl's own code.
 */
#include "Engine/Render/MeshRenderer.h"
#include "GamePlay/Battle/RingControl.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void RingControlWrap::Register(Module& module) {
    module.Class<RingControl>("RingControl")
        .Function<&RingControl::SetColor>("SetColor", Params("c"))
        .Function<&RingControl::SetDegree>("SetDegree", Params("c"))
        .Function<&RingControl::SetSize>("SetSize", Params("s"))
        .Variable<&RingControl::mesh>("mesh")
        .Variable<&RingControl::color>("color")
        .Variable<&RingControl::degree>("degree")
        .Variable<&RingControl::size>("size");
}
