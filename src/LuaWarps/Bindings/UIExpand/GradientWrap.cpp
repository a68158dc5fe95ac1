#include "GamePlay/UIExpand/Gradient.h"
#include "LuaWarps/Bindings/UIExpand/TextEffectWraps.h"

using namespace UIExpand;

// The mirror and the outline are authored on their objects, and reached through their base.
void UIExpand_GradientWrap::Register(Module& module) {
    module.Class<Gradient>("Gradient")
        .Function("ModifyMesh", Params("vh"),
                  [](Gradient& self, MeshBuilder& vh) { self.ModifyMesh(vh); })
        .Function("ModifyMesh", Params("mesh"),
                  [](Gradient& self, Mesh& mesh) { self.ModifyMesh(mesh); })
        .Property<&Gradient::GetTopColor, &Gradient::SetTopColor>("topColor")
        .Property<&Gradient::GetBottomColor, &Gradient::SetBottomColor>("bottomColor");
}
