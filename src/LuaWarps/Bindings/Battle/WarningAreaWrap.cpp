#include "GamePlay/Battle/WarningArea.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

// A fan has no table of its own: it answers as the area it derives from.
void WarningAreaWrap::Register(Module& module) {
    using T = WarningArea;
    module.Class<T>("WarningArea")
        .Function<&T::StopWarning>("StopWarning")
        .Function<&T::CreateWarning>(
            "CreateWarning",
            Params("index", "_pos", "_radius", "_lookAt", "_angle", "useWorldSpace", "anim"),
            Defaults(true, true));
}
