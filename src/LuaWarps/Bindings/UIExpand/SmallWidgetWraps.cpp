/*
 * Publishes the slider colouring and the trail control to scripts. SetColors appears twice under
 * one name, once without arguments and once with a list of colours.
 */
#include "LuaWarps/Bindings/UIExpand/SmallWidgetWraps.h"
#include "GamePlay/UIExpand/SliderColor.h"
#include "GamePlay/Widgets/TrailRenderControl.h"

using namespace UIExpand;

void UIExpand_SliderColorWrap::Register(Module& module) {
    // A member pointer carries no default arguments and needs a cast to choose an overload, so
    // each form of SetColors gets a lambda that spells out its call. An empty list still takes the
    // second form.
    module.Class<SliderColor>("SliderColor")
        .Function("SetColors", [](SliderColor& slider) { slider.SetColors(); })
        .Function(
            "SetColors", Params("_colors"),
            [](SliderColor& slider, const std::vector<Color>& colors) { slider.SetColors(colors); })
        .Variable<&SliderColor::mat>("mat")
        .Variable<&SliderColor::count>("count")
        .Variable<&SliderColor::image>("image")
        .Variable<&SliderColor::widthRate>("widthRate")
        .Variable<&SliderColor::heightRate>("heightRate")
        .Variable<&SliderColor::xOffsetRate>("xOffsetRate")
        .Variable<&SliderColor::yOffsetRate>("yOffsetRate");
}

void TrailRenderControlWrap::Register(Module& module) {
    // The object whose trail is meant comes in as an argument, and it has no default.
    module.Class<TrailRenderControl>("TrailRenderControl")
        .Function<&TrailRenderControl::ClearTrailRenderPoint>("ClearTrailRenderPoint",
                                                              Params("gameObject"));
}
