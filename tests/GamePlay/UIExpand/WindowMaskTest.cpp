#include "GamePlay/UIExpand/WindowMask.h"

#include "Engine/Os/Files.h"
#include "Engine/Render/Props.h"
#include "Engine/Render/Shader.h"
#include "Support/Directories.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

namespace {

using namespace Testing;
using UIExpand::WindowMask;

/// A white square left of the middle of a black scene, on a screen shaped as 1920 x 1080.
class WindowMaskTest : public testing::Test {
protected:
    WindowMaskTest() {
        OpenScreen(192, 108);
        camera->GetSceneObject().SetTag("MainCamera");
        camera->backgroundColor = Color::Black();
        AddSquare(Color::White(), {-1, 0, 0});
        RunFrames();
    }

    /// On an inactive object, so that nothing runs before it is set up.
    Handle<WindowMask> AddWindow() {
        const Handle<SceneObject> object = SceneObject::Create("Window");
        object->SetActive(false);
        const Handle<WindowMask> window = object->AddComponent<WindowMask>();
        window->image = object->AddComponent<RawImage>();
        window->mat = blur;
        return window;
    }

    static float Grey(const Bitmap& picture, int x, int y) {
        return static_cast<float>(picture.At(x, y).r) / 255;
    }

    const Handle<Camera> camera = AddFlatCamera();
    const Ref<Material> blur = MakeRef<Material>(
        Shader::Decode(Files::Read(SourceDirectory() + "/sample/Assets/UI/WindowBlur.shader")));
};

TEST_F(WindowMaskTest, TakesABlurredPictureOfTheSceneAndSwitchesTheCameraOff) {
    const Handle<WindowMask> window = AddWindow();
    window->GetSceneObject().SetActive(true);
    EXPECT_EQ(camera->cullingMask, 0);
    EXPECT_EQ(window->mainCameraCullingMask, -1);
    EXPECT_TRUE(window->isInit);
    const Ref<RenderTexture>& texture = window->GetTexture();
    EXPECT_EQ(texture->GetWidth(), 334);
    EXPECT_EQ(texture->GetHeight(), 188);
    EXPECT_EQ(window->width, 334);
    EXPECT_EQ(window->image->GetTexture(), texture);

    // The square spans 97 to 144 across and 70 to 117 up, at 47 pixels a unit.
    const Bitmap picture = texture->Read();
    EXPECT_GT(Grey(picture, 120, 94), 0.95f);
    EXPECT_LT(Grey(picture, 250, 94), 0.02f);
    const float inside = Grey(picture, 142, 94), outside = Grey(picture, 146, 94);
    EXPECT_LT(inside, 0.95f) << "the edge is blurred inwards";
    EXPECT_GT(outside, 0.05f) << "and outwards";
    EXPECT_GT(Grey(picture, 120, 119), 0.05f) << "also upwards";
    // The square stood at 56 to 82 across and 41 to 67 up.
    EXPECT_TRUE(PixelIs(DrawFrame(), 69, 54, Color::Black())) << "the camera draws no scene";
}

// A second window opened over the first finds the camera off: it draws with the layers that it
// holds itself and switches the camera off again. The first, opened again, takes no new picture.
TEST_F(WindowMaskTest, AWindowOpenedWhileTheCameraIsOffTakesOnePictureWithItsOwnLayers) {
    const Handle<WindowMask> first = AddWindow();
    first->GetSceneObject().SetActive(true);
    camera->backgroundColor = Color::Red();
    const Handle<WindowMask> second = AddWindow();
    second->mainCameraCullingMask = -1;
    second->GetSceneObject().SetActive(true);
    EXPECT_EQ(camera->cullingMask, 0);
    const Bitmap picture = second->GetTexture()->Read();
    EXPECT_TRUE(PixelIs(picture, 250, 94, Color::Red()));
    EXPECT_GT(Grey(picture, 120, 94), 0.95f);

    first->GetSceneObject().SetActive(false);
    first->GetSceneObject().SetActive(true);
    EXPECT_TRUE(PixelIs(first->GetTexture()->Read(), 250, 94, Color::Black()));
    EXPECT_EQ(camera->cullingMask, 0);
}

} // namespace
