/*
 * Draws small scenes and compares either single pixels or a whole picture with what is expected.
 * The tests cover projection between screen and world, the order and clearing of several cameras,
 * depth testing, rendering into textures, and callbacks in the middle of a render. With the flat
 * camera on a 64 by 64 screen, 16 pixels make a unit and (32, 32) is the origin, so each pixel
 * tested can be traced back to a shape's edges. The pre-render callback is shared by all cameras
 * and must be cleared after use.
 */
#include "Engine/Render/Light.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/TrailRenderer.h"
#include "Props.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

using namespace Testing;

TEST(Camera, DrawsAWorldOfEveryKindOfRenderer) {
    OpenScreen(192, 108);
    const auto camera = Place<Camera>({0, 3, -5});
    camera->GetTransform().LookAt({0, 0.3f, 0});
    // The background takes the fog's colour, so that what lies beyond the fog's end fades into it.
    camera->backgroundColor = RenderSettings::fogColor = {0.6f, 0.7f, 0.9f};
    RenderSettings::fog = true;
    // The camera is about 5.7 units from the point it looks at, which therefore stays just clear
    // of the fog.
    RenderSettings::fogStartDistance = 6;
    RenderSettings::fogEndDistance = 11;
    Place<Light>()->GetTransform().SetEulerAngles({50, 30, 0});

    AddShape(PrimitiveType::Plane, "Lit", {0.3f, 0.6f, 0.3f});
    const auto cube = AddShape(PrimitiveType::Cube, "Lit", Color::White(), {-2, 0.5f, 0});
    cube->GetSharedMaterial()->SetMainTexture(MakeFourColors());
    AddShape(PrimitiveType::Sphere, "Lit", Color::Red(), {0, 0.5f, -1});
    AddShape(PrimitiveType::Cylinder, "Lit", Color::Yellow(), {2, 1, 0});
    AddSquare(Color::Blue().WithAlpha(0.5f), {0.4f, 0.6f, 0});

    const auto line = Place<LineRenderer>();
    line->SetPositions({{-3, 2, 0}, {-1, 2.5f, 0}, {0, 1.8f, 0}});
    line->startWidth = 0.3f;
    line->endWidth = 0.1f;
    line->endColor = Color::Red();
    const auto trail = Place<TrailRenderer>();
    trail->startWidth = 0.3f;
    trail->endWidth = 0;
    for (float x = -2; x < 2; x += 0.25f) {
        trail->GetTransform().SetPosition({x, 0.2f, -2.2f + x * x / 8});
        // The trail records its object's position as frames pass, so each step along the curve
        // needs a frame of its own.
        RunFrames();
    }
    EXPECT_TRUE(MatchesReference(DrawFrame(), "World"));
}

TEST(Camera, ScreenPointsAreWhereThingsAreDrawn) {
    OpenScreen(96, 64);
    const auto camera = Place<Camera>({4, 6, -3});
    camera->GetTransform().LookAt({0, 0, 2});
    // The camera's own scale must change neither the picture nor the conversions.
    camera->GetTransform().SetLocalScale({3, 3, 3});
    const Vector3 point{-2, 1, 1};
    AddShape(PrimitiveType::Sphere, "Unlit", Color::Red(), point);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 screen = camera->WorldToScreenPoint(point);
        EXPECT_TRUE(PixelIs(DrawFrame(), int(screen.x), int(screen.y), Color::Red()));
        const Transform& eye = camera->GetTransform();
        // The z of a screen point is the depth along the view direction, not the length of the
        // line to the point.
        EXPECT_NEAR(screen.z, Vector3::Dot(point - eye.GetPosition(), eye.GetForward()), 1e-4);
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(screen), point), 1e-4);
        const Ray ray = camera->ScreenPointToRay(screen.XY());
        // The cross product with a unit direction gives the point's distance from the ray,
        // wherever the ray begins.
        EXPECT_LT(Vector3::Cross(point - ray.origin, ray.direction).Magnitude(), 1e-3);
    }
}

TEST(Camera, LaterCamerasDrawTheirLayersOverEarlierOnes) {
    OpenScreen();
    const auto front = AddFlatCamera();
    // The greater depth draws later, although this camera was made first.
    front->depth = 1;
    front->cullingMask = 1 << 31;
    // Keeps the colours of the camera before it but forgets their depth.
    front->clearFlags = CameraClearFlags::Depth;
    const auto back = AddFlatCamera();
    back->cullingMask = 1;
    back->backgroundColor = Color::Blue();
    AddShape(PrimitiveType::Quad, "Unlit", Color::Red(), {0.5f, 0, 0});
    AddShape(PrimitiveType::Quad, "Unlit", Color::Green(), {0, 0, 5})
        ->GetSceneObject()
        .SetLayer(31);

    Bitmap picture = DrawFrame();
    // Both quads cover this pixel. Green is farther away, yet wins because the depth was cleared
    // between the cameras.
    EXPECT_TRUE(PixelIs(picture, 36, 32, Color::Green()));
    EXPECT_TRUE(PixelIs(picture, 44, 32, Color::Red()));
    EXPECT_TRUE(PixelIs(picture, 2, 2, Color::Blue()));

    front->clearFlags = CameraClearFlags::Nothing;
    // Without that clear the red quad's depth still stands and hides the green one.
    EXPECT_TRUE(PixelIs(DrawFrame(), 36, 32, Color::Red()));
    back->SetEnabled(false);
    // No enabled camera clears colour now, and still nothing of the last frame may show through.
    EXPECT_TRUE(PixelIs(DrawFrame(), 44, 32, Color::Black()));
}

// A painter clears depth only once a draw needs it, and skips a test that the far plane passes.
TEST(Camera, DepthHidesWhatIsBehindWhetherItsClearWasPutOffOrNot) {
    OpenScreen();
    AddFlatCamera();
    // Passes where something nearer has been drawn already. AddShape finds the shader by its name,
    // so it has to be decoded first.
    const Ref<Shader> greater =
        Shader::Decode("@shader Test/Greater\n@color _Color 1 1 1 1\n@pass\n@depthtest greater\n"
                       "@depthwrite off\n@fragment\nvoid main() { o_Color = _Color; }\n");
    const auto near = AddShape(PrimitiveType::Quad, "Unlit", Color::Red(), {0, 0, 1});
    const auto behind = AddShape(PrimitiveType::Quad, "Test/Greater", Color::Blue(), {0, 0, 3});
    AddShape(PrimitiveType::Quad, "Unlit/Transparent", Color::Green(), {0.25f, 0, 5});

    Bitmap picture = DrawFrame();
    // Blue at depth 3 passes over red at depth 1 and writes no depth, so red's depth then hides
    // green at 5.
    EXPECT_TRUE(PixelIs(picture, 36, 32, Color::Blue()));
    EXPECT_TRUE(PixelIs(picture, 26, 32, Color::Blue()));
    EXPECT_TRUE(PixelIs(picture, 42, 32, Color::Green()));

    near->SetEnabled(false);
    picture = DrawFrame();
    // Against a cleared depth buffer nothing is greater than the far plane, so the blue quad
    // vanishes. This pixel lies left of the green quad, which begins at 28.
    EXPECT_TRUE(PixelIs(picture, 26, 32, Color::Black()));
    EXPECT_TRUE(PixelIs(picture, 36, 32, Color::Green()));
    behind->SetEnabled(false);
    EXPECT_TRUE(PixelIs(DrawFrame(), 36, 32, Color::Green()));
}

TEST(Camera, RendersOnDemandIntoATextureThatCanBeReadBack) {
    OpenScreen();
    const auto camera = AddFlatCamera();
    // A disabled camera is left out of the frame but still renders when asked to.
    camera->SetEnabled(false);
    camera->targetTexture = MakeRef<RenderTexture>(16, 8, 2);
    AddSquare(Color::Red(), {-3.5f, -1.5f, 0});
    camera->Render();

    // ReadPixels names no source and reads from the active texture, so this has to come before it.
    RenderTexture::SetActive(camera->targetTexture);
    const auto copy = MakeRef<Texture2D>(16, 8);
    // The area starts 2 pixels left of the texture and 1 below, so the source's (0, 0) lands on
    // (2, 1). Pixel (1, 1) would come from outside and stays clear. At 2 pixels a unit the square
    // is 2 wide, so (4, 1) is background.
    copy->ReadPixels({-2, -1, 16, 8}, 0, 0);
    EXPECT_TRUE(PixelIs(copy->GetBitmap(), 1, 1, Color::Clear()));
    EXPECT_TRUE(PixelIs(copy->GetBitmap(), 2, 1, Color::Red()));
    EXPECT_TRUE(PixelIs(copy->GetBitmap(), 4, 1, Color::Black()));
}

TEST(Camera, CallbacksMayRenderAndDestroyIt) {
    OpenScreen();
    const auto camera = AddFlatCamera();
    const auto other = AddFlatCamera();
    other->targetTexture = MakeRef<RenderTexture>(8, 8);
    other->SetEnabled(false);
    AddSquare(Color::Red());
    Camera::onPreRender = [&](Handle<Camera>) {
        // Calls Render on the camera that is about to render, which must not recurse without end.
        camera->Render();
        other->Render();
    };
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Red()));
    EXPECT_TRUE(PixelIs(other->targetTexture->Read(), 4, 4, Color::Red()));

    // The camera is gone before it draws anything, so the screen stays black.
    Camera::onPreRender = [](Handle<Camera> c) { Object::DestroyImmediate(c->GetSceneObject()); };
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Black()));
    // The callback is static and would otherwise run in later tests too.
    Camera::onPreRender = nullptr;
}
