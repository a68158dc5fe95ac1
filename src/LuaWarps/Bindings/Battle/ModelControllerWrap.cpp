/*
 * Publishes ModelController to Lua on top of the ObjController table, adding an object setter, an
 * attack randomiser and two fields.
 */
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/ModelController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void ModelControllerWrap::Register(Module& module) {
    // SetRotation, OnSpawn and OnDeSpawn also exist in the base table; these entries bind the
    // members as ModelController sees them. SetRotation(q) passes false for `immediately`.
    module.Class<ModelController, ObjController>("ModelController")
        .Function<&ModelController::SetGameObject>("SetGameObject", Params("go"))
        .Function<&ModelController::OnSpawn>("OnSpawn")
        .Function<&ModelController::OnDeSpawn>("OnDeSpawn")
        .Function<&ModelController::SetRotation>("SetRotation", Params("q", "immediately"),
                                                 Defaults(false))
        .Function<&ModelController::SetAttackRandom>("SetAttackRandom")
        .Constructor<>()
        .Variable<&ModelController::isChangeForward>("isChangeForward")
        .Variable<&ModelController::onAnimationEvent>("onAnimationEvent");
}
