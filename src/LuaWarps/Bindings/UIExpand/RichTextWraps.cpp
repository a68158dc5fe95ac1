/*
 * Publishes the translated text, the link handler, the mixed text and the sprite graphic to
 * scripts. Plain state is bound as fields, while values that need a call on read or write go
 * through getter and setter pairs. Three of the classes take pointer clicks or offer a link
 * callback, so a script can hook into clicks on text.
 */
#include "LuaWarps/Bindings/UIExpand/RichTextWraps.h"

#include "GamePlay/UIExpand/MixText.h"
#include "GamePlay/UIExpand/SpriteGraphic.h"
#include "GamePlay/Widgets/LanguageText.h"
#include "GamePlay/Widgets/TextMeshProLinkHandler.h"

using namespace UIExpand;

void LanguageTextWrap::Register(Module& module) {
    // The key is reached through two calls and not as a field, so a script's change goes through
    // ApplayKey.
    module.Class<LanguageText>("LanguageText")
        .Function<&LanguageText::ApplayKey>("ApplayKey", Params("key"))
        .Function<&LanguageText::GetKey>("GetKey");
}

void TextMeshProLinkHandlerWrap::Register(Module& module) {
    // The callback here is a bare field, unlike the one of MixText, which has a getter and a
    // setter.
    module.Class<TextMeshProLinkHandler>("TextMeshProLinkHandler")
        .Function<&TextMeshProLinkHandler::OnPointerClick>("OnPointerClick", Params("eventData"))
        .Variable<&TextMeshProLinkHandler::onHrefClick>("onHrefClick");
}

void UIExpand_MixTextWrap::Register(Module& module) {
    // Writing text or onHrefClick from a script runs the setter, so side effects placed in SetText
    // or SetOnHrefClick also happen for scripts.
    module.Class<MixText>("MixText")
        .Function<&MixText::SetVerticesDirtyMy>("SetVerticesDirtyMy")
        .Function<&MixText::ForceUpdate>("ForceUpdate")
        .Function<&MixText::OnPointerClick>("OnPointerClick", Params("eventData"))
        .Property<&MixText::GetText, &MixText::SetText>("text")
        .Property<&MixText::GetOnHrefClick, &MixText::SetOnHrefClick>("onHrefClick");
}

void UIExpand_SpriteGraphicWrap::Register(Module& module) {
    // tex and spSize are written directly, aniLenght goes through its setter, and mainTexture has
    // no setter and is read-only.
    module.Class<SpriteGraphic>("SpriteGraphic")
        .Function<&SpriteGraphic::SetMeshAndChange>("SetMeshAndChange", Params("mesh"))
        .Function<&SpriteGraphic::UpdateG>("UpdateG")
        .Variable<&SpriteGraphic::tex>("tex")
        .Variable<&SpriteGraphic::spSize>("spSize")
        .Property<&SpriteGraphic::GetAniLenght, &SpriteGraphic::SetAniLenght>("aniLenght")
        .Property<&SpriteGraphic::GetMainTexture>("mainTexture");
}
