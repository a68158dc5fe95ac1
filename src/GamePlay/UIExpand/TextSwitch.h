#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/SdfText.h"

namespace UIExpand {

/// Shows two texts by turns forever, each for `duration` seconds with a fade of `changeTime` in and
/// out; the first shows at once, without fading in. Owned by its scene object; main thread.
class TextSwitch final : public Component {
    DECLARE_TYPE(TextSwitch, Component)

public:
    Handle<SdfText> text;
    std::string desc1;
    std::string desc2;
    float duration = 5;
    float changeTime = 1;
    /// `desc1` is the one showing.
    bool isFirst = false;
    Color fullColor;
    Color emptyColor;

    /// Starts over with these texts, in the text's colour.
    void StartSwitchText(std::string txt1, std::string txt2, float d, float c);

private:
    /// Shows the current text while a value runs from `from` to `to`, linearly, and then the other.
    void Phase(float from, float to, float seconds);
    void Fade(float value, float to);

    Ref<Tween> tweener;
};

} // namespace UIExpand
