/*
 * Adds helper calls to scene objects, components and graphics, so that scripts call them like
 * members. The lambdas turn the receiver into the pointer or handle that the UnityExtends helpers
 * take.
 */
#include "GamePlay/Widgets/UnityExtends.h"
#include "LuaWarps/Bindings/UIExpand/ButtonWraps.h"

// The classes published elsewhere gain these as members: `image:SetGray(true)`.
void UnityExtendsWrap::Register(Module& module) {
    // Extend takes no name, since it adds to a class that is already published instead of creating
    // one.
    module.Extend<SceneObject>()
        .Function(
            "SetActiveGO", Params("active"),
            [](SceneObject& object, bool active) { UnityExtends::SetActiveGO(&object, active); })
        .Function("RequireComponent", Params("kind"), [](SceneObject& object, const Type& kind) {
            // The kind arrives as a reference and is passed on by address, so this path never
            // hands the helper a null kind.
            return UnityExtends::RequireComponent(Handle<SceneObject>(&object), &kind);
        });
    // Components get the same two names as scene objects, so a script need not know which of the
    // two it holds.
    module.Extend<Component>()
        .Function("SetActiveGO", Params("active"),
                  [](Component& component, bool active) {
                      UnityExtends::SetActiveGO(Handle<Component>(&component), active);
                  })
        .Function("RequireComponent", Params("kind"), [](Component& component, const Type& kind) {
            return UnityExtends::RequireComponent(Handle<Component>(&component), &kind);
        });
    // SetBrightness is bound directly; the other three pass the graphic on by address through a
    // lambda.
    module.Extend<Graphic>()
        .Function("SetGray", Params("gray"),
                  [](Graphic& graphic, bool gray) { UnityExtends::SetGray(&graphic, gray); })
        .Function("SetBlack", [](Graphic& graphic) { UnityExtends::SetBlack(&graphic); })
        .Function("SetBright", [](Graphic& graphic) { UnityExtends::SetBright(&graphic); })
        .Function<&UnityExtends::SetBrightness>("SetBrightness", Params("brightness"));
}
