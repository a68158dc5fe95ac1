#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "LuaWarps/Bindings/Tween/TweenWraps.h"

namespace {

Color ColorOf(const Graphic& graphic) {
    return graphic.GetColor();
}

Color ColorOf(const SpriteRenderer& sprite) {
    return sprite.color;
}

void Paint(Graphic& graphic, Color color) {
    graphic.SetColor(color);
}

void Paint(SpriteRenderer& sprite, Color color) {
    sprite.color = color;
}

template <class T>
Ref<Tween> Tint(Handle<T> target, Color end, float seconds) {
    const auto get = [target] { return ColorOf(*target); };
    const auto set = [target](Color color) { Paint(*target, color); };
    return Tweens::Property(target, get, set, end, seconds);
}

/// Leaves the other channels to whoever else changes them meanwhile.
template <class T>
Ref<Tween> Fade(Handle<T> target, float end, float seconds) {
    const auto get = [target] { return ColorOf(*target).a; };
    const auto set = [target](float alpha) { Paint(*target, ColorOf(*target).WithAlpha(alpha)); };
    return Tweens::Property(target, get, set, end, seconds);
}

template <class T, class Value, auto Get, auto Set>
Ref<Tween> Change(Handle<T> target, Value end, float seconds) {
    return Tweens::Property(target, Get, Set, end, seconds);
}

constexpr auto fadeGroup =
    &Change<CanvasGroup, float, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha>;
constexpr auto anchoredMove = &Change<RectTransform, Vector2, &RectTransform::GetAnchoredPosition,
                                      &RectTransform::SetAnchoredPosition>;
constexpr auto resize =
    &Change<RectTransform, Vector2, &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta>;

} // namespace

void TweensWrap::Register(Module& module) {
    module.Enum<RotateMode>("RotateMode");

    // A name for each kind of value: a plain Lua function cannot choose between overloads.
    module.Library("Tweens")
        .Function<&Tweens::Value>("Value")
        .Function<&Tweens::To<float>>("ToFloat")
        .Function<&Tweens::To<double>>("ToDouble")
        .Function<&Tweens::To<int>>("ToInt")
        .Function<&Tweens::To<unsigned>>("ToUInt")
        .Function<&Tweens::To<std::int64_t>>("ToLong")
        .Function<&Tweens::To<std::uint64_t>>("ToULong")
        .Function<&Tweens::To<std::string>>("ToText")
        .Function<&Tweens::To<Vector2>>("ToVector2")
        .Function<&Tweens::To<Vector3>>("ToVector3")
        .Function<&Tweens::To<Vector4>>("ToVector4")
        .Function<&Tweens::To<Quaternion>>("ToQuaternion")
        .Function<&Tweens::To<Color>>("ToColor")
        .Function<&Tweens::To<Rect>>("ToRect")
        .Function<&Tweens::To<RectOffset>>("ToRectOffset")
        .Function<&Tweens::Move>("Move")
        .Function<&Tweens::LocalMove>("LocalMove")
        .Function<&Tweens::Scale>("Scale")
        .Function<&Tweens::Rotate>("Rotate", Defaults(RotateMode::Shortest))
        .Function<&Tweens::LocalRotate>("LocalRotate", Defaults(RotateMode::Shortest))
        .Function<&Tweens::Path>("Path", Defaults(10))
        .Function<anchoredMove>("AnchoredMove")
        .Function<resize>("Resize")
        .Function<fadeGroup>("Fade")
        .Function<&Fade<Graphic>>("Fade")
        .Function<&Fade<SpriteRenderer>>("Fade")
        .Function<&Tint<Graphic>>("Tint")
        .Function<&Tint<SpriteRenderer>>("Tint")
        .Function<&Tweens::DelayedCall>("DelayedCall", Defaults(false))
        .Function<&Tweens::Kill>("Kill", Defaults(false))
        .Function<&Tweens::KillAll>("KillAll");
}
