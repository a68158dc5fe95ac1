/*
 * Builds an image's mesh from the shown sprite and the image settings, and derives its texture,
 * native size and preferred size from the same sprite. OnPopulateMesh either adds one rectangle or
 * hands the area to ImageMesh to be filled, sliced or tiled. If the sprite has no texture yet, the
 * image joins a shared set of waiters, and the next atlas delivery marks it dirty so that it is
 * built again.
 */
#include "Engine/UI/Image.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/UI/Canvas.h"

#include <unordered_set>

inline namespace Engine {

namespace {

/// The images that were built while their sprite's atlas had not arrived.
struct AtlasWaiters {
    AtlasWaiters() {
        SpriteAtlas::atlasDelivered += [this](const Ref<SpriteAtlas>&) {
            // The set is emptied before the walk. Any delivery wakes all waiters, and an image
            // whose own texture is still missing joins again at its next rebuild.
            for (const Handle<Image>& image : std::exchange(images, {})) {
                if (image) {
                    image->SetVerticesDirty();
                }
            }
        };
    }

    std::unordered_set<Handle<Image>> images;
};

} // namespace

DEFINE_TYPE(Image) {
    table.Field<&Image::sprite>("sprite")
        .Field<&Image::imageType>("imageType")
        .Field<&Image::preserveAspect>("preserveAspect")
        .Field<&Image::fillCenter>("fillCenter")
        .Field<&Image::fillMethod>("fillMethod")
        .Field<&Image::fillAmount>("fillAmount")
        .Field<&Image::fillOrigin>("fillOrigin")
        .Field<&Image::fillClockwise>("fillClockwise");
}

bool Image::HasBorder() const {
    return GetShownSprite() && GetShownSprite()->GetBorder() != Vector4::Zero();
}

float Image::GetPixelsPerUnit() const {
    const Handle<Canvas> canvas = GetCanvas();
    const float reference =
        canvas ? canvas->GetReferencePixelsPerUnit() : Canvas::defaultPixelsPerUnit;
    // With a sprite of 200 pixels per unit and a reference of 100 this is 2, so 64 pixels span 32
    // units. Without a sprite it is 1, which leaves sizes unchanged.
    return GetShownSprite() ? GetShownSprite()->GetPixelsPerUnit() / reference : 1;
}

Ref<Texture> Image::GetMainTexture() const {
    const Ref<Sprite> shown = GetShownSprite();
    return shown ? shown->GetTexture() : nullptr;
}

void Image::SetNativeSize() {
    if (const Ref<Sprite>& shown = GetShownSprite()) {
        SetFixedSize(shown->GetRect().GetSize() / GetPixelsPerUnit());
    }
}

void Image::OnPopulateMesh(MeshBuilder& builder) {
    const Ref<Sprite> shown = GetShownSprite();
    // The mesh stays empty until the texture is there, rather than showing an untextured
    // rectangle.
    if (shown && !shown->GetTexture()) {
        AwaitAtlas();
        return;
    }
    const Color32 vertexColor = Color32::From(GetColor());
    const Rect uv = shown ? shown->GetUvRect() : Rect{0, 0, 1, 1};
    // A filled image works without a sprite; sliced and tiled ones take their cuts from it, so
    // without one they fall through to the plain rectangle.
    if (imageType == ImageType::Filled) {
        ImageMesh(builder, GetDrawingRect(), vertexColor)
            .AddFilled({fillMethod, fillAmount, fillOrigin, fillClockwise}, uv);
    } else if (imageType == ImageType::Sliced && shown) {
        ImageMesh(builder, GetPixelAdjustedRect(), vertexColor).AddSliced(GetSlices(*shown));
    } else if (imageType == ImageType::Tiled && shown) {
        ImageMesh(builder, GetPixelAdjustedRect(), vertexColor).AddTiled(GetSlices(*shown));
    } else {
        builder.AddRect(GetDrawingRect(), vertexColor, uv);
    }
}

Rect Image::GetDrawingRect() const {
    const Rect area = GetPixelAdjustedRect();
    const Rect picture = GetShownSprite() ? GetShownSprite()->GetRect() : Rect();
    if (!preserveAspect || picture.IsEmpty()) {
        return area;
    }
    // The smaller ratio makes the picture fit both ways. A 50 by 50 picture in a 200 by 100 area
    // gets scale 2 and size 100 by 100; a pivot of 0.5 then puts 50 of the spare 100 on its left.
    const float scale = std::min(area.width / picture.width, area.height / picture.height);
    const Vector2 size = picture.GetSize() * scale;
    const Vector2 inset = Vector2::Scale(area.GetSize() - size, GetRectTransform().GetPivot());
    return Rect::FromPositionSize(area.GetMin() + inset, size);
}

Vector2 Image::GetPreferredSize() const {
    const Ref<Sprite>& shown = GetShownSprite();
    if (!shown) {
        return {};
    }
    // What stretches or repeats needs only room for its corners.
    const bool stretches = imageType == ImageType::Sliced || imageType == ImageType::Tiled;
    const Vector4 border = shown->GetBorder();
    const Vector2 corners{border.x + border.z, border.y + border.w};
    return (stretches ? corners : shown->GetRect().GetSize()) / GetPixelsPerUnit();
}

SpriteSlices Image::GetSlices(Sprite& shown) const {
    const float pixelsPerUnit = GetPixelsPerUnit();
    // Without a border the middle is the whole picture, so leaving it out would draw nothing;
    // fillCenter therefore counts only when there is a border.
    return {.size = shown.GetRect().GetSize() / pixelsPerUnit,
            .border = shown.GetBorder() / pixelsPerUnit,
            .uv = shown.GetUvRect(),
            .hasCenter = fillCenter || !HasBorder()};
}

void Image::AwaitAtlas() {
    Immortal<AtlasWaiters>().images.insert(this);
}

} // namespace Engine
