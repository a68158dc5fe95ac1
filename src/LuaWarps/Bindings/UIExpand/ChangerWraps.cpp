/*
 * Publishes the changers, components that switch a look by index, together with the group types.
 * Each Register fills in one class, and ChangeToIndex is the entry point that the base, every
 * concrete changer and the group have in common. Enums nested in a C++ class are added by
 * reopening the class's name once it is registered.
 */
#include "LuaWarps/Bindings/UIExpand/ChangerWraps.h"
#include "GamePlay/UIExpand/ColorChanger.h"
#include "GamePlay/UIExpand/MaterialChanger.h"
#include "GamePlay/UIExpand/RectSizeChanger.h"
#include "GamePlay/UIExpand/SpriteChanger.h"
#include "GamePlay/UIExpand/TextureChanger.h"
#include "GamePlay/UIExpand/UIChangerGroup.h"

using namespace UIExpand;

// The animator and scale changers are authored on their objects and reached through the base.
void UIExpand_UIChangerBaseWrap::Register(Module& module) {
    module.Class<UIChangerBase>("UIChangerBase")
        .Function<&UIChangerBase::ChangeToIndex>("ChangeToIndex", Params("idx"));
}

void UIExpand_ColorChangerWrap::Register(Module& module) {
    // Besides the indexed switch, two functions take a color directly, one for a sprite renderer
    // and one for a graphic. `colors` is a raw field, so replacing it does not by itself run
    // ChangeToIndex.
    module.Class<ColorChanger>("ColorChanger")
        .Function<&ColorChanger::ChangeToIndex>("ChangeToIndex", Params("idx"))
        .Function<&ColorChanger::ChangeColor_SpriteRenderer>("ChangeColor_SpriteRenderer",
                                                             Params("color"))
        .Function<&ColorChanger::ChangeColor_Graphic>("ChangeColor_Graphic", Params("color"))
        .Variable<&ColorChanger::graphicType>("graphicType")
        .Variable<&ColorChanger::colors>("colors");
    // SpriteChanger has its own GraphicType; nesting each under its class keeps the two enums from
    // colliding.
    module.Open("ColorChanger").Enum<ColorChanger::GraphicType>("GraphicType");
}

void UIExpand_MaterialChangerWrap::Register(Module& module) {
    // Only the switch is bound, so scripts choose among the materials but cannot edit them here.
    module.Class<MaterialChanger>("MaterialChanger")
        .Function<&MaterialChanger::ChangeToIndex>("ChangeToIndex", Params("idx"));
}

void UIExpand_SpriteChangerWrap::Register(Module& module) {
    // ReplaceSprite takes a slot and a sprite, ExchangeSprite two indices. Scripts can also assign
    // `sprites` directly, which bypasses both functions.
    module.Class<SpriteChanger>("SpriteChanger")
        .Function<&SpriteChanger::ChangeToIndex>("ChangeToIndex", Params("idx"))
        .Function<&SpriteChanger::ChangeSprite_SpriteRenderer>("ChangeSprite_SpriteRenderer",
                                                               Params("sprite"))
        .Function<&SpriteChanger::ChangeSprite_Image>("ChangeSprite_Image", Params("sprite"))
        .Function<&SpriteChanger::ReplaceSprite>("ReplaceSprite", Params("slot", "sprite"))
        .Function<&SpriteChanger::ExchangeSprite>("ExchangeSprite", Params("Fdx", "Tdx"))
        .Variable<&SpriteChanger::graphicType>("graphicType")
        .Variable<&SpriteChanger::sprites>("sprites")
        .Variable<&SpriteChanger::autoNativeSize>("autoNativeSize");
    module.Open("SpriteChanger").Enum<SpriteChanger::GraphicType>("GraphicType");
}

void UIExpand_RectSizeChangerWrap::Register(Module& module) {
    module.Class<RectSizeChanger>("RectSizeChanger")
        .Function<&RectSizeChanger::ChangeToIndex>("ChangeToIndex", Params("idx"))
        .Variable<&RectSizeChanger::sizes>("sizes");
}

void UIExpand_TextureChangerWrap::Register(Module& module) {
    module.Class<TextureChanger>("TextureChanger")
        .Function<&TextureChanger::ChangeToIndex>("ChangeToIndex", Params("idx"))
        .Variable<&TextureChanger::re>("re")
        .Variable<&TextureChanger::texs>("texs")
        .Variable<&TextureChanger::shaderProperty>("shaderProperty");
}

void UIExpand_UIGroupBaseWrap::Register(Module& module) {
    // Only the search setting is bound here; `index` and `changers` are bound on UIChangerGroup.
    module.Class<UIGroupBase>("UIGroupBase").Variable<&UIGroupBase::findType>("findType");
    module.Open("UIGroupBase").Enum<UIGroupBase::FindType>("FindType");
}

void UIExpand_UIChangerGroupWrap::Register(Module& module) {
    // `index` is a plain field: writing it stores a number without calling ChangeToIndex, so
    // scripts should call the function to make a switch.
    module.Class<UIChangerGroup>("UIChangerGroup")
        .Function<&UIChangerGroup::ChangeToIndex>("ChangeToIndex", Params("idx"))
        .Variable<&UIChangerGroup::index>("index")
        .Variable<&UIChangerGroup::changers>("changers");
}
