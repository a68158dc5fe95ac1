/*
 * Alternates two texts on one label with a tween that starts its own successor. `StartSwitchText`
 * stores the texts, times and colours and starts the first `Phase`; the tween drives `Fade`, and
 * its completion flips `isFirst` and starts the next phase.
 */
#include "GamePlay/UIExpand/TextSwitch.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Tween/Tweens.h"

namespace UIExpand {

DEFINE_TYPE(TextSwitch) {
    table.Field<&TextSwitch::text>("text")
        .Field<&TextSwitch::desc1>("desc1")
        .Field<&TextSwitch::desc2>("desc2")
        .Field<&TextSwitch::duration>("duration")
        .Field<&TextSwitch::changeTime>("changeTime")
        .Field<&TextSwitch::isFirst>("isFirst")
        .Field<&TextSwitch::fullColor>("fullColor")
        .Field<&TextSwitch::emptyColor>("emptyColor");
}

void TextSwitch::StartSwitchText(std::string txt1, std::string txt2, float d, float c) {
    desc1 = std::move(txt1);
    desc2 = std::move(txt2);
    changeTime = c;
    duration = d;
    // Only the RGB part is used: a restart in the middle of a fade would otherwise keep that
    // partial alpha.
    const Color color = text->GetColor();
    fullColor = {color.r, color.g, color.b, 1};
    emptyColor = {color.r, color.g, color.b, 0};
    isFirst = true;
    // Starting at `changeTime` skips the fade in: with 5 and 1, the value runs from 1 to 5 in 4
    // seconds.
    Phase(changeTime, duration, duration - changeTime);
}

void TextSwitch::Phase(float from, float to, float seconds) {
    text->SetText(isFirst ? desc1 : desc2);
    // Ends the previous run, so that two tweens never fade the text at once.
    Tweens::KillAndClear(tweener);
    tweener = Own(Tweens::Value(from, to, seconds, {this, [this, to](float t) { Fade(t, to); }})
                      ->SetEase(Ease::Linear)
                      ->SetTarget(Handle<Object>(this))
                      ->OnComplete({this, [this] {
                                        isFirst = !isFirst;
                                        Phase(0, duration, duration);
                                    }}));
}

void TextSwitch::Fade(float value, float to) {
    if (!text) {
        return;
    }
    // With `changeTime` 1 and `to` 5, a value of 0.5 gives half alpha and 4.75 a quarter. A
    // `changeTime` of zero reaches neither division while the value stays within 0 and `to`.
    if (value < changeTime) {
        text->SetColor(Color::Lerp(emptyColor, fullColor, value / changeTime));
    } else if (value > to - changeTime) {
        text->SetColor(Color::Lerp(emptyColor, fullColor, (to - value) / changeTime));
    } else {
        text->SetColor(fullColor);
    }
}

} // namespace UIExpand
