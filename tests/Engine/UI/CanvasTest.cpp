/*
 * Builds small canvases on a test screen, draws frames and checks pixels, draw calls or the number
 * of mesh builds. Most tests draw, change the tree or a property, and draw again, since a change
 * shows in the next frame. Graphics are painted over black in tree order, later ones on top,
 * unless a nested canvas overrides its sorting; clips and groups higher up limit and fade what is
 * below them. CountingGraphic gives a view into the rebuild that comes before drawing.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/CanvasUpdate.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/Shadow.h"
#include "Support/Canvases.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

using namespace Testing;

namespace {

// Counts its mesh builds and lets a test run code inside one. onBuild is called last, when the
// mesh is already filled, and also where a test has not set it, so an empty Action has to be
// callable.
class CountingGraphic : public MaskableGraphic {
    DECLARE_TYPE(CountingGraphic, MaskableGraphic)

public:
    int builds = 0;
    Action onBuild;

protected:
    void OnPopulateMesh(MeshBuilder& builder) override {
        ++builds;
        MaskableGraphic::OnPopulateMesh(builder);
        onBuild();
    }
};

DEFINE_TYPE(CountingGraphic) {}

Handle<Image> AddImage(const Component& parent, const Rect& area, Color color = Color::White()) {
    const Handle<Image> image = AddWidget<Image>(parent, area);
    image->SetColor(color);
    return image;
}

/// Twelve pixels square: red corners, green edges, and a blue middle with a white dot.
Ref<Sprite> MakeFrameSprite() {
    Bitmap bitmap(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Each comparison adds 1 for a pixel within 3 of an edge, and the sum picks the
            // colour: (0, 0) gives 2 and red, (5, 0) gives 1 and green, (5, 5) gives 0 and blue.
            const int borders = (x < 3 || x > 8) + (y < 3 || y > 8);
            bitmap.At(x, y) =
                Color32::From(std::array{Color::Blue(), Color::Green(), Color::Red()}[borders]);
        }
    }
    // The dot is off the centre, so a mirrored or turned picture differs from an upright one.
    bitmap.At(4, 4) = Color32::White();
    const auto texture = MakeRef<Texture2D>(bitmap);
    texture->filterMode = FilterMode::Point;
    return MakeRef<Sprite>(texture, Rect{0, 0, 12, 12}, Vector2{}, 100, Vector4{3, 3, 3, 3});
}

int CountDrawCalls() {
    // The painter's count is a running total, so only the difference across the frame says
    // anything.
    const auto before = Painter::GetDrawCallCount();
    RunFrames();
    return static_cast<int>(Painter::GetDrawCallCount() - before);
}

} // namespace

TEST(Canvas, DrawsEveryKindOfImage) {
    OpenScreen(240, 160);
    Graphic::GetDefaultMaterial()->SetShader(Shader::Find("Custom/UI/Default(DIY)"));
    const Handle<Canvas> canvas = AddCanvas();
    AddImage(*canvas, {0, 0, 240, 160}, Color::Gray());
    const Ref<Sprite> sprite = MakeFrameSprite();
    // Cells are 40 apart and rows go downwards, from y 128 for row 0 to 8 for row 3. The last
    // column ends at 2 + 200 + 36 = 238, just inside the screen.
    const auto add = [&](int column, int row, ImageType type) {
        const Handle<Image> image =
            AddImage(*canvas, {2 + column * 40.f, 128 - row * 40.f, 36, 24});
        image->SetSprite(sprite);
        image->SetImageType(type);
        return image;
    };
    add(0, 0, ImageType::Simple)->SetPreserveAspect(true);
    add(1, 0, ImageType::Sliced);
    add(2, 0, ImageType::Sliced)->SetFillCenter(false);
    add(3, 0, ImageType::Tiled);
    add(4, 0, ImageType::Simple)->SetColor(Color::Black());
    const Handle<Image> mirrored = add(5, 0, ImageType::Sliced);
    mirrored->GetTransform().SetLocalScale({-1, 1, 1});
    mirrored->GetSceneObject().AddComponent<Shadow>()->SetEffectDistance({3, -3});

    for (int row = 1; row <= 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Handle<Image> image = add(column, row, ImageType::Filled);
            // Column 5 of rows 1 and 2 shows fill methods 0 and 1. The remaining cells use method
            // row + 1, so 2 to 4, with origins 0 to 3 clockwise in the first four columns and some
            // of them again the other way round.
            const bool isBar = column == 5 && row < 3;
            image->SetFillMethod(FillMethod(isBar ? row - 1 : row + 1));
            image->SetFillOrigin(isBar ? row - 1 : column % 4);
            image->SetFillClockwise(column < 4);
            image->SetFillAmount(0.7f);
        }
    }
    EXPECT_TRUE(MatchesReference(DrawFrame(), "Images"));
}

TEST(Canvas, ThePictureFollowsTheTree) {
    OpenScreen();
    const Handle<Canvas> canvas = AddCanvas();
    const Handle<Image> red = AddImage(*canvas, {0, 0, 32, 32}, Color::Red());
    const Handle<Image> green = AddImage(*canvas, {0, 0, 32, 32}, Color::Green());
    const auto shows = [](Color color) { return PixelIs(DrawFrame(), 8, 8, color); };
    EXPECT_TRUE(shows(Color::Green()));

    red->GetTransform().SetAsLastSibling();
    EXPECT_TRUE(shows(Color::Red()));

    const Handle<Canvas> nested = green->GetSceneObject().AddComponent<Canvas>();
    nested->sortingOrder = 1;
    // The sorting order has no effect on a nested canvas until it overrides sorting, so the tree
    // order still puts red on top.
    EXPECT_TRUE(shows(Color::Red()));
    nested->SetOverrideSorting(true);
    EXPECT_TRUE(shows(Color::Green()));
    // Switching off the outer canvas hides the nested one too, even though that sorts on its own.
    canvas->SetEnabled(false);
    EXPECT_TRUE(shows(Color::Black()));
    canvas->SetEnabled(true);
    nested->SetEnabled(false);
    EXPECT_TRUE(shows(Color::Red()));
    // Only the component goes. The green image stays and belongs to the outer canvas again, which
    // the following steps need.
    Object::DestroyImmediate(nested);

    // This object has no rectangle, only a plain transform, and the images below it must still
    // reach the canvas and keep their order.
    Transform& plain = SceneObject::Create()->GetTransform();
    plain.SetParent(canvas->GetTransform());
    red->GetTransform().SetParent(plain);
    green->GetTransform().SetParent(plain);
    EXPECT_TRUE(shows(Color::Green()));
    green->GetTransform().SetAsFirstSibling();
    EXPECT_TRUE(shows(Color::Red()));

    Object::DestroyImmediate(red->GetSceneObject());
    EXPECT_TRUE(shows(Color::Green()));
    green->GetTransform().Translate({20, 0, 0});
    EXPECT_TRUE(shows(Color::Black()));
}

TEST(Canvas, ClipsIntersectAndGroupsMultiply) {
    OpenScreen();
    const Handle<RectClip> outer = AddWidget<RectClip>(*AddCanvas(), {0, 0, 32, 64});
    const Handle<RectClip> inner = AddWidget<RectClip>(*outer, {0, 0, 64, 32});
    const Handle<Image> image = AddImage(*inner, {0, 0, 64, 64});
    outer->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const Handle<CanvasGroup> group = inner->GetSceneObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);

    const Bitmap picture = DrawFrame();
    // The clips overlap in the square from 0 to 32, whose last pixel is 31. White is faded twice,
    // 0.5 * 0.5 = 0.25.
    EXPECT_TRUE(PixelIs(picture, 31, 31, {0.25f, 0.25f, 0.25f}));
    EXPECT_TRUE(PixelIs(picture, 32, 31, Color::Black()));
    EXPECT_TRUE(PixelIs(picture, 31, 32, Color::Black()));

    group->SetIgnoreParentGroups(true);
    image->maskable = false;
    // Without its parent's factor the inner group leaves 0.5, which is gray, and an image that is
    // not maskable shows outside both clips.
    EXPECT_TRUE(PixelIs(DrawFrame(), 50, 50, Color::Gray()));
}

TEST(Canvas, HiddenGraphicsDoNotSplitADrawCall) {
    OpenScreen();
    const Handle<RectClip> clip = AddWidget<RectClip>(*AddCanvas(), {0, 0, 32, 32});
    AddImage(*clip, {0, 0, 8, 8});
    const Handle<RawImage> other = AddWidget<RawImage>(*clip, {8, 0, 8, 8});
    other->SetTexture(MakeFrameSprite()->GetTexture());
    AddImage(*clip, {16, 0, 8, 8}, Color::Yellow());
    // The image in the middle has another texture, so the two plain ones around it cannot share a
    // call. Once it lies outside the clip it is skipped, and they merge into one.
    EXPECT_EQ(CountDrawCalls(), 3);

    other->GetTransform().Translate({40, 0, 0});
    EXPECT_EQ(CountDrawCalls(), 1);
    EXPECT_TRUE(PixelIs(DrawFrame(), 20, 4, Color::Yellow()));

    other->GetTransform().Translate({-40, 0, 0});
    EXPECT_TRUE(PixelIs(DrawFrame(), 8, 0, Color::Red()));
}

TEST(Canvas, ACameraCanvasFillsItsOwnCameraOnly) {
    OpenScreen();
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->GetTransform().SetEulerAngles({30, 50, 10});
    const Handle<Canvas> canvas = AddCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    AddImage(*canvas, {8, 8, 16, 16}, Color::Red());

    // The canvas has to follow its camera, so the picture stays where it was on the screen. The
    // image covers 8 to 24, which makes 7 the first pixel outside and 23 the last one that a
    // raycast can hit.
    camera->GetTransform().SetPosition({5, 5, 5});
    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(PixelIs(picture, 8, 8, Color::Red()));
    EXPECT_TRUE(PixelIs(picture, 7, 8, Color::Black()));
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll({23, 23}, hits);
    EXPECT_EQ(hits.size(), 1u);

    const Handle<Camera> later = camera->GetSceneObject().AddComponent<Camera>();
    later->depth = 1;
    // The second camera sits on the same object and draws later, over the first. The canvas is not
    // its own, so it shows black, until world space makes the canvas visible to any camera.
    EXPECT_TRUE(PixelIs(DrawFrame(), 16, 16, Color::Black()));
    canvas->SetRenderMode(RenderMode::WorldSpace);
    EXPECT_TRUE(PixelIs(DrawFrame(), 16, 16, Color::Red()));
}

TEST(Canvas, TheScalerDecidesTheSize) {
    Screen::SetResolution(1600, 600);
    const Handle<Canvas> canvas = AddCanvas();
    const Handle<CanvasScaler> scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
    scaler->SetScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({400, 600});
    using enum ScreenMatchMode;
    // The screen is 4 times the reference width and 1 time its height. A match of 0.5 gives 2, the
    // geometric mean, and not 2.5; Expand takes the smaller ratio and Shrink the larger. The
    // canvas size shrinks by the scale, while its world corners stay at the screen's.
    for (const auto& [mode, match, scale] : {std::tuple{MatchWidthOrHeight, 0.f, 4.f},
                                             {MatchWidthOrHeight, 1, 1},
                                             {MatchWidthOrHeight, 0.5f, 2},
                                             {Expand, 0, 1},
                                             {Shrink, 0, 4}}) {
        scaler->SetScreenMatchMode(mode);
        scaler->SetMatchWidthOrHeight(match);
        EXPECT_EQ(canvas->GetRectTransform().GetRect().GetSize(), (Vector2{1600, 600} / scale));
        EXPECT_EQ(canvas->GetRectTransform().GetWorldCorners()[2], (Vector3{1600, 600}));
    }
}

TEST(Canvas, APixelPerfectCanvasKeepsPicturesSharp) {
    OpenScreen();
    const Handle<Canvas> canvas = AddCanvas();
    canvas->SetPixelPerfect(true);
    const Handle<Image> image = AddImage(*canvas, {10.4f, 10.4f, 12.3f, 12.3f});
    image->SetSprite(MakeFrameSprite());
    image->GetSprite()->GetTexture()->filterMode = FilterMode::Bilinear;
    // Bilinear filtering would blend the single white texel with the blue around it if the image
    // lay between pixels, as 10.4 and 12.3 would have it.
    EXPECT_TRUE(PixelIs(DrawFrame(), 15, 15, Color::White()));
}

TEST(Graphic, IsRebuiltOnceAFrameAndOnlyForWhatChangesItsMesh) {
    OpenScreen();
    const Handle<CanvasGroup> group = AddWidget<CanvasGroup>(*AddCanvas(), {0, 0, 64, 64});
    const auto graphic = AddWidget<CountingGraphic>(*group, {0, 0, 8, 8});
    graphic->SetColor(Color::Red());
    RunFrames(2);
    EXPECT_EQ(graphic->builds, 1);

    graphic->GetRectTransform().SetAnchoredPosition({20, 20});
    graphic->FadeTint(Color::Gray(), 0.05f);
    graphic->SetColor(Color::Red());
    group->SetAlpha(0.5f);
    RunFrames(5);
    // Moving, tinting, setting the same colour again and fading the group change how the mesh is
    // drawn, not the mesh. The tint and the group each halve the red, which gives 0.25 below.
    EXPECT_EQ(graphic->builds, 1);
    EXPECT_TRUE(PixelIs(DrawFrame(), 20, 20, {0.25f, 0, 0}));

    graphic->GetRectTransform().SetSize(0, 30);
    RunFrames();
    EXPECT_EQ(graphic->builds, 2);
}

TEST(Graphic, ARebuildMayDirtyDestroyAndThrow) {
    OpenScreen();
    const Handle<Canvas> canvas = AddCanvas();
    const Handle<Image> earlier = AddImage(*canvas, {0, 0, 8, 8});
    const auto meddler = AddWidget<CountingGraphic>(*canvas, {20, 20, 8, 8});
    const Handle<Image> later = AddImage(*canvas, {0, 0, 8, 8});
    // Inside its own build the graphic changes one drawn before it, marks itself dirty again,
    // starts a nested flush and destroys a graphic drawn after it. Being dirty again it may be
    // built and throw more than once, hence anyNumber. Blue can show at (4, 4) only once the white
    // image on top is gone.
    meddler->onBuild = [=] {
        earlier->SetColor(Color::Blue());
        meddler->SetVerticesDirty();
        CanvasUpdate::Flush();
        Object::DestroyImmediate(later);
        throw std::runtime_error("meddled");
    };
    ExpectError("meddled", anyNumber);
    EXPECT_TRUE(PixelIs(DrawFrame(), 4, 4, Color::Blue()));
}

TEST(Image, WaitsUnseenForALateAtlas) {
    OpenScreen();
    SpriteAtlas::Delivery deliver;
    SpriteAtlas::atlasRequested +=
        [&](const std::string&, const SpriteAtlas::Delivery& to) { deliver = to; };
    const auto sprite = MakeRef<Sprite>(nullptr, Rect{0, 0, 12, 12});
    sprite->SetName("frame");
    sprite->BindToAtlas("Common");
    AddImage(*AddCanvas(), {0, 0, 12, 12})->SetSprite(sprite);
    EXPECT_TRUE(PixelIs(DrawFrame(), 1, 1, Color::Black()));

    const auto atlas = MakeRef<SpriteAtlas>();
    atlas->SetName("Common");
    const Ref<Sprite> packed = MakeFrameSprite();
    // The sprite is found in the atlas by its name, so both have to be called "frame", and the
    // atlas by the name the sprite was bound to.
    packed->SetName("frame");
    atlas->Add(packed);
    deliver(atlas);
    EXPECT_TRUE(PixelIs(DrawFrame(), 1, 1, Color::Red()));
}

TEST(Image, AnEndlessTiledAreaStaysASmallMesh) {
    const Handle<Image> image = AddImage(*AddCanvas(), {});
    image->SetSprite(MakeFrameSprite());
    image->SetImageType(ImageType::Tiled);
    for (const float size : {1e9f, INFINITY, NAN}) {
        image->GetRectTransform().SetSizeDelta({size, size});
        RunFrames();
        // One quad per repeat would grow with the area, so there has to be a bound, and it must
        // hold for sizes that cannot be counted in tiles, such as infinity and NaN.
        EXPECT_LT(image->GetMesh().GetVertexCount(), 100'000);
    }
}
