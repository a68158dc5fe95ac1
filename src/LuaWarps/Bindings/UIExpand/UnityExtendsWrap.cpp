#include "GamePlay/Widgets/UnityExtends.h"
#include "LuaWarps/Bindings/UIExpand/ButtonWraps.h"

// The classes published elsewhere gain these as members: `image:SetGray(true)`.
void UnityExtendsWrap::Register(Module& module) {
    module.Extend<SceneObject>()
        .Function("SetActiveGO", [](SceneObject& object,
                                    bool active) { UnityExtends::SetActiveGO(&object, active); })
        .Function("RequireComponent", [](SceneObject& object, const Type& kind) {
            return UnityExtends::RequireComponent(Handle<SceneObject>(&object), &kind);
        });
    module.Extend<Component>()
        .Function("SetActiveGO",
                  [](Component& component, bool active) {
                      UnityExtends::SetActiveGO(Handle<Component>(&component), active);
                  })
        .Function("RequireComponent", [](Component& component, const Type& kind) {
            return UnityExtends::RequireComponent(Handle<Component>(&component), &kind);
        });
    module.Extend<Graphic>()
        .Function("SetGray",
                  [](Graphic& graphic, bool gray) { UnityExtends::SetGray(&graphic, gray); })
        .Function("SetBlack", [](Graphic& graphic) { UnityExtends::SetBlack(&graphic); })
        .Function("SetBright", [](Graphic& graphic) { UnityExtends::SetBright(&graphic); })
        .Function<&UnityExtends::SetBrightness>("SetBrightness");
}
