/*
 * Publishes SkillRangeArea to Lua. SetColor takes an index, published as `idx`, not a colour; the
 * `colors`, `colorIndex` and `renderers` fields are open beside it.
 */
#include "Engine/Render/Renderer.h"
#include "GamePlay/Battle/SkillRangeArea.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void SkillRangeAreaWrap::Register(Module& module) {
    using T = SkillRangeArea;
    module.Class<T>("SkillRangeArea")
        .Function<&T::SetColor>("SetColor", Params("idx"))
        .Variable<&T::renderers>("renderers")
        .Variable<&T::colors>("colors")
        .Variable<&T::colorIndex>("colorIndex");
}
