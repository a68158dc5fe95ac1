/*
 * Publishes ColliderButton to scripts, which can add a click action, call OnClick themselves, and
 * reach the collider and mesh data as plain fields.
 */
#include "GamePlay/Widgets/ColliderButton.h"
#include "LuaWarps/Bindings/UIExpand/ButtonWraps.h"

void ColliderButtonWrap::Register(Module& module) {
    module.Class<ColliderButton>("ColliderButton")
        .Function<&ColliderButton::AddClickEvent>("AddClickEvent", Params("action"))
        .Function<&ColliderButton::OnClick>("OnClick")
        .Variable<&ColliderButton::meshCollider>("meshCollider")
        .Variable<&ColliderButton::meshVertices>("meshVertices")
        .Variable<&ColliderButton::meshTriangles>("meshTriangles");
}
