/*
 * Writes a sprite's place in its texture and a list of colours into the material. `Awake` derives
 * the four rates, `Start` writes them, and both `SetColors` overloads write them again ahead of
 * the colour count and the colours. When no texture is found the rates keep the values they had on
 * the component.
 */
#include "GamePlay/UIExpand/SliderColor.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Math/Random.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"

#include <fmt/format.h>

#include <stdexcept>

namespace UIExpand {

DEFINE_TYPE(SliderColor) {
    table.Field<&SliderColor::mat>("mat")
        .Field<&SliderColor::count>("count")
        .Field<&SliderColor::image>("image")
        .Field<&SliderColor::widthRate>("widthRate")
        .Field<&SliderColor::heightRate>("heightRate")
        .Field<&SliderColor::xOffsetRate>("xOffsetRate")
        .Field<&SliderColor::yOffsetRate>("yOffsetRate");
}

void SliderColor::Awake() {
    const Ref<Sprite> sprite = image ? image->GetSprite() : nullptr;
    const Ref<Texture2D> texture = sprite ? sprite->GetTexture() : nullptr;
    if (!texture) {
        return;
    }
    const auto [width, height] = texture->GetSize();
    const Rect rect = sprite->GetRect();
    // A 64 by 32 sprite at (128, 16) in a 256 by 128 texture gives 0.25, 0.25 and 0.5, and for the
    // y offset (128 - 48) / 128 = 0.625.
    widthRate = rect.width / width;
    heightRate = rect.height / height;
    xOffsetRate = rect.x / width;
    yOffsetRate = (height - (rect.y + rect.height)) / height;
}

void SliderColor::Start() {
    WriteRates();
}

void SliderColor::WriteRates() {
    Material& material = *mat;
    material.SetFloat("_WidthRate", widthRate);
    material.SetFloat("_HeightRate", heightRate);
    material.SetFloat("_XOffset", xOffsetRate);
    material.SetFloat("_YOffset", yOffsetRate);
}

void SliderColor::SetColors(const std::vector<Color>& colors) {
    WriteRates();
    mat->SetFloat("_ColorCount", static_cast<float>(colors.size()));
    std::vector<Vector4> vectors;
    vectors.reserve(colors.size());
    for (const Color& color : colors) {
        vectors.push_back({color.r, color.g, color.b, color.a});
    }
    mat->SetVectorArray("_Colors", std::move(vectors));
}

void SliderColor::SetColors() {
    WriteRates();
    mat->SetFloat("_ColorCount", static_cast<float>(count));
    // This has to come before the vector is made, since -1 cast to `std::size_t` is a huge length,
    // and before `front()`, which needs an element.
    if (count < 1) {
        throw std::out_of_range(fmt::format("SetColors draws at least one colour, not {}", count));
    }
    std::vector<Vector4> vectors(static_cast<std::size_t>(count));
    Random& random = Random::Shared();
    for (Vector4& vector : vectors) {
        const Color color = random.ColorHSV();
        vector = {color.r, color.g, color.b, color.a};
    }
    vectors.front() = {1, 0, 0, 1};
    mat->SetVectorArray("_Colors", std::move(vectors));
}

} // namespace UIExpand
