#include "Core.Runtime/Diagnostics/GuiGestures.h"
#include "Core.Runtime/Resources/UseResources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/SkillDisplayConfig.h"
#include "GamePlay/Battle/SkillManager.h"
#include "GamePlay/Battle/SkillPreviewManager.h"
#include "LuaWarps/ScriptHost.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

/// A skill whose one entry hits a second after the cast.
const Project project = {
    {"Assets/Fx/Spark.prefab", R"({"name": "Spark"})"},
    {"Assets/Art/SkillConfig/77.Asset",
     R"({"type": "SkillDisplayConfig", "id": 77, "castList": [{}],
         "hitEffect": [{"effectPath": "Assets/Fx/Spark.prefab", "delayTime": 1}]})"},
};

/// A preview of skill 77 with three defenders, in a game that has started or in a bare preview
/// scene, where nothing else ticks the skills.
class SkillPreviewTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            StartApplication();
        } else {
            Time::SetFixedDeltaTime(0.05f);
        }
        OpenScreen(400, 160);
        heroTemplate = SceneObject::Create("Hero");
        soldier = SceneObject::Create("Soldier");
        preview = SkillPreviewManager::GetInstance();
        camera = SceneObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        config = UseResources(project)->Load<SkillDisplayConfig>("Assets/Art/SkillConfig/77.Asset");
        soldier->GetTransform().SetPosition({1, 0, -2});
        preview->StartSkillPreview(heroTemplate, soldier, 3, config);
        RunFrames();
    }

    /// Clicks a button of the panel; gives the game time at which the click ends.
    static float Click(float x, float y) {
        PointAtGui(x, y);
        HoldGui(true);
        Input::Post(MouseButtonEvent{0, false});
        const float releasedAt = Time::GetTime();
        RunFrames(2);
        return releasedAt;
    }

    // Made after the start-up, which loads a scene of its own.
    Handle<SceneObject> heroTemplate;
    Handle<SceneObject> soldier;
    Handle<SkillPreviewManager> preview;
    Handle<SceneObject> camera;
    Ref<SkillDisplayConfig> config;
};

TEST_P(SkillPreviewTest, SpawnsAHeroAnAttackerAndARowOfDefendersBeforeTheCamera) {
    EXPECT_EQ(SkillPreviewManager::GetInstance(), preview);
    EXPECT_EQ(preview->GetName(), "SkillPreviewManager");
    EXPECT_TRUE(preview->isSkillPreview);
    ASSERT_EQ(preview->defenders.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Transform& defender = *preview->defenders[i];
        EXPECT_EQ(defender.GetName(), "defender_" + std::to_string(i));
        EXPECT_EQ(defender.GetPosition(), Vector3(5, 0, 5 * float(i)));
        EXPECT_EQ(defender.GetLocalEulerAngles(), Vector3(0, 90, 0));
    }
    EXPECT_EQ(preview->hero->GetName(), "hero");
    EXPECT_EQ(preview->hero->GetTransform().GetPosition(), Vector3(0, 0, 3));
    EXPECT_EQ(preview->attacker->GetName(), "attacker");
    EXPECT_EQ(preview->attacker->GetTransform().GetPosition(), Vector3(1, 0, -2));
    EXPECT_EQ(camera->GetTransform().GetPosition(), Vector3(-3.15f, 2, 0));
    EXPECT_EQ(camera->GetTransform().GetLocalEulerAngles(), Vector3(20, 90, 0));

    // A later start replaces them; one without soldiers brings only the hero.
    const Handle<Transform> first = preview->defenders[0];
    preview->isSkillPreview = false;
    preview->StartSkillPreview(heroTemplate, nullptr, 3, config);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(preview->defenders.empty());
    EXPECT_TRUE(preview->hero);
    EXPECT_FALSE(preview->isSkillPreview);
}

TEST_P(SkillPreviewTest, ACastHitsAtItsDelayWhoeverTicksTheSkills) {
    const float castAt = Click(60, 80);
    ASSERT_EQ(preview->timeline, "1");
    ASSERT_TRUE(RunUntil([] { return bool(SceneObject::Find("Spark")); }));
    // Never early; the effect then loads on the loader's thread, which a busy machine delays by
    // some frames.
    const float hitAfter = Time::GetTime() - castAt;
    EXPECT_GE(hitAfter, 0.95f);
    EXPECT_LT(hitAfter, 1.5f);

    Click(60, 130);
    EXPECT_EQ(preview->timeline, std::nullopt);
    Click(60, 30);
    EXPECT_TRUE(SkillManager::GetInstance()->isPause);
}

TEST_P(SkillPreviewTest, DrawsItsButtonsWithTheirChineseLabels) {
    Click(60, 80);
    EXPECT_TRUE(MatchesReference(DrawFrame(), "SkillPreview"));
}

INSTANTIATE_TEST_SUITE_P(, SkillPreviewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "InAStartedGame" : "Alone";
                         });

} // namespace
