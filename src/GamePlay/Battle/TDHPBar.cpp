/*
 * Draws a health bar from three fills by moving the right edge of each. SetValue turns health and
 * shield into fractions of the total, places two fills at once and sets the goal of the third,
 * which Update brings down frame by frame before the bar copies its target's position. Colours do
 * not tint the fills: each one picks a sprite. The prefetch methods ask ahead for the memory that
 * Update reads, in three stages, each of which reads what the one before asked for.
 */
#include "GamePlay/Battle/TDHPBar.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Prefetch.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SdfText.h"
#include "GamePlay/Battle/BattleMarkers.h"

#include <fmt/format.h>

#include <cmath>

DEFINE_TYPE(TDHPBar) {
    table.Field<&TDHPBar::fill1>("fill1")
        .Field<&TDHPBar::fill2>("fill2")
        .Field<&TDHPBar::fill3>("fill3")
        .Field<&TDHPBar::fille1Img>("fille1Img")
        .Field<&TDHPBar::fille2Img>("fille2Img")
        .Field<&TDHPBar::fille3Img>("fille3Img")
        .Field<&TDHPBar::valueText>("valueText")
        .Field<&TDHPBar::followTarget>("followTarget")
        .Field<&TDHPBar::whiteSprite>("whiteSprite")
        .Field<&TDHPBar::greenSprite>("greenSprite")
        .Field<&TDHPBar::redSprite>("redSprite")
        .Field<&TDHPBar::blueSprite>("blueSprite")
        .Field<&TDHPBar::fill1Color>("fill1Color")
        .Field<&TDHPBar::fill2Color>("fill2Color")
        .Field<&TDHPBar::fill3Color>("fill3Color")
        .Field<&TDHPBar::animSpeed>("animSpeed");
}

namespace {

/// Of a bar whose total is `total`.
float Fraction(float value, float total) {
    const float fraction = total > 0 ? value / total : 0;
    return std::isfinite(fraction) ? fraction : 0;
}

/// Spans the fill over its parent from the left edge up to `width`, and returns its upper anchor.
Vector2 Span(const Handle<RectTransform>& fill, float width) {
    const Vector2 anchorMax{width, 1};
    if (fill) {
        // With position and size delta at 0 the anchors alone give the rectangle, so a width of
        // 0.6 covers 60% of the parent, whatever its size.
        fill->SetAnchorMin({0, 0});
        fill->SetAnchorMax(anchorMax);
        fill->SetAnchoredPosition({0, 0});
        fill->SetSizeDelta({0, 0});
    }
    return anchorMax;
}

void ShowSprite(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

} // namespace

void TDHPBar::SetFillColors(Color r1, Color r2, Color r3) {
    // Kept in the fields, so that Start, which shows the colours again, repeats this choice when
    // the call came before it.
    fill1Color = r1;
    fill2Color = r2;
    fill3Color = r3;
    ShowFillColors();
}

void TDHPBar::SetValue(float hp, float shield, float total) {
    if (valueText) {
        // In the C locale, whatever the device's.
        const float sum = hp + shield;
        valueText->SetText(fmt::format("{:.7G}/{:.7G}", sum, total));
    }
    // With 60 health, 20 shield and a total of 100, p3 is 0.6 and p2 is 0.2: the health fill ends
    // at 0.6 and the one behind it at 0.8, which leaves a strip of 0.2 in view as the shield.
    p2 = Fraction(shield, total);
    p3 = Fraction(hp, total);
    // Only the goal changes here; Trail moves the fill itself from the next Update on.
    p1End = p2 + p3;
    fill2AnchorMax = Span(fill2, p2 + p3);
    fill3AnchorMax = Span(fill3, p3);
}

const Ref<Sprite>& TDHPBar::GetSpriteByColor(Color color) const {
    if (color == Color(1, 0, 0, 1)) {
        return redSprite;
    }
    if (color == Color(0, 1, 0, 1)) {
        return greenSprite;
    }
    if (color == Color(0, 0, 1, 1)) {
        return blueSprite;
    }
    return whiteSprite;
}

void TDHPBar::Update() {
    Trail();
    Follow();
}

void TDHPBar::Trail() {
    // A rise is taken over at once, and only a fall is spread over frames: at a speed of 0.5 and a
    // frame of 0.02 seconds, the step given to TrailDown is 0.01.
    p1 = p1 < p1End ? p1End : TrailDown(p1, p1End, animSpeed * Time::GetDeltaTime());
    fill1AnchorMax = {p1, 1};
    if (RectTransform* const fill = fill1.Get()) {
        fill->SetAnchorMax(fill1AnchorMax);
    }
}

void TDHPBar::Follow() {
    const Transform* const target = followTarget.Get();
    if (!target) {
        return;
    }
    Transform* transform = own.Get();
    if (!transform) {
        transform = &GetTransform();
        own = transform;
    }
    transform->SetPosition(target->GetPosition());
}

void TDHPBar::PrefetchStep(int stage) const {
    if (stage == 3) {
        PrefetchComponent();
    } else if (stage == 2) {
        PrefetchHandles();
    } else if (stage == 1) {
        PrefetchObjects();
    }
}

void TDHPBar::PrefetchComponent() const {
    // From the object's liveness and owner to the last field that a step reads.
    PrefetchLines(this,
                  static_cast<std::size_t>(reinterpret_cast<const char*>(&fill1AnchorMax + 1) -
                                           reinterpret_cast<const char*>(this)));
}

void TDHPBar::PrefetchHandles() const {
    GetLifetime().Prefetch();
    followTarget.Prefetch();
    own.Prefetch();
    fill1.Prefetch();
}

// The handle to the bar's own transform is empty until Follow has first found it, so a new bar
// asks only for the other two.
void TDHPBar::PrefetchObjects() const {
    if (const Transform* const target = followTarget.Get()) {
        PrefetchLines(target, sizeof(Transform));
    }
    // A bar is drawn by UI, so its own transform is a rect transform.
    if (const Transform* const transform = own.Get()) {
        PrefetchLines(transform, sizeof(RectTransform));
    }
    if (const RectTransform* const fill = fill1.Get()) {
        PrefetchLines(fill, sizeof(RectTransform));
    }
}

void TDHPBar::ShowFillColors() {
    ShowSprite(fille1Img, GetSpriteByColor(fill1Color));
    ShowSprite(fille2Img, GetSpriteByColor(fill2Color));
    ShowSprite(fille3Img, GetSpriteByColor(fill3Color));
}
