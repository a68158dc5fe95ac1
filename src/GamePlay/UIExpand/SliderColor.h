#pragma once

#include "Engine/Render/Material.h"
#include "Engine/UI/Image.h"

#include <vector>

namespace UIExpand {

/// Feeds a multi-colour bar shader: where the image's sprite lies in its texture, and the list of
/// colours. The image and the material are set on the component. Main thread.
class SliderColor final : public Component {
    DECLARE_TYPE(SliderColor, Component)

public:
    Ref<Material> mat;
    /// How many random colours the argument-less `SetColors` draws.
    int count = 3;
    Handle<Image> image;
    float widthRate = 1;
    float heightRate = 1;
    float xOffsetRate = 0;
    /// From the texture's top edge.
    float yOffsetRate = 0;

    void SetColors(const std::vector<Color>& colors);
    /// `count` colours drawn in hue, saturation and value, the first of them red. A `count` below
    /// 1 is an error once the rates and the count are written, before any colour.
    void SetColors();

protected:
    void Awake() override;
    void Start() override;

private:
    void WriteRates();
};

} // namespace UIExpand
