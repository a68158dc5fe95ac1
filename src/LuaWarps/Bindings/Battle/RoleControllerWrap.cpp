/*
 * Publishes RoleController to Lua as a class derived from ObjController, and serves in turn as the
 * base of SoldierController's table. It adds sprite, shadow and flip members to the movement and
 * animation calls that come from the base.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/RoleController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void RoleControllerWrap::Register(Module& module) {
    // SetRotation and SetColor repeat names from the base table. The spellings `SetFilpX`, `filpX`
    // and `localSpcaeMove` are the names scripts must use, so changing one breaks its callers.
    module.Class<RoleController, ObjController>("RoleController")
        .Function<&RoleController::SetGameObject>("SetGameObject", Params("go"))
        .Function<&RoleController::Update>("Update")
        .Function<&RoleController::SetRotation>("SetRotation", Params("q", "immediately"),
                                                Defaults(false))
        .Function<&RoleController::SetFilpX>("SetFilpX", Params("filpX"))
        .Function<&RoleController::Destroy>("Destroy")
        .Function<&RoleController::SetColor>("SetColor", Params("c"))
        .Function<&RoleController::UpdateAnimation>("UpdateAnimation")
        .Constructor<>()
        .Variable<&RoleController::_spriteTrans>("_spriteTrans")
        .Variable<&RoleController::_roleSprite>("_roleSprite")
        .Variable<&RoleController::_shadowTrans>("_shadowTrans")
        .Variable<&RoleController::angleOffset>("angleOffset")
        .Variable<&RoleController::localSpcaeMove>("localSpcaeMove")
        .Variable<&RoleController::autoMoveAnimation>("autoMoveAnimation")
        .Variable<&RoleController::scaleFlip>("scaleFlip");
}
