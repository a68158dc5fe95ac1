/*
 * Fades a canvas group and a sprite from Lua and checks both alphas a quarter of the way through.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "GamePlay/WorldMap/CustomCurveCfg.h"
#include "LuaWarps/ScriptHost.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(TweenWrap, FadesEachKindOfTargetAlongAnAuthoredCurve) {
    const auto object = SceneObject::Create("Panel");
    const auto group = object->AddComponent<CanvasGroup>();
    const auto sprite = object->AddComponent<SpriteRenderer>();
    object->AddComponent<CustomCurveCfg>()->curves = {{"even", AnimationCurve::Linear(0, 0, 1, 1)}};
    // Components come back in the order they were added. Lua's parts count from 1 but GetCurve
    // counts from 0, so index 1 must raise.
    Testing::RunLua(R"(
        local parts = Engine.SceneObject.Find("Panel"):GetComponents(Engine.Component)
        local group, sprite, config = parts[1], parts[2], parts[3]
        assert(config.count == 1 and not pcall(config.GetCurve, config, 1))
        Tween.Tweens.Fade(group, 0, 1):SetEase(config:GetCurve(0))
        Tween.Tweens.Fade(sprite, 0, 1)
    )");
    sprite->color = Color::Red();
    // The linear curve leaves 1 - 0.25 = 0.75; the default ease leaves 0.75 * 0.75 = 0.5625.
    Testing::RunFrames(1, 0.25f);
    EXPECT_EQ(group->GetAlpha(), 0.75f);
    EXPECT_EQ(sprite->color, Color::Red().WithAlpha(0.5625f));
}

} // namespace
