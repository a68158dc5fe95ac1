#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class Image;
class RectTransform;
class SdfText;
class Sprite;
} // namespace Engine

/// A unit's health bar in the tower-defence mode: a health fill in front, a fill behind it that
/// reaches further by the shield, and a fill behind both that trails down to their sum. The scripts
/// set the values; the trailing fill moves once a frame, and the bar follows its target. Owned by
/// its scene object; main thread.
class TDHPBar final : public Component {
    DECLARE_TYPE(TDHPBar, Component)

private:
    // What every frame's step reads comes first, close together: a wave's bars are stepped one
    // after another, each of them cold.

    /// The bar's own transform, so that a step finds it without the scene object; it is found
    /// again when the object takes another kind of transform, which ends this one.
    Handle<Transform> own;

public:
    /// The bar takes its world position every frame.
    Handle<Transform> followTarget;
    /// The trailing fill, drawn behind.
    Handle<RectTransform> fill1;
    /// Of the trailing fill, in widths of the bar a second.
    float animSpeed = 0.5f;

    /// The trailing fill's width, as a fraction of the bar's.
    float p1 = 1;
    /// Where the trailing fill comes to rest. Until the first `SetValue` it is 0, so a new bar's
    /// trailing fill drains from full.
    float p1End = 0;
    /// The upper anchor last given to `fill1`.
    Vector2 fill1AnchorMax;

    /// Health and shield.
    Handle<RectTransform> fill2;
    /// Health, drawn in front.
    Handle<RectTransform> fill3;
    // The shield's and the health's widths, and the upper anchors last given to their fills.
    float p2 = 0;
    float p3 = 1;
    Vector2 fill2AnchorMax;
    Vector2 fill3AnchorMax;
    // The images of the three fills; the names are the scripts'.
    Handle<Image> fille1Img;
    Handle<Image> fille2Img;
    Handle<Image> fille3Img;
    /// Shows "health + shield/total"; optional.
    Handle<SdfText> valueText;
    /// For every colour but the three below.
    Ref<Sprite> whiteSprite;
    Ref<Sprite> greenSprite;
    Ref<Sprite> redSprite;
    Ref<Sprite> blueSprite;
    // The colour that chooses each fill's sprite.
    Color fill1Color{1, 1, 1, 1};
    Color fill2Color{0, 0, 1, 1};
    Color fill3Color{1, 0, 0, 1};

    void SetFillColors(Color r1, Color r2, Color r3);
    /// Health and shield are fractions of `total`, and values above it reach past the bar's right
    /// edge. A total of 0 or less, or a fraction that is not a number, shows an empty bar; the
    /// text reads as given.
    void SetValue(float hp, float shield, float total);

    /// `redSprite`, `greenSprite` or `blueSprite` for a colour near enough to red, green or blue,
    /// and otherwise `whiteSprite`.
    const Ref<Sprite>& GetSpriteByColor(Color color) const;

    void Start() override { ShowFillColors(); }
    /// Trails and follows.
    void Update() override;
    /// A wave's bars are stepped one after another, each of them cold: 3 asks for the bar's
    /// fields, 2 for what its handles test, 1 for the transforms and the fill they lead to.
    void PrefetchStep(int stage) const override;

private:
    void ShowFillColors();
    void Trail();
    void Follow();

    void PrefetchComponent() const;
    void PrefetchHandles() const;
    void PrefetchObjects() const;
};
