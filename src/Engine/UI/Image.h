#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/ImageMesh.h"
#include "Engine/UI/MaskableGraphic.h"

inline namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
ENUM_NAMES(ImageType, Simple, Sliced, Tiled, Filled);

/// Draws a sprite, or a plain rectangle while it has none.
class Image : public MaskableGraphic, public ILayoutElement {
    DECLARE_TYPE(Image, MaskableGraphic)

public:
    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { SetMeasured(sprite, value); }

    /// Shown in place of the sprite while it is set.
    void SetOverrideSprite(Ref<Sprite> value) { SetMeasured(overrideSprite, value); }
    const Ref<Sprite>& GetShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    ImageType GetImageType() const { return imageType; }
    void SetImageType(ImageType value) { SetMeasured(imageType, value); }

    /// For simple and filled images.
    bool IsPreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { SetVisual(preserveAspect, value); }

    /// For sliced and tiled images.
    bool IsFillCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { SetVisual(fillCenter, value); }

    // For filled images: see `ImageFill`.
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { SetVisual(fillMethod, value); }
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { SetVisual(fillAmount, Clamp01(value)); }
    int GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { SetVisual(fillOrigin, value); }
    bool IsFillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { SetVisual(fillClockwise, value); }

    bool HasBorder() const;

    /// Pixels of the sprite to a unit of the canvas.
    float GetPixelsPerUnit() const;

    Ref<Texture> GetMainTexture() const override;
    void SetNativeSize() override;
    float GetPreferredWidth() override { return GetPreferredSize().x; }
    float GetPreferredHeight() override { return GetPreferredSize().y; }

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;

    /// The rectangle, shrunk about its pivot to the sprite's shape if the aspect is preserved.
    Rect GetDrawingRect() const;

private:
    Vector2 GetPreferredSize() const;
    SpriteSlices GetSlices(Sprite& shown) const;
    void AwaitAtlas();

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    ImageType imageType = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
};

} // namespace Engine
