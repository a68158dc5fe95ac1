/*
 * Publishes TroopController to Lua, with BaseController as its base, the same base that
 * ObjController has. Scripts use it to fill a troop with soldiers, move and turn the troop as one,
 * queue further move points, and fade, scale or colour it. Its nodes, speeds and callbacks are
 * open as fields, so scripts can also read or replace them directly.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/ObjController.h"
#include "GamePlay/Battle/TroopController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void TroopControllerWrap::Register(Module& module) {
    using Troop = TroopController;
    // Defaults cover the last parameters: SetPosition(position) means false for both flags, and
    // SetPosition(position, true) sets `resetSoldier` while `immediately` stays false. SetRotation
    // has no default, so `resetSoldier` must be given there. The second argument of MoveTo is
    // `keepRotation`, false when left out, whereas ObjController's MoveTo has `lookAtTarget`, true
    // when left out; a flag copied from one call to the other changes its meaning.
    module.Class<TroopController, BaseController>("TroopController")
        .Function<&Troop::SetGameObject>("SetGameObject", Params("go"))
        .Function<&Troop::AddSoldier>("AddSoldier", Params("soldier", "localPosition", "isHero"),
                                      Defaults(false))
        .Function<&Troop::RemoveSoldier>("RemoveSoldier", Params("soldier"))
        .Function<&Troop::ResetSoldiersPosition>("ResetSoldiersPosition")
        .Function<&Troop::SetPosition>("SetPosition",
                                       Params("position", "resetSoldier", "immediately"),
                                       Defaults(false, false))
        .Function<&Troop::SetRotation>("SetRotation", Params("rotation", "resetSoldier"))
        .Function<&Troop::MoveTo>("MoveTo", Params("point", "keepRotation"), Defaults(false))
        .Function<&Troop::LookAt>("LookAt", Params("point"))
        .Function<&Troop::LookAtMoveTarget>("LookAtMoveTarget")
        .Function<&Troop::UpdateMove>("UpdateMove")
        .Function<&Troop::SetMoveSpeed>("SetMoveSpeed", Params("speed"))
        .Function<&Troop::SetAnimationSpeed>("SetAnimationSpeed", Params("speed"))
        .Function<&Troop::SetMoveState>("SetMoveState", Params("isMoving"))
        .Function<&Troop::Update>("Update")
        .Function<&Troop::ClearSoldier>("ClearSoldier")
        .Function<&Troop::Fade>("Fade", Params("time", "isFadeIn"))
        .Function<&Troop::PushMovePosition>(
            "PushMovePosition", Params("position", "speed", "keepRotation"), Defaults(false))
        .Function<&Troop::MoveToNextPoint>("MoveToNextPoint")
        .Function<&Troop::ClearMovePoint>("ClearMovePoint")
        .Function<&Troop::Destroy>("Destroy")
        .Function<&Troop::ScaleSoldiers>("ScaleSoldiers", Params("scale"))
        .Function<&Troop::SetColor>("SetColor", Params("color"))
        .Constructor<>()
        .Variable<&Troop::stoppingDistance>("stoppingDistance")
        .Variable<&Troop::angularSpeed>("angularSpeed")
        .Variable<&Troop::sortingOrder>("sortingOrder")
        .Variable<&Troop::onRotationCallback>("onRotationCallback")
        .Variable<&Troop::onChangeSpeedCallback>("onChangeSpeedCallback")
        .Variable<&Troop::_go>("_go")
        .Variable<&Troop::_transform>("_transform")
        .Variable<&Troop::_rotationNode>("_rotationNode")
        .Variable<&Troop::_positionNode>("_positionNode")
        .Variable<&Troop::soldierMoveSpeedScale>("soldierMoveSpeedScale")
        .Variable<&Troop::soldierMoveSpeed>("soldierMoveSpeed")
        .Variable<&Troop::soldierMoving>("soldierMoving")
        .Variable<&Troop::shapeMove>("shapeMove");
}
