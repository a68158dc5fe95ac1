/*
 * Publishes the grey group, its image and text classes and the polygon sprite to scripts. Each
 * Register adds one class to the module it is given and keeps no state; only the grey group lists
 * members of its own.
 */
#include "GamePlay/UIExpand/PolygonSprite.h"
#include "GamePlay/UIExpand/UIGrayGroup.h"
#include "LuaWarps/Bindings/UIExpand/ScreenWraps.h"

using namespace UIExpand;

void UIExpand_UIGrayGroupWrap::Register(Module& module) {
    // The images and texts lists are bound as fields beside the two setters, so a script works on
    // the group's own members with no accessor in between.
    module.Class<UIGrayGroup>("UIGrayGroup")
        .Function<&UIGrayGroup::SetGray>("SetGray", Params("gray"))
        .Function<&UIGrayGroup::SetBrightness>("SetBrightness", Params("brightness"))
        .Variable<&UIGrayGroup::images>("images")
        .Variable<&UIGrayGroup::texts>("texts");
}

// The members of a grey group add nothing to their bases.
void UIExpand_GrayImageWrap::Register(Module& module) {
    module.Class<GrayImage>("GrayImage");
}

void UIExpand_GrayTextWrap::Register(Module& module) {
    module.Class<GrayText>("GrayText");
}

void PolygonSpriteWrap::Register(Module& module) {
    module.Class<PolygonSprite>("PolygonSprite");
}
