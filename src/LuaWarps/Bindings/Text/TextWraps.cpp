#include "LuaWarps/Bindings/Text/TextWraps.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/SdfInputField.h"
#include "Engine/UI/SdfText.h"
#include "Engine/UI/Text.h"

void FontWrap::Register(Module& module) {
    module.Enum<TextAnchor>("TextAnchor");
    module.Enum<FontStyle>("FontStyle");
    module.Enum<TextOverflow>("TextOverflow");

    module.Class<Font>("Font")
        .Function("HasCharacter", Params("codePoint"),
                  [](Font& font, std::uint32_t codePoint) { return font.HasCharacter(codePoint); })
        .Property<&Font::GetDefault>("default");
}

void TextWrap::Register(Module& module) {
    module.Class<TextGraphic>("TextGraphic")
        .Property<&TextGraphic::GetText, &TextGraphic::SetText>("text")
        .Property<&TextGraphic::GetFont, &TextGraphic::SetFont>("font")
        .Property<&TextGraphic::GetFontSize, &TextGraphic::SetFontSize>("fontSize")
        .Property<&TextGraphic::GetFontStyle, &TextGraphic::SetFontStyle>("fontStyle")
        .Property<&TextGraphic::GetLineSpacing, &TextGraphic::SetLineSpacing>("lineSpacing")
        .Property<&TextGraphic::IsRichText, &TextGraphic::SetRichText>("richText")
        .Property<&TextGraphic::GetAlignment, &TextGraphic::SetAlignment>("alignment")
        .Property<&TextGraphic::IsAlignByGeometry, &TextGraphic::SetAlignByGeometry>(
            "alignByGeometry")
        .Property<&TextGraphic::IsWrap, &TextGraphic::SetWrap>("wrap")
        .Property<&TextGraphic::GetOverflow, &TextGraphic::SetOverflow>("overflow")
        .Property<&TextGraphic::IsBestFit, &TextGraphic::SetBestFit>("bestFit")
        .Property<&TextGraphic::GetBestFitMinSize, &TextGraphic::SetBestFitMinSize>(
            "bestFitMinSize")
        .Property<&TextGraphic::GetBestFitMaxSize, &TextGraphic::SetBestFitMaxSize>(
            "bestFitMaxSize")
        .Property<&TextGraphic::GetPixelsPerUnit>("pixelsPerUnit")
        .Property<&TextGraphic::GetPreferredWidth>("preferredWidth")
        .Property<&TextGraphic::GetPreferredHeight>("preferredHeight")
        .Property("lineCount", [](TextGraphic& self) { return self.Generate().GetLineCount(); })
        .Property("visibleCount",
                  [](TextGraphic& self) { return self.Generate().GetVisibleCount(); });

    module.Class<Text>("Text");

    module.Enum<InputContentType>("InputContentType");
    module.Enum<InputLineType>("InputLineType");

    module.Class<TextInput>("TextInput")
        .Function<&TextInput::SetTextWithoutNotify>("SetTextWithoutNotify", Params("value"))
        .Function<&TextInput::SelectRange>("SelectRange", Params("anchor", "caret"))
        .Function<&TextInput::ActivateInputField>("ActivateInputField")
        .Function<&TextInput::DeactivateInputField>("DeactivateInputField")
        .Function<&TextInput::OnSubmit>("OnSubmit", Params("event"))
        .Function<&TextInput::OnUpdateSelected>("OnUpdateSelected", Params("event"))
        .Function<&TextInput::OnPointerClick>("OnPointerClick", Params("event"))
        .Function<&TextInput::OnBeginDrag>("OnBeginDrag", Params("event"))
        .Function<&TextInput::OnDrag>("OnDrag", Params("event"))
        .Function<&TextInput::OnEndDrag>("OnEndDrag", Params("eventData"))
        .Property<&TextInput::GetText, &TextInput::SetText>("text")
        .Property<&TextInput::GetTextComponent, &TextInput::SetTextComponent>("textComponent")
        .Property<&TextInput::GetPlaceholder, &TextInput::SetPlaceholder>("placeholder")
        .Property<&TextInput::GetContentType, &TextInput::SetContentType>("contentType")
        .Property<&TextInput::GetLineType, &TextInput::SetLineType>("lineType")
        .Property<&TextInput::GetCharacterLimit, &TextInput::SetCharacterLimit>("characterLimit")
        .Property<&TextInput::GetCaretPosition, &TextInput::SetCaretPosition>("caretPosition")
        .Property<&TextInput::GetAnchorPosition>("anchorPosition")
        .Property<&TextInput::IsFocused>("isFocused")
        .Variable<&TextInput::readOnly>("readOnly")
        .Variable<&TextInput::selectionColor>("selectionColor")
        .Variable<&TextInput::onValueChanged>("onValueChanged")
        .Variable<&TextInput::onSubmit>("onSubmit")
        .Variable<&TextInput::onEndEdit>("onEndEdit");

    module.Class<InputField>("InputField")
        .Variable<&InputField::onValidateInput>("onValidateInput");
}

void SdfTextWrap::Register(Module& module) {
    module.Class<TextInfo>("TextInfo")
        .Function<&TextInfo::GetLinkId>("GetLinkId", Params("index"))
        .Property<&TextInfo::GetLinkCount>("linkCount")
        .Variable<&TextInfo::characterCount>("characterCount")
        .Variable<&TextInfo::lineCount>("lineCount");

    module.Class<SdfText>("Text")
        .Function<&SdfText::FindLinkAt>("FindLinkAt", Params("screenPoint", "camera"),
                                        Defaults(Handle<Camera>()))
        .Property<&SdfText::GetTextInfo>("textInfo")
        .Variable<&SdfText::onRebuilt>("onRebuilt");

    module.Class<SdfInputField>("InputField")
        .Variable<&SdfInputField::onValidateInput>("onValidateInput");
}
