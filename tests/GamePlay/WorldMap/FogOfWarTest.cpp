/*
 * Drives the map's fog through its logic manager and reads the result back, either texel by texel
 * from the fog's texture or from a drawn frame. The fixture installs the resources, starts the fog
 * under a map object and offers helpers that turn texels into world units. Tests add revealers
 * under an id, then call Draw for a picture at once or run frames for the normal course, and look
 * mainly at the blue and alpha channels. Reading a texel needs a picture that has been uploaded.
 */
#include "Core.Runtime/Resources/UseResources.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/WorldMap/FOWLogicMgr.h"
#include "GamePlay/WorldMap/FOWRender.h"
#include "GamePlay/WorldMap/FOWSystem.h"
#include "Support/Directories.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing;
using State = FOWCityState;

/// The fog's template, from tests/data/Fog.
Project FogProject() {
    Project project;
    for (const char* file : {"FOWRender.prefab", "Square.mesh", "Fog.mat", "Fog.shader"}) {
        project[std::string("Assets/Art/Scene/Fog/") + file] =
            Files::Read(SourceDirectory() + "/tests/data/Fog/" + file);
    }
    return project;
}

/// The world position of a texel coordinate, on the ground.
Vector3 AtTexel(float x, float y) {
    // With 100 texels to a side, coordinate 50 gives world 0 and coordinate 0 gives minus half the
    // world's width.
    constexpr float perUnit = FOWSystem::textureSize / FOWSystem::GetWorldWidth();
    constexpr float half = FOWSystem::GetWorldWidth() / 2;
    return {x / perUnit - half, 0, y / perUnit - half};
}

/// Radius in world units of so many texels.
float Texels(float count) {
    return count / (FOWSystem::textureSize / FOWSystem::GetWorldWidth());
}

class FogOfWar : public testing::Test {
protected:
    // The map and the manager are initialised before this body runs. The resources go in first, so
    // that the template is there when Init runs.
    FogOfWar() {
        UseResources(FogProject());
        fog->Init(map->GetTransform());
    }

    // Existing gives null after a disposal, so this is for a running fog; the disposal tests ask
    // FOWSystem directly.
    FOWSystem& System() const { return *FOWSystem::Existing(); }

    /// A camera over the fog's square, with a pixel for each texel.
    static void LookFromAbove() {
        OpenScreen(FOWSystem::textureSize, FOWSystem::textureSize);
        const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 10, 0});
        camera->GetTransform().SetEulerAngles({90, 0, 0});
        camera->orthographic = true;
        camera->orthographicSize = FOWSystem::GetWorldWidth() / 2;
    }

    /// Draws a picture at once.
    void Draw() { System().RenderImmediately(); }

    /// The new picture: b visible, a explored.
    Color32 Texel(int x, int y) const { return System().GetTexture()->GetBitmap().At(x, y); }
    int Visible(int x, int y) const { return Texel(x, y).b; }
    int Explored(int x, int y) const { return Texel(x, y).a; }

    // Any value above 0 counts, so the blurred fringe is included: a single revealed texel would
    // count as 5 x 5 = 25.
    int CountVisible() const {
        const auto pixels = System().GetTexture()->GetBitmap().GetPixels();
        return static_cast<int>(std::ranges::count_if(pixels, [](Color32 c) { return c.b > 0; }));
    }

    std::vector<int> VisibleRow(int y, int fromX, int toX) const {
        std::vector<int> row;
        for (int x = fromX; x <= toX; ++x) {
            row.push_back(Visible(x, y));
        }
        return row;
    }

    const Handle<SceneObject> map = SceneObject::Create("Map");
    const Ref<FOWLogicMgr> fog = FOWLogicMgr::Instance();
};

TEST_F(FogOfWar, TwoBlurPassesSoftenAnEdgeOverTwoTexelsOnEachSide) {
    // The expected row follows from averaging three neighbours twice and dropping fractions. The
    // first pass turns the step from 0 to 255 at texels 19 and 20 into 85 and 170. The second
    // gives 85 / 3 = 28 at 18, (0 + 85 + 170) / 3 = 85 at 19, 170 at 20 and 680 / 3 = 226 at 21.
    fog->AddRectRevealer(AtTexel(20.5f, 40.5f), AtTexel(60.5f, 60.5f), State::All, 1);
    Draw();
    // Texels 20 to 59 are revealed: the edges lie between 19 and 20, and 59 and 60.
    EXPECT_THAT(VisibleRow(50, 17, 23), testing::ElementsAre(0, 28, 85, 170, 226, 255, 255));
    EXPECT_THAT(VisibleRow(50, 57, 62), testing::ElementsAre(255, 226, 170, 85, 28, 0));
    EXPECT_EQ(Explored(59, 50), 170);
}

TEST_F(FogOfWar, CirclesRoundHalvesToEvenAndMeasureFromTheBorderWhenOutside) {
    // One texel: the centre lies halfway between texels 50 and 51.
    fog->AddTempRevealer(AtTexel(50.5f, 50.5f), Texels(1), State::All, 1);
    // A radius of 0.7 texels is squared to less than a half.
    fog->AddTempRevealer(AtTexel(80.5f, 80.5f), Texels(0.7f), State::All, 1);
    // The centre lies outside, and the disc is measured from texel (0, 20).
    fog->AddTempRevealer(AtTexel(-12.5f, 20.5f), Texels(18.75f), State::All, 1);
    Draw();
    // The first pass leaves 255 / 9 = 28 on the 3 x 3 texels around the lit one. The second keeps
    // 28 in the middle and gives 28 * 4 / 9 = 12 at a diagonal neighbour. Equal values at (49, 49)
    // and (51, 51) show that 50.5 was rounded to 50.
    EXPECT_EQ(Visible(50, 50), 28);
    EXPECT_EQ(Visible(51, 51), 12);
    EXPECT_EQ(Visible(49, 49), 12);
    EXPECT_EQ(Visible(80, 80), 0);
    // This is about 16 texels from (0, 20), inside the radius of 18.75; from the true centre it
    // would be about 21 and stay dark.
    EXPECT_EQ(Visible(2, 36), 255);
    // Only 8 texels from (0, 20), but the circle's box ends at -12.5 + 18.75 = 6.25.
    EXPECT_EQ(Visible(8, 20), 0) << "cut to the circle's box";
}

TEST_F(FogOfWar, TheExploredChannelKeepsWhatARemovedRevealerShowed) {
    fog->AddTempRevealer(AtTexel(50, 50), Texels(10), State::All, 7);
    Draw();
    // Red and green hold the picture before this one: both are 0 at the first draw and 255 at the
    // second, when blue has dropped to 0.
    EXPECT_EQ(Texel(50, 50), (Color32{0, 0, 255, 255}));
    fog->RemoveRevealers(7);
    fog->Update(16);
    Draw();
    EXPECT_EQ(Texel(50, 50), (Color32{255, 255, 0, 255}));
}

TEST_F(FogOfWar, OnlyCityToExploreAndBackKeepsTheExploreMemory) {
    fog->SetCityState(State::Explore);
    fog->AddTempRevealer(AtTexel(30, 50), Texels(10), State::Explore, 1);
    fog->AddTempRevealer(AtTexel(70, 50), Texels(10), State::All, 2);
    Draw();
    const Bitmap explored = System().GetTexture()->GetBitmap();

    // Revealer 1 belongs to Explore and revealer 3 to City, while revealer 2 is for All and shows
    // in both views.
    fog->SetCityState(State::City);
    fog->AddTempRevealer(AtTexel(50, 20), Texels(10), State::City, 3);
    Draw();
    EXPECT_EQ(Texel(30, 50).a, 0) << "the city view starts empty";
    EXPECT_EQ(Visible(70, 50), 255);
    EXPECT_EQ(Visible(50, 20), 255);

    fog->SetCityState(State::Explore);
    Draw();
    for (int i = 0; i < FOWSystem::textureSize * FOWSystem::textureSize; ++i) {
        const Color32 before = explored.GetPixels()[i];
        const Color32 after = System().GetTexture()->GetBitmap().GetPixels()[i];
        // Red and green are left out because they hold the previous picture, which here is the
        // city's.
        ASSERT_EQ(std::pair(before.b, before.a), std::pair(after.b, after.a)) << "texel " << i;
    }

    // Without its revealer, (30, 50) can be explored only from memory, which tells a kept memory
    // from one that was drawn again.
    fog->RemoveRevealers(1);
    fog->Update(16);
    Draw();
    EXPECT_EQ(Explored(30, 50), 255);
    fog->SetCityState(State::All);
    fog->SetCityState(State::Explore);
    Draw();
    EXPECT_EQ(Explored(30, 50), 0) << "by way of All the memory is lost";
}

TEST_F(FogOfWar, FarAndNotFiniteRevealersRevealAllOrNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vector3 a;
        Vector3 b;
        float radius;
        int revealed;
    };
    const Case cases[] = {
        {"a rectangle across the world", {-1e30f, 0, -1e30f}, {1e30f, 0, 1e30f}, -1, 10000},
        {"a rectangle far beside", {1e30f, 0, 1e30f}, {infinity, 0, infinity}, -1, 0},
        {"a rectangle of NaN", {nan, 0, -1}, {1, 0, 1}, -1, 0},
        {"a circle far away", {1e30f, 0, -1e30f}, {}, 1, 0},
        {"a circle of the world's size", {}, {}, 1e30f, 10000},
        {"a circle of infinite size", {}, {}, infinity, 10000},
        {"a circle of NaN size", {}, {}, nan, 0},
        {"a circle at NaN", {0, 0, nan}, {}, 1, 0},
        {"a circle of negative size", {}, {}, -1e30f, 0},
    };
    for (const Case& each : cases) {
        // The first case lights all 100 x 100 texels, so its revealer must be gone before the next
        // is counted.
        fog->Clear();
        // A negative radius selects the rectangle with corners a and b; otherwise a is the centre
        // and b is unused. NaN < 0 is false, so a NaN radius goes to the circle.
        if (each.radius < 0) {
            fog->AddRectRevealer(each.a, each.b, State::All, 1);
        } else {
            fog->AddTempRevealer(each.a, each.radius, State::All, 1);
        }
        Draw();
        EXPECT_EQ(CountVisible(), each.revealed) << each.name;
    }
}

TEST_F(FogOfWar, TheFadeStartsOverAtEachUploadButTheFirst) {
    ASSERT_TRUE(RunUntil([this] { return System().GetTexture() != nullptr; }));
    // After the first upload the factor need only be above 0; a draw made once it has run down to
    // 0 must set it to exactly 1.
    EXPECT_GT(System().GetBlendFactor(), 0);
    ASSERT_TRUE(RunUntil([this] { return System().GetBlendFactor() == 0; }));
    Draw();
    EXPECT_EQ(System().GetBlendFactor(), 1);
}

TEST_F(FogOfWar, WhileRenderingIsOffNothingIsUploaded) {
    fog->SetActive(false);
    fog->AddTempRevealer(AtTexel(50, 50), Texels(10), State::All, 1);
    RunSeconds(1);
    EXPECT_EQ(System().GetTexture(), nullptr);
    fog->SetActive(true);
    // The null check comes first because Visible reads through the texture. The revealer added
    // while rendering was off must show now.
    ASSERT_TRUE(RunUntil([this] { return System().GetTexture() && Visible(50, 50) == 255; }));
}

TEST_F(FogOfWar, APictureAfterOneSecondOfARectangleAndACircle) {
    LookFromAbove();
    fog->AddRectRevealer(AtTexel(10.5f, 10.5f), AtTexel(45.5f, 30.5f), State::All, 1);
    fog->AddTempRevealer(AtTexel(65, 60), Texels(20), State::All, 2);
    // Seen for a while, then only remembered.
    fog->AddTempRevealer(AtTexel(25, 75), Texels(12), State::All, 3);
    RunSeconds(0.5f);
    fog->RemoveRevealers(3);
    fog->Update(16);
    RunSeconds(0.5f);
    ASSERT_TRUE(RunUntil([this] {
        return Visible(30, 20) == 255 && Visible(65, 60) == 255 && Visible(25, 75) == 0;
    }));
    EXPECT_EQ(Explored(25, 75), 255);
    const Transform& render = map->GetTransform().GetChild(0);
    EXPECT_EQ(render.GetLocalScale(), (Vector3{8, 1, 8}));
    EXPECT_EQ(render.GetLocalEulerAngles(), (Vector3{0, 180, 0}));

    // The new picture, without the fade.
    Draw();
    const Bitmap picture = DrawFrame();
    // The three samples are ground in view, ground that was never revealed, and the removed
    // circle, which is remembered in a shade between the two.
    EXPECT_TRUE(PixelIs(picture, 30, 20, {1, 1, 1}));
    EXPECT_TRUE(PixelIs(picture, 90, 90, {0.1f, 0.1f, 0.1f}));
    EXPECT_TRUE(PixelIs(picture, 25, 75, {0.4f, 0.4f, 0.4f}));
    EXPECT_TRUE(MatchesReference(picture, "FogOfWar"));
}

TEST_F(FogOfWar, NothingButInitStartsAFogAgainAfterItsEnd) {
    LookFromAbove();
    RunFrames(2);
    // The fixture's reference keeps the manager alive after its disposal, so the calls below reach
    // a valid object, and none of them may bring the system back.
    fog->Dispose();
    fog->Update(16);
    fog->SetActive(true);
    fog->SetCityState(State::Explore);
    fog->SaveBufferToPng();
    fog->AddTempRevealer({}, 1, State::All, 1);
    RunFrames(2);
    EXPECT_FALSE(FOWSystem::IsCreated()) << "its render drew without one";
    EXPECT_TRUE(map->GetTransform().GetChild(0).GetSceneObject().IsActiveInHierarchy());

    FOWLogicMgr::Instance()->Init(map->GetTransform());
    Loop::Shutdown();
    EXPECT_FALSE(FOWSystem::IsCreated());
}

using FogOfWarThreaded = FogOfWar;

TEST_F(FogOfWarThreaded, DisposalWaitsForThePassUnderWayAndANewFogStartsAfresh) {
    for (int round = 0; round < 40; ++round) {
        // The first round gets the fixture's manager. Later rounds get a new one, because the
        // round before ended in a disposal.
        const Ref<FOWLogicMgr> current = FOWLogicMgr::Instance();
        current->Init(map->GetTransform());
        for (int i = 0; i < 200; ++i) {
            current->AddTempRevealer(AtTexel(float(i % 100), float(i / 2)), Texels(8), State::All,
                                     i);
        }
        // No, one or two frames pass, so that the disposal falls at different stages of the fog's
        // work.
        RunFrames(round % 3);
        // Asks for a pass at once, which the disposal meets under way.
        current->SetCityState(State::City);
        current->SetCityState(State::Explore);
        current->Dispose();
        ASSERT_FALSE(FOWSystem::Existing());
        ASSERT_FALSE(FOWLogicMgr::IsCreated());
    }
    FOWLogicMgr::Instance()->Init(map->GetTransform());
    Draw();
    // None of the revealers from the rounds before may reach the new fog.
    EXPECT_EQ(CountVisible(), 0);
}

} // namespace
