/*
 * Publishes the typewriter effect and four text helpers to scripts: shrinking, fitting, switching
 * between two texts and limiting the width. Each Register stands alone and adds one class, with
 * properties limited to reading or to writing where only one direction is offered.
 */
#include "GamePlay/UIExpand/ShrinkText.h"
#include "GamePlay/UIExpand/TextFit.h"
#include "GamePlay/UIExpand/TextSwitch.h"
#include "GamePlay/UIExpand/TextWidthRange.h"
#include "GamePlay/Widgets/TypewriterEffect.h"
#include "LuaWarps/Bindings/UIExpand/TextEffectWraps.h"

using namespace UIExpand;

void TypewriterEffectWrap::Register(Module& module) {
    // The finish callback defaults to null, so AddFinishCallback() without an argument reaches the
    // effect with a null callback. charsPerSecond is a bare field with no range check here, so
    // zero or a negative number passes through.
    module.Class<TypewriterEffect>("TypewriterEffect")
        .Function<&TypewriterEffect::Init>("Init")
        .Function<&TypewriterEffect::AddFinishCallback>("AddFinishCallback", Params("finish"),
                                                        Defaults(nullptr))
        .Function<&TypewriterEffect::StartEffect>("StartEffect")
        .Function<&TypewriterEffect::FinishEffect>("FinishEffect")
        .Variable<&TypewriterEffect::charsPerSecond>("charsPerSecond");
}

void UIExpand_ShrinkTextWrap::Register(Module& module) {
    // VisibleLines has a getter alone: scripts can read it but not set it.
    module.Class<ShrinkText>("ShrinkText").Property<&ShrinkText::GetVisibleLines>("VisibleLines");
}

void UIExpand_TextFitWrap::Register(Module& module) {
    module.Class<TextFit>("TextFit").Function<&TextFit::ResizeText>("ResizeText");
}

void UIExpand_TextSwitchWrap::Register(Module& module) {
    // The two defaults belong to the last two parameters, so StartSwitchText(a, b) runs with d = 5
    // and c = 1, and a script that sets c must pass d as well. The fields, isFirst among them, are
    // open to scripts directly.
    module.Class<TextSwitch>("TextSwitch")
        .Function<&TextSwitch::StartSwitchText>("StartSwitchText", Params("txt1", "txt2", "d", "c"),
                                                Defaults(5, 1))
        .Variable<&TextSwitch::text>("text")
        .Variable<&TextSwitch::desc1>("desc1")
        .Variable<&TextSwitch::desc2>("desc2")
        .Variable<&TextSwitch::duration>("duration")
        .Variable<&TextSwitch::changeTime>("changeTime")
        .Variable<&TextSwitch::isFirst>("isFirst")
        .Variable<&TextSwitch::fullColor>("fullColor")
        .Variable<&TextSwitch::emptyColor>("emptyColor");
}

void UIExpand_TextWidthRangeWrap::Register(Module& module) {
    // The null getter makes text write-only: a script can assign it, which runs SetText, but
    // cannot read it back through this class.
    module.Class<TextWidthRange>("TextWidthRange")
        .Function<&TextWidthRange::ResetWidth>("ResetWidth")
        .Variable<&TextWidthRange::minWidth>("minWidth")
        .Variable<&TextWidthRange::maxWidth>("maxWidth")
        .Property<nullptr, &TextWidthRange::SetText>("text");
}
