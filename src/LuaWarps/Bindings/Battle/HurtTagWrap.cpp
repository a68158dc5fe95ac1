/*
 * Publishes HurtTag to Lua: functions that set its text, colour and disable callback and start its
 * animation, plus the fields that tune its movement, offsets and scaling.
 */
#include "Engine/Scene/Transform.h"
#include "Engine/UI/SdfText.h"
#include "GamePlay/Battle/HurtTag.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void HurtTagWrap::Register(Module& module) {
    using T = HurtTag;
    // No constructor is published, so a script cannot create a tag through this table.
    module.Class<T>("HurtTag")
        .Function<&T::SetDisableCallback>("SetDisableCallback", Params("callback"))
        .Function<&T::SetText>("SetText", Params("t"))
        .Function<&T::SetColor>("SetColor", Params("c"))
        .Function<&T::StartAnim>("StartAnim")
        .Variable<&T::textMesh>("textMesh")
        .Variable<&T::followTarget>("followTarget")
        .Variable<&T::moveTime>("moveTime")
        .Variable<&T::offsetMin>("offsetMin")
        .Variable<&T::offsetMax>("offsetMax")
        .Variable<&T::scaleTime>("scaleTime")
        .Variable<&T::startScale>("startScale")
        .Variable<&T::endScale>("endScale")
        .Variable<&T::autoDestroy>("autoDestroy");
}
