/*
 * Publishes the emoji text to scripts: its text and alignment calls, click handling, link callback
 * and measured size.
 */
#include "GamePlay/Widgets/EmojiText.h"
#include "LuaWarps/Bindings/Widgets/EventWraps.h"

void EmojiTextWrap::Register(Module& module) {
    // The link pattern, emoji text and preferred sizes have getters only, so scripts cannot assign
    // them. Text goes in through SetUITextThatHasEmoji.
    module.Class<EmojiText>("EmojiText")
        .Function<&EmojiText::SetVerticesDirty>("SetVerticesDirty")
        .Function<&EmojiText::SetTextAlignment>("SetTextAlignment")
        .Function<&EmojiText::SetUITextThatHasEmoji>("SetUITextThatHasEmoji", Params("inputString"))
        .Function<&EmojiText::OnPointerClick>("OnPointerClick", Params("eventData"))
        .Property<&EmojiText::GetHrefPattern>("s_HrefRegex")
        .Variable<&EmojiText::onHrefClick>("onHrefClick")
        .Property<&EmojiText::GetEmojiText>("emojiText")
        .Property<&EmojiText::GetPreferredWidth>("preferredWidth")
        .Property<&EmojiText::GetPreferredHeight>("preferredHeight");
}
