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
        .Function<&Tweens::Value>("Value", Params("from", "to", "seconds", "onValue"))
        .Function<&Tweens::To<float>>("ToFloat", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<double>>("ToDouble", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<int>>("ToInt", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<unsigned>>("ToUInt", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<std::int64_t>>("ToLong", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<std::uint64_t>>("ToULong",
                                              Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<std::string>>("ToText", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<Vector2>>("ToVector2", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<Vector3>>("ToVector3", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<Vector4>>("ToVector4", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<Quaternion>>("ToQuaternion",
                                           Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<Color>>("ToColor", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<Rect>>("ToRect", Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::To<RectOffset>>("ToRectOffset",
                                           Params("getter", "setter", "end", "seconds"))
        .Function<&Tweens::Move>("Move", Params("target", "end", "seconds"))
        .Function<&Tweens::LocalMove>("LocalMove", Params("target", "end", "seconds"))
        .Function<&Tweens::Scale>("Scale", Params("target", "end", "seconds"))
        .Function<&Tweens::Rotate>("Rotate", Params("target", "angles", "seconds", "mode"),
                                   Defaults(RotateMode::Shortest))
        .Function<&Tweens::LocalRotate>("LocalRotate",
                                        Params("target", "angles", "seconds", "mode"),
                                        Defaults(RotateMode::Shortest))
        .Function<&Tweens::Path>("Path", Params("target", "points", "seconds", "resolution"),
                                 Defaults(10))
        .Function<anchoredMove>("AnchoredMove", Params("target", "end", "seconds"))
        .Function<resize>("Resize", Params("target", "end", "seconds"))
        .Function<fadeGroup>("Fade", Params("target", "end", "seconds"))
        .Function<&Fade<Graphic>>("Fade", Params("target", "end", "seconds"))
        .Function<&Fade<SpriteRenderer>>("Fade", Params("target", "end", "seconds"))
        .Function<&Tint<Graphic>>("Tint", Params("target", "end", "seconds"))
        .Function<&Tint<SpriteRenderer>>("Tint", Params("target", "end", "seconds"))
        .Function<&Tweens::DelayedCall>(
            "DelayedCall", Params("seconds", "callback", "ignoreTimeScale"), Defaults(false))
        .Function<&Tweens::Kill>("Kill", Params("target", "complete"), Defaults(false))
        .Function<&Tweens::KillAll>("KillAll");
}
