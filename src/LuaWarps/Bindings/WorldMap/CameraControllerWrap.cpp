/*
 * Exposes CameraController to Lua: the pointer, scroll and drag handlers, which take one event
 * argument each, plus LookAt, StopInertia and a set of fields. Because the handlers are ordinary
 * functions here, a script can drive the camera by calling them itself.
 */
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/CameraController.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void CameraControllerWrap::Register(Module& module) {
    using T = CameraController;
    // LookAt(pos) runs with isLerp set to false. This chain registers no constructor.
    module.Class<T>("CameraController")
        .Function<&T::StopInertia>("StopInertia")
        .Function<&T::OnPointerDown>("OnPointerDown", Params("e"))
        .Function<&T::OnPointerUp>("OnPointerUp", Params("e"))
        .Function<&T::OnPointerClick>("OnPointerClick", Params("e"))
        .Function<&T::OnScroll>("OnScroll", Params("e"))
        .Function<&T::OnBeginDrag>("OnBeginDrag", Params("e"))
        .Function<&T::OnDrag>("OnDrag", Params("e"))
        .Function<&T::OnEndDrag>("OnEndDrag", Params("e"))
        .Function<&T::LookAt>("LookAt", Params("pos", "isLerp"), Defaults(false))
        .Variable<&T::canOperate>("canOperate")
        .Variable<&T::lockY>("lockY")
        .Variable<&T::OnBeginMove>("OnBeginMove")
        .Variable<&T::OnMove>("OnMove")
        .Variable<&T::OnClick>("OnClick")
        .Variable<&T::scrollAble>("scrollAble")
        .Variable<&T::touch>("touch");
}
