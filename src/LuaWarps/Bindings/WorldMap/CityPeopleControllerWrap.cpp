/*
 * Exposes CityPeopleController to Lua as an object that scripts construct empty and then set up
 * through its functions, such as SetGameObject and SetProperty. What the controller holds is
 * offered as properties with getters alone, so scripts change it by calling functions and not by
 * assigning fields.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/CityPeopleController.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void CityPeopleControllerWrap::Register(Module& module) {
    using Controller = CityPeopleController;
    // The names SetProperty gives its parameters, isSimpleMove, moveSpeed and stopDistance, return
    // below as properties without setters, so an assignment to one of them has no setter to reach.
    // MoveTo takes a speed of its own as its third argument. SetMoveState(true) runs with type 0,
    // since the single default belongs to the last parameter.
    module.Class<Controller>("CityPeopleController")
        .Function<&Controller::SetProperty>("SetProperty",
                                            Params("isSimpleMove", "moveSpeed", "stopDistance"))
        .Function<&Controller::SetSpriteRenderQueue>("SetSpriteRenderQueue", Params("queue"))
        .Function<&Controller::SetShadowRenderQueue>("SetShadowRenderQueue", Params("queue"))
        .Function<&Controller::SetGameObject>("SetGameObject", Params("go"))
        .Function<&Controller::MoveTo>("MoveTo", Params("point", "type", "speed"))
        .Function<&Controller::LookAt>("LookAt", Params("point"))
        .Function<&Controller::UpdateMove>("UpdateMove")
        .Function<&Controller::Destroy>("Destroy")
        .Function<&Controller::SetColor>("SetColor", Params("color"))
        .Function<&Controller::SetMoveState>("SetMoveState", Params("moving", "type"), Defaults(0))
        .Function<&Controller::PlayAnimation>("PlayAnimation", Params("name"))
        .Function<&Controller::StopAnimation>("StopAnimation", Params("name"))
        .Constructor<>()
        .Property<&Controller::GetGo>("_go")
        .Property<&Controller::GetTransform>("_transform")
        .Property<&Controller::GetSpriteTrans>("_spriteTrans")
        .Property<&Controller::GetAnimator>("_animator")
        .Property<&Controller::GetSprite>("_sprite")
        .Property<&Controller::GetShadow>("_shadow")
        .Property<&Controller::IsMoving>("isMoving")
        .Property<&Controller::IsSimpleMove>("isSimpleMove")
        .Property<&Controller::GetMoveType>("moveType")
        .Property<&Controller::GetStopDistance>("stopDistance")
        .Property<&Controller::GetMoveSpeed>("moveSpeed");
}
