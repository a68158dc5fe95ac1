#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/ObjController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void ObjControllerWrap::Register(Module& module) {
    module.Class<ObjController, BaseController>("ObjController")
        .Function<&ObjController::SetRotation>("SetRotation", Defaults(false))
        .Function<&ObjController::UpdateShapeMove>("UpdateShapeMove")
        .Function<&ObjController::SetColor>("SetColor")
        .Function<&ObjController::OnStart>("OnStart")
        .Function<&ObjController::LookAt>("LookAt")
        .Function<&ObjController::MoveTo>("MoveTo", Defaults(true))
        .Function<&ObjController::UpdateMove>("UpdateMove")
        .Function<&ObjController::IsMoving>("IsMoving")
        .Function<&ObjController::SetMoveState>("SetMoveState")
        .Function<&ObjController::PlayAnimation>("PlayAnimation")
        .Function<&ObjController::StopAnimation>("StopAnimation")
        .Function<&ObjController::SetAnimationTrigger>("SetAnimationTrigger")
        .Function<&ObjController::SetSpeed>("SetSpeed")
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
