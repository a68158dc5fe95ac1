/*
 * Publishes SoldierController to Lua on top of RoleController, which itself builds on
 * ObjController. The additions are a queue-like set of target positions that scripts push, pop and
 * clear, a curve loader and sorting order control.
 */
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/SoldierController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void SoldierControllerWrap::Register(Module& module) {
    using Soldier = SoldierController;
    module.Class<SoldierController, RoleController>("SoldierController")
        .Function<&Soldier::LoadCurve>("LoadCurve", Params("path"))
        .Function(
            "PushTargetPosition", Params("position", "moveType", "animation", "speed"),
            [](Soldier& self, Vector3 position, int moveType, std::string animation, float speed) {
                // Scripts pass the move type as a plain int. The cast does no range check, so the
                // number has to belong to an existing MoveType. `animation` is the lambda's own
                // copy, so it can be moved.
                self.PushTargetPosition(position, static_cast<Soldier::MoveType>(moveType),
                                        std::move(animation), speed);
            })
        .Function<&Soldier::PopTargetPosition>("PopTargetPosition")
        .Function<&Soldier::UpdateShapeMove>("UpdateShapeMove", Params("rotationNode"))
        .Function<&Soldier::IsShapeMoving>("IsShapeMoving")
        .Function<&Soldier::ClearMoveTargets>("ClearMoveTargets")
        .Function<&Soldier::OnStart>("OnStart", Params("sortingOrder"))
        .Function<&Soldier::SetSortingOrder>("SetSortingOrder", Params("sortingOrder"))
        .Constructor<>()
        .Variable<&Soldier::startPosition>("startPosition");
}
