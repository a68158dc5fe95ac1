/*
 * Publishes TDProgressBar to Lua with a percent setter and the two fields `lookTarget` and
 * `progressGo`.
 */
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/TDProgressBar.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void TDProgressBarWrap::Register(Module& module) {
    module.Class<TDProgressBar>("TDProgressBar")
        .Function<&TDProgressBar::SetPercent>("SetPercent", Params("p"))
        .Variable<&TDProgressBar::lookTarget>("lookTarget")
        .Variable<&TDProgressBar::progressGo>("progressGo");
}
