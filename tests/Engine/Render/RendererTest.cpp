/*
 * Checks what renderers share and in which order they draw: sorting, culling, own and shared
 * materials, visibility events, batching of sprites, late atlases, and the geometry of lines and
 * trails. Scenes are built from the props, a frame is drawn, and chosen pixels tell which renderer
 * won. VisibilityLog turns the listener calls into one string, so that their order and number can
 * be compared in one go. Changes made between two frames must show in the second.
 */
#include "Engine/Base/FieldTable.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Props.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

using namespace Testing;

namespace {

// Writes + when it comes into sight, - when it leaves, and a dot for each camera about to draw it.
// A test may also hang a callback on the dot.
class VisibilityLog : public Component, public IRendererListener {
    DECLARE_TYPE(VisibilityLog, Component)

public:
    void OnBecameVisible() override { events += '+'; }
    void OnBecameInvisible() override { events += '-'; }
    void OnWillRenderObject() override {
        events += '.';
        // The callback may destroy this very component, so nothing of it may be touched
        // afterwards.
        willRender();
    }

    std::string events;
    Action willRender;
};

DEFINE_TYPE(VisibilityLog) {}

} // namespace

// Each step leaves the earlier settings in place, so each rule has to win against the one below it
// and not merely work alone.
TEST(Renderer, LayerOutranksOrderOutranksQueueOutranksDistance) {
    OpenScreen();
    AddFlatCamera();
    const auto near = AddSquare(Color::Red(), {0, 0, -1});
    const auto far = AddSquare(Color::Green());
    // The camera stands at z -10, so the square at z -1 is nearer and drawn last.
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Red()));
    // A higher queue draws later, which beats the distance.
    far->GetMaterial()->SetRenderQueue(3001);
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Green()));
    near->sortingOrder = 1;
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Red()));
    // Layers draw in the order of this list. Near moves to Ground, below Default, and loses in
    // spite of its higher sortingOrder.
    SortingLayer::SetNames({"Ground", "Default"});
    near->sortingLayerName = "Ground";
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Green()));
}

TEST(Renderer, BackFacesAreCulledAlsoUnderAMirror) {
    OpenScreen();
    AddFlatCamera();
    Transform& quad = AddShape(PrimitiveType::Quad, "Unlit", Color::Red())->GetTransform();
    // A negative scale reverses the winding on screen, and culling has to allow for it.
    quad.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Red()));
    // Half a turn shows the real back, which is culled.
    quad.SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Black()));
}

TEST(Renderer, OwnMaterialsAndPropertyBlocksLeaveOthersAlone) {
    OpenScreen();
    AddFlatCamera();
    const auto first = AddShape(PrimitiveType::Quad, "Unlit", Color::White(), {-1, 0, 0});
    const Ref<Material> shared = first->GetSharedMaterial();
    // The first GetMaterial gives the renderer a material of its own, so the shared one stays
    // white. Later calls return that same material and make no further copy.
    first->GetMaterial()->SetMainColor(Color::Red());
    EXPECT_EQ(first->GetMaterial(), first->GetSharedMaterial());

    // The copy starts out looking like the first; its own GetMaterial must split them again, or
    // green would spill over to the first quad.
    const auto twin = Instantiate(Handle(&first->GetSceneObject()))->GetComponent<Renderer>();
    twin->GetTransform().SetPosition({});
    twin->GetMaterial()->SetMainColor(Color::Green());

    const auto tinted = AddShape(PrimitiveType::Quad, "Unlit", Color::White(), {1, 0, 0});
    tinted->SetSharedMaterial(shared);
    const auto block = MakeRef<MaterialPropertyBlock>();
    block->SetColor("_Color", Color::Blue());
    tinted->SetPropertyBlock(block);
    // The block was taken over as it stood, so this later change must not show.
    block->SetColor("_Color", Color::Yellow());
    // Uses the shared material untouched, and its white proves that neither the red nor the tint
    // reached it.
    AddShape(PrimitiveType::Quad, "Unlit", {}, {1, 1, 0})->SetSharedMaterial(shared);

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(PixelIs(picture, 16, 32, Color::Red()));
    EXPECT_TRUE(PixelIs(picture, 32, 32, Color::Green()));
    EXPECT_TRUE(PixelIs(picture, 48, 32, Color::Blue()));
    EXPECT_TRUE(PixelIs(picture, 48, 48, Color::White()));
}

TEST(Renderer, TellsListenersWhenAnyCameraSeesItWithoutAWindow) {
    AddFlatCamera();
    AddFlatCamera();
    const auto square = AddSquare(Color::Red());
    const auto log = square->GetSceneObject().AddComponent<VisibilityLog>();
    RunFrames(2);
    square->GetTransform().SetPosition({50, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(square->IsVisible());
    square->GetTransform().SetPosition({});
    RunFrames();
    square->SetEnabled(false);
    // Two frames with two cameras give four dots, the second visit one frame and two dots. The
    // last - comes from disabling alone, with no frame after it.
    EXPECT_EQ(log->events, "+....-+..-");
}

TEST(Renderer, AListenerMayDestroyWhatIsAboutToBeDrawn) {
    OpenScreen();
    AddFlatCamera();
    const auto earlier = AddSquare(Color::Red());
    const auto own = AddSquare(Color::Green());
    const auto later = AddSquare(Color::Blue());
    own->GetSceneObject().AddComponent<VisibilityLog>()->willRender = [&] {
        // The list copies the three handles before the loop starts, so nothing captured is read
        // once own and its log, which holds this callback, are gone.
        for (const auto& square : {earlier, own, later}) {
            Object::DestroyImmediate(square->GetSceneObject());
        }
    };
    // Black means that neither the square before nor the one after it was drawn from stale data.
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Black()));
}

TEST(SpriteRenderer, SpritesOfOneTextureShareADrawCall) {
    OpenScreen();
    AddFlatCamera();
    // Two pixels to a unit make the sprite one unit wide, with its pivot at the lower left corner.
    const auto whole = MakeRef<Sprite>(MakeFourColors(), Rect{0, 0, 2, 2}, Vector2{0, 0}, 2);
    const auto plain = Place<SpriteRenderer>();
    const auto flipped = Place<SpriteRenderer>();
    plain->sprite = flipped->sprite = whole;
    // Flipping turns the sprite about its pivot, so it moves from x 0..1 to x -1..0.
    flipped->flipX = true;
    Place<SpriteRenderer>({0, -1, 0})->sprite =
        MakeRef<Sprite>(whole->GetTexture(), Rect{0, 1, 1, 1}, Vector2{0.5, 0.5}, 1);

    const uint64_t before = Painter::GetDrawCallCount();
    const Bitmap picture = DrawFrame();
    // One texture means one draw call, whatever the flip, the part of the texture or the scale in
    // pixels per unit.
    EXPECT_EQ(Painter::GetDrawCallCount() - before, 1u);
    EXPECT_TRUE(PixelIs(picture, 36, 36, Color::Red()));
    EXPECT_TRUE(PixelIs(picture, 44, 44, Color::White()));
    // Green, on the right of the texture, is on the left once flipped.
    EXPECT_TRUE(PixelIs(picture, 20, 36, Color::Green()));
    EXPECT_TRUE(PixelIs(picture, 32, 16, Color::Blue()));
    EXPECT_EQ(flipped->GetBounds(), (Bounds{{-0.5f, 0.5f, 0}, {1, 1, 0}}));
}

TEST(SpriteRenderer, ComesIntoSightWhenItsParentItsSpriteOrAFlipBringsIt) {
    OpenScreen();
    AddFlatCamera();
    const auto square = [](Vector2 pivot, float width = 1) {
        return MakeRef<Sprite>(Texture2D::GetWhite(), Rect{0, 0, width, 1}, pivot, 1);
    };
    const Handle<SceneObject> parent = SceneObject::Create();
    parent->GetTransform().SetPosition({5, 0, 0});
    const auto carried = AddSquare(Color::White());
    // With false the square keeps its local position of 0, so it goes to x 5 with its parent, past
    // the edge at 2.
    carried->GetTransform().SetParent(parent->GetTransform(), false);
    // Beyond the right edge, with the pivot on the left.
    const auto flipped = AddSquare(Color::White(), {2.2f, 1, 0});
    flipped->sprite = square({0, 0.5f});
    const auto replaced = AddSquare(Color::White(), {2.5f, -1, 0});
    replaced->sprite = square({0, 0.5f});

    // This frame finds the three out of sight; each change below must undo that finding.
    const Bitmap before = DrawFrame();
    for (const int y : {32, 48, 16}) {
        EXPECT_TRUE(PixelIs(before, 58, y, Color::Black())) << y;
    }
    parent->GetTransform().SetPosition({0, 0, 0});
    flipped->flipX = true;
    // With the pivot on its right edge and four units of width the sprite reaches from x 2.5 back
    // to -1.5.
    replaced->sprite = square({1, 0.5f}, 4);
    const Bitmap after = DrawFrame();
    EXPECT_TRUE(PixelIs(after, 32, 32, Color::White())) << "moved by its parent";
    EXPECT_TRUE(PixelIs(after, 58, 48, Color::White())) << "flipped";
    EXPECT_TRUE(PixelIs(after, 40, 16, Color::White())) << "given a wider sprite";
}

TEST(SpriteRenderer, AsksOnceForAMissingAtlasAndDrawsWhenItComes) {
    OpenScreen();
    AddFlatCamera();
    // The sprite has no texture yet. It has its name and the atlas's name to be found by.
    const auto sprite = MakeRef<Sprite>(nullptr, Rect{0, 0, 1, 1}, Vector2{0.5, 0.5}, 1);
    sprite->SetName("Leaf");
    sprite->BindToAtlas("TreeAtlas");
    Place<SpriteRenderer>()->sprite = sprite;
    std::vector<SpriteAtlas::Delivery> requests;
    SpriteAtlas::atlasRequested = [&](const std::string& name, SpriteAtlas::Delivery deliver) {
        EXPECT_EQ(name, "TreeAtlas");
        requests.push_back(deliver);
    };
    RunFrames();
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Black()));
    // Several frames have passed by now, yet the atlas must be asked for once and not again in
    // each frame.
    ASSERT_EQ(requests.size(), 1u);

    const auto packed = MakeRef<Sprite>(MakeFourColors(), Rect{1, 0, 1, 1});
    // The name links the packed sprite with the one waiting, so the two must match.
    packed->SetName("Leaf");
    auto atlas = MakeRef<SpriteAtlas>();
    atlas->Add(packed);
    // Hands over the test's own reference, so the atlas has to be kept alive by whoever receives
    // it.
    requests.front()(std::exchange(atlas, nullptr));
    EXPECT_TRUE(PixelIs(DrawFrame(), 32, 32, Color::Green()));
}

TEST(LineRenderer, BakesItsPointsAsTheyAreStored) {
    const auto line = Place<LineRenderer>({100, 0, 0});
    line->useWorldSpace = false;
    // The repeated point has no length and must add no triangles: six indices are a single quad.
    line->SetPositions({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}});
    line->startWidth = line->endWidth = 4;
    const auto mesh = MakeRef<Mesh>();
    line->BakeMesh(*mesh, nullptr);
    EXPECT_EQ(mesh->GetBounds(), (Bounds{{5, 0, 0}, {10, 4, 0}}));
    EXPECT_EQ(mesh->GetTriangles().size(), 6u);
    // The last argument applies the object's transform, which moves the centre from 5 to 100 + 5.
    line->BakeMesh(*mesh, nullptr, true);
    EXPECT_EQ(mesh->GetBounds().center, (Vector3{105, 0, 0}));
}

TEST(TrailRenderer, FollowsItsObjectAndFadesWithTime) {
    const auto trail = Place<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = trail->endWidth = 0;
    trail->minVertexDistance = 2;
    for (int x = 0; x <= 8; ++x) {
        trail->GetTransform().SetPosition({float(x), 0, 0});
        RunFrames();
    }
    // One step is shorter than minVertexDistance, so points are kept at 0, 2, 4, 6 and 8.
    EXPECT_EQ(trail->GetPositionCount(), 5);
    EXPECT_EQ(trail->GetBounds(), (Bounds{{4, 0, 0}, {8, 0, 0}}));
    RunSeconds(1.1f);
    // After 1.1 seconds without movement the points have outlived the time of 1, and the bounds
    // shrink to nothing.
    EXPECT_EQ(trail->GetBounds().size, Vector3::Zero());
}
