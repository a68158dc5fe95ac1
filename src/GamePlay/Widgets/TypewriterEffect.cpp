/*
 * Takes a label's text, blanks the label and puts the text back in growing prefixes. `Init` must
 * run before `Update` has work to do; `Update` then moves a byte offset into `words` forward, and
 * `FinishEffect` ends the run.
 */
#include "GamePlay/Widgets/TypewriterEffect.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Utf.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

DEFINE_TYPE(TypewriterEffect) {
    table.Field<&TypewriterEffect::charsPerSecond>("charsPerSecond")
        .Callbacks<&TypewriterEffect::onFinished>();
}

void TypewriterEffect::Init() {
    isActive = true;
    timer = 0;
    shownBytes = 0;
    charsPerSecond = std::max(0.001f, charsPerSecond);
    myText = GetComponent<SdfText>();
    words = myText->GetText();
    myText->SetText({});
    if (words.empty()) {
        FinishEffect();
    }
}

void TypewriterEffect::FinishEffect() {
    timer = 0;
    isActive = false;
    // All state is reset before the callback, which may therefore start the effect again.
    shownBytes = 0;
    myText->SetText(words);
    if (onFinished) {
        onFinished();
    }
}

void TypewriterEffect::Update() {
    if (!isActive) {
        return;
    }
    if (!myText) {
        // Started before `Init`: one error, not one a frame.
        isActive = false;
        ThrowNullReference();
    }
    timer += Time::GetDeltaTime();
    if (timer < charsPerSecond) {
        return;
    }
    timer = 0;
    // The offset falls on character boundaries. For a one-byte character followed by a two-byte
    // one, it becomes 1, then 3, where nothing is left and `FinishEffect` shows the whole text.
    std::string_view rest = std::string_view(words).substr(shownBytes);
    if (!rest.empty()) {
        Utf::Take(rest);
    }
    shownBytes = words.size() - rest.size();
    if (rest.empty()) {
        FinishEffect();
    } else {
        myText->SetText(words.substr(0, shownBytes));
    }
}
