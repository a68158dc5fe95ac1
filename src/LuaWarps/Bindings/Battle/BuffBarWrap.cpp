/*
 * Gives scripts the icon functions and layout fields of a BuffBar, with no constructor.
 */
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/BuffBar.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void BuffBarWrap::Register(Module& module) {
    using T = BuffBar;
    // Adding takes an sp but removing takes a go, so the two calls do not accept the same
    // argument.
    module.Class<T>("BuffBar")
        .Function<&T::AddBuffIcon>("AddBuffIcon", Params("sp"))
        .Function<&T::RemoveBuffIcon>("RemoveBuffIcon", Params("go"))
        .Function<&T::RefreshBuffPos>("RefreshBuffPos")
        .Variable<&T::lookTarget>("lookTarget")
        .Variable<&T::baseBuffIcon>("baseBuffIcon")
        .Variable<&T::width>("width")
        .Variable<&T::space>("space");
}
