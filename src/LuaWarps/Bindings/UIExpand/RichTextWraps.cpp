#include "LuaWarps/Bindings/UIExpand/RichTextWraps.h"

#include "GamePlay/Widgets/LanguageText.h"
#include "GamePlay/Widgets/TextMeshProLinkHandler.h"

void LanguageTextWrap::Register(Module& module) {
    module.Class<LanguageText>("LanguageText")
        .Function<&LanguageText::ApplayKey>("ApplayKey", Params("key"))
        .Function<&LanguageText::GetKey>("GetKey");
}

void TextMeshProLinkHandlerWrap::Register(Module& module) {
    module.Class<TextMeshProLinkHandler>("TextMeshProLinkHandler")
        .Function<&TextMeshProLinkHandler::OnPointerClick>("OnPointerClick", Params("eventData"))
        .Variable<&TextMeshProLinkHandler::onHrefClick>("onHrefClick");
}
