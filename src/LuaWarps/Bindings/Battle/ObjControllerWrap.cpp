/*
 * Publishes ObjController to Lua, with BaseController as its base. The table covers turning,
 * moving, animation and spawning, and opens the state behind them as fields. ModelController and
 * RoleController name ObjController as their base, and SoldierController builds on RoleController,
 * so an entry renamed or dropped here changes what scripts can call on those classes too.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/ObjController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void ObjControllerWrap::Register(Module& module) {
    // Defaults belong to the last parameters: SetRotation(rotation) passes false for
    // `immediately`, and MoveTo(point) passes true for `lookAtTarget`. Scripts use the quoted
    // names, so the underscores in `_go`, `_animator`, `_transform` and `_speed` are part of what
    // they see.
    module.Class<ObjController, BaseController>("ObjController")
        .Function<&ObjController::SetRotation>("SetRotation", Params("rotation", "immediately"),
                                               Defaults(false))
        .Function<&ObjController::UpdateShapeMove>("UpdateShapeMove", Params("rotationNode"))
        .Function<&ObjController::SetColor>("SetColor", Params("color"))
        .Function<&ObjController::OnStart>("OnStart", Params("sortingOrder"))
        .Function<&ObjController::LookAt>("LookAt", Params("lookAtPoint"))
        .Function<&ObjController::MoveTo>("MoveTo", Params("point", "lookAtTarget"), Defaults(true))
        .Function<&ObjController::UpdateMove>("UpdateMove")
        .Function<&ObjController::IsMoving>("IsMoving")
        .Function<&ObjController::SetMoveState>("SetMoveState", Params("isMoving"))
        .Function<&ObjController::PlayAnimation>("PlayAnimation", Params("animation"))
        .Function<&ObjController::StopAnimation>("StopAnimation", Params("animation"))
        .Function<&ObjController::SetAnimationTrigger>("SetAnimationTrigger", Params("animation"))
        .Function<&ObjController::SetSpeed>("SetSpeed", Params("_speed"))
        .Function<&ObjController::OnSpawn>("OnSpawn")
        .Function<&ObjController::OnDeSpawn>("OnDeSpawn")
        .Constructor<>()
        .Variable<&ObjController::offY>("offY")
        .Variable<&ObjController::_go>("_go")
        .Variable<&ObjController::_animator>("_animator")
        .Variable<&ObjController::_transform>("_transform")
        .Variable<&ObjController::moveSpeed>("moveSpeed")
        .Variable<&ObjController::localPosition>("localPosition")
        .Variable<&ObjController::moving>("moving")
        .Variable<&ObjController::stoppingDistance>("stoppingDistance")
        .Variable<&ObjController::isHero>("isHero")
        .Variable<&ObjController::bindSkillId>("bindSkillId");
}
